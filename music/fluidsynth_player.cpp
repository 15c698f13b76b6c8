#include "fluidsynth_player.h"

#include "fluid_library.h"

#include <filesystem>
#include <fstream>
#include <utility>

namespace zorrimo {

namespace {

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

FluidSynthPlayer::FluidSynthPlayer() : FluidSynthPlayer(Options{}) {}

FluidSynthPlayer::FluidSynthPlayer(Options options)
    : options_(std::move(options)), settings_(fluid::newTuneSettings())
{
    if (settings_ && !options_.audioFile.empty()) {
        fluid::fluidsynth().fluid_settings_setstr(settings_.get(), "audio.file.name",
                                                  options_.audioFile.c_str());
        fluid::fluidsynth().fluid_settings_setstr(settings_.get(), "audio.file.type", "raw");
    }
}

void FluidSynthPlayer::setFileName(const std::string& path)
{
    driver_.reset();
    player_.reset();
    synth_.reset();
    if (!settings_)
        return;
    const std::vector<char> tune = readFile(path);
    if (!fluid::isPlayableMidi(tune))
        return;
    // Every tune gets a synth of its own, set up with just the instruments it plays.
    synth_ = fluid::newTuneSynth(settings_.get(), options_.soundFonts, tune);
    if (!synth_)
        return;
    // A FluidSynth player only ever appends to its playlist, so every tune gets a new one. It keeps
    // its own copy of the bytes and reads them again at every loop, never the disk.
    player_.reset(fluid::fluidsynth().new_fluid_player(synth_.get()));
    if (!player_ ||
        fluid::fluidsynth().fluid_player_add_mem(player_.get(), tune.data(), tune.size()) != FLUID_OK) {
        player_.reset();
        return;
    }
    fluid::fluidsynth().fluid_player_set_loop(player_.get(), -1);
    driver_ = openAudioDriver();
    if (!driver_)
        player_.reset();
}

void FluidSynthPlayer::play()
{
    if (driver_)
        fluid::fluidsynth().fluid_player_play(player_.get());
}

void FluidSynthPlayer::stop()
{
    // FluidSynth releases the sounding notes and keeps the position for the next play.
    if (driver_)
        fluid::fluidsynth().fluid_player_stop(player_.get());
}

int FluidSynthPlayer::playState() const
{
    if (!driver_)
        return kUnavailable;
    // FluidSynth reports "done" after a stop; ready, stopping and done are all silent.
    return fluid::fluidsynth().fluid_player_get_status(player_.get()) == FLUID_PLAYER_PLAYING ? kPlaying
                                                                                              : kStopped;
}

fluid::AudioDriver FluidSynthPlayer::openAudioDriver()
{
    for (const std::string& name : options_.audioDrivers) {
        fluid::fluidsynth().fluid_settings_setstr(settings_.get(), "audio.driver", name.c_str());
        if (fluid::AudioDriver driver{
                fluid::fluidsynth().new_fluid_audio_driver(settings_.get(), synth_.get())})
            return driver;
    }
    return nullptr;
}

} // namespace zorrimo
