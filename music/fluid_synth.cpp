#include "fluid_synth.h"

#include "subset_loader.h"

#include <alsa/asoundlib.h>

#include <array>

namespace zorrimo::fluid {

namespace {

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void quietSoundLibraries()
{
    for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level)
        fluid_set_log_function(level, nullptr, nullptr);
    snd_lib_error_set_handler(&ignoreAlsaError);
}

Settings newQuietSettings()
{
    quietSoundLibraries();
    return Settings(new_fluid_settings());
}

} // namespace

void Deleter::operator()(fluid_settings_t* settings) const { delete_fluid_settings(settings); }
void Deleter::operator()(fluid_synth_t* synth) const { delete_fluid_synth(synth); }
void Deleter::operator()(fluid_player_t* player) const { delete_fluid_player(player); }
void Deleter::operator()(fluid_audio_driver_t* driver) const { delete_fluid_audio_driver(driver); }

const std::vector<std::string>& gmSoundFonts()
{
    static const std::vector<std::string> paths = {"/usr/share/sounds/sf2/default-GM.sf2",
                                                   "/usr/share/sounds/sf2/TimGM6mb.sf2"};
    return paths;
}

Settings newTuneSettings()
{
    Settings settings = newQuietSettings();
    if (!settings)
        return settings;
    fluid_settings_t* s = settings.get();
    fluid_settings_setnum(s, "synth.sample-rate", kSampleRate);
    fluid_settings_setint(s, "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(s, "synth.chorus.active", 0);
    fluid_settings_setint(s, "synth.reverb.active", 1);
    fluid_settings_setint(s, "synth.polyphony", 64);
    fluid_settings_setnum(s, "synth.gain", 0.8);
    fluid_settings_setint(s, "player.reset-synth", 0);
    // For FluidSynth's own audio drivers, where there is no sound server: 2048 frames is 46 ms at
    // 44.1 kHz, about 20 wake-ups a second instead of 700, and a stop is still heard within a tenth
    // of a second.
    fluid_settings_setint(s, "audio.period-size", 2048);
    fluid_settings_setint(s, "audio.periods", 2);
    return settings;
}

bool loadSoundFont(fluid_synth_t* synth, const std::vector<std::string>& candidates,
                   const std::set<Instrument>& presets)
{
    for (const std::string& path : candidates) {
        if (!fluid_is_soundfont(path.c_str()))
            continue;
        if (!presets.empty() &&
            fluid_synth_sfload(synth, subsetName(path, presets).c_str(), 1) != FLUID_FAILED)
            return true;
        if (fluid_synth_sfload(synth, path.c_str(), 1) != FLUID_FAILED)
            return true;
    }
    return false;
}

Synth newTuneSynth(fluid_settings_t* settings, const std::vector<std::string>& soundFonts,
                   const std::vector<char>& tune)
{
    Synth synth(new_fluid_synth(settings));
    if (!synth)
        return nullptr;
    addSubsetLoader(synth.get(), settings);
    if (!loadSoundFont(synth.get(), soundFonts, instrumentsPlayed(tune)))
        return nullptr;
    // Linear instead of fourth-order interpolation takes a fifth off the synth's work; on this tune
    // the two renderings differ by a signal 39 dB below the music, in the highest frequencies.
    fluid_synth_set_interp_method(synth.get(), -1, FLUID_INTERP_LINEAR);
    return synth;
}

bool isPlayableMidi(const std::vector<char>& tune)
{
    // A bare synth without soundfont or effects: the probe only needs the player to load the file.
    Settings settings = newQuietSettings();
    if (!settings)
        return false;
    fluid_settings_setint(settings.get(), "synth.polyphony", 1);
    fluid_settings_setint(settings.get(), "synth.reverb.active", 0);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    Synth synth(new_fluid_synth(settings.get()));
    if (!synth)
        return false;
    Player player(new_fluid_player(synth.get()));
    if (!player || fluid_player_add_mem(player.get(), tune.data(), tune.size()) != FLUID_OK)
        return false;
    fluid_player_play(player.get());

    // The player loads its file in the first block that the synth renders. An unreadable file, or
    // one whose tracks all end at once, leaves it done.
    std::array<float, 64> left{};
    std::array<float, 64> right{};
    fluid_synth_write_float(synth.get(), static_cast<int>(left.size()), left.data(), 0, 1, right.data(), 0,
                            1);
    return fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING &&
           fluid_player_get_total_ticks(player.get()) > 0;
}

} // namespace zorrimo::fluid
