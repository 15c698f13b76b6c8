#include "fluid_synth.h"

#include "subset_loader.h"

#include <alsa/asoundlib.h>

#include <filesystem>
#include <fstream>

namespace zorrimo::fluid {

namespace {

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// The whole file, or nothing when it is missing, not a plain file or cannot be read.
std::vector<char> readFile(const std::string& path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return {};
    std::vector<char> bytes(std::filesystem::file_size(path, error));
    std::ifstream in(path, std::ios::binary);
    if (error || !in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        return {};
    return bytes;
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

Settings newQuietSettings()
{
    for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level)
        fluid_set_log_function(level, nullptr, nullptr);
    snd_lib_error_set_handler(&ignoreAlsaError);
    return Settings(new_fluid_settings());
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
    // For FluidSynth's own audio drivers, where there is no sound server: periods of 46 ms, about
    // 20 wake-ups a second instead of 700; deleting the driver at a stop waits for one of them.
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
        int id = fluid_synth_sfload(synth, subsetName(path, presets).c_str(), 1);
        if (id == FLUID_FAILED)
            id = fluid_synth_sfload(synth, path.c_str(), 1);
        if (id == FLUID_FAILED)
            continue;
        for (const Instrument& preset : presets)
            fluid_synth_pin_preset(synth, id, preset.bank, preset.program);
        return true;
    }
    return false;
}

Synth newTuneSynth(fluid_settings_t* settings, const std::vector<std::string>& soundFonts,
                   const std::vector<char>& tune)
{
    const std::set<Instrument> presets = instrumentsPlayed(tune);
    Synth synth(presets.empty() ? nullptr : new_fluid_synth(settings));
    if (!synth)
        return nullptr;
    addSubsetLoader(synth.get(), settings);
    if (!loadSoundFont(synth.get(), soundFonts, presets))
        return nullptr;
    // Linear instead of fourth-order interpolation takes a fifth off the synth's work; on this tune
    // the two renderings differ by a signal 39 dB below the music, in the highest frequencies.
    fluid_synth_set_interp_method(synth.get(), -1, FLUID_INTERP_LINEAR);
    return synth;
}

std::unique_ptr<Tune> loadTune(const std::string& path, const std::vector<std::string>& soundFonts)
{
    auto tune = std::make_unique<Tune>();
    const std::vector<char> midi = readFile(path);
    tune->settings = newTuneSettings();
    if (!tune->settings)
        return nullptr;
    tune->synth = newTuneSynth(tune->settings.get(), soundFonts, midi);
    if (!tune->synth)
        return nullptr;
    // A FluidSynth player keeps its own copy of the bytes and reads them again at every loop, never
    // the disk.
    tune->player.reset(new_fluid_player(tune->synth.get()));
    if (!tune->player || fluid_player_add_mem(tune->player.get(), midi.data(), midi.size()) != FLUID_OK)
        return nullptr;
    fluid_player_set_loop(tune->player.get(), -1);
    fluid_player_play(tune->player.get());
    tune->renderer = std::make_unique<TuneRenderer>(tune->synth.get(), tune->player.get());
    return tune;
}

} // namespace zorrimo::fluid
