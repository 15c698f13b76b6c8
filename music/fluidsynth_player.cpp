#include "fluidsynth_player.h"

#include "stereo_audio.h"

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
    if (!settings_)
        return;
    if (!options_.alsaDevice.empty())
        fluid_settings_setstr(settings_.get(), "audio.alsa.device", options_.alsaDevice.c_str());
    if (!options_.audioFile.empty()) {
        fluid_settings_setstr(settings_.get(), "audio.file.name", options_.audioFile.c_str());
        fluid_settings_setstr(settings_.get(), "audio.file.type", "raw");
    }
}

FluidSynthPlayer::~FluidSynthPlayer()
{
    // The outputs first, as they render from the synth; the stream's thread ends with the stream,
    // before the state it uses (the mutex, the output, the playing flag) is taken apart. Then the
    // renderer and the player, which drive the synth, the synth, and the settings both were made
    // with.
    server_.reset();
    driver_.reset();
    renderer_.reset();
    player_.reset();
    synth_.reset();
    settings_.reset();
}

void FluidSynthPlayer::setFileName(const std::string& path)
{
    server_.reset();
    driver_.reset();
    output_ = Output::None;
    playing_ = false;
    renderer_.reset();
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
    player_.reset(new_fluid_player(synth_.get()));
    if (!player_ || fluid_player_add_mem(player_.get(), tune.data(), tune.size()) != FLUID_OK) {
        player_.reset();
        return;
    }
    fluid_player_set_loop(player_.get(), -1);
    renderer_ = std::make_unique<fluid::TuneRenderer>(synth_.get(), player_.get(), mutex_);
    if (!options_.soundServer) {
        openAudioDriver();
        return;
    }
    output_ = Output::SoundServer;
    server_ = std::make_unique<PulseOutput>(
        fluid::kSampleRate,
        [this](std::span<float> samples) {
            renderer_->render(samples.size() / audio::kChannels, samples.data(), samples.data() + 1,
                              audio::kChannels);
        },
        [this] { openAudioDriver(); }, options_.serverAddress);
}

void FluidSynthPlayer::play()
{
    const std::lock_guard lock(mutex_);
    if (output_ == Output::None)
        return;
    fluid_player_play(player_.get());
    if (output_ == Output::SoundServer) {
        playing_ = true;
        server_->setPlaying(true);
    }
}

void FluidSynthPlayer::stop()
{
    const std::lock_guard lock(mutex_);
    if (output_ == Output::SoundServer) {
        playing_ = false;
        server_->setPlaying(false);
    } else if (output_ == Output::AudioDriver) {
        // FluidSynth silences the sounding notes and keeps the position for the next play.
        fluid_player_stop(player_.get());
    }
}

int FluidSynthPlayer::playState() const
{
    const std::lock_guard lock(mutex_);
    switch (output_) {
    case Output::SoundServer:
        if (server_->status() == PulseOutput::Status::Lost)
            return kUnavailable;
        return playing_ ? kPlaying : kStopped;
    case Output::AudioDriver:
        // FluidSynth reports "done" after a stop; ready, stopping and done are all silent.
        return fluid_player_get_status(player_.get()) == FLUID_PLAYER_PLAYING ? kPlaying : kStopped;
    case Output::None:
        break;
    }
    return kUnavailable;
}

int FluidSynthPlayer::renderPeriod(void* self, int frames, int, float*[], int outputs, float* outputBuffers[])
{
    if (outputs < 2)
        return FLUID_FAILED;
    static_cast<FluidSynthPlayer*>(self)->renderer_->render(std::size_t(frames), outputBuffers[0],
                                                            outputBuffers[1], 1);
    return FLUID_OK;
}

void FluidSynthPlayer::openAudioDriver()
{
    {
        // An audio driver plays as FluidSynth's player says, and that may have been left playing
        // while the stream was stopped.
        const std::lock_guard lock(mutex_);
        if (!playing_ && fluid_player_get_status(player_.get()) == FLUID_PLAYER_PLAYING)
            fluid_player_stop(player_.get());
        output_ = Output::AudioDriver;
    }
    for (const std::string& name : options_.audioDrivers) {
        fluid_settings_setstr(settings_.get(), "audio.driver", name.c_str());
        // FluidSynth's file driver, which the tests record with, takes no callback: it renders the
        // synth itself.
        driver_.reset(name == "file" ? new_fluid_audio_driver(settings_.get(), synth_.get())
                                     : new_fluid_audio_driver2(settings_.get(), &renderPeriod, this));
        if (driver_)
            return;
    }
    const std::lock_guard lock(mutex_);
    output_ = Output::None;
}

} // namespace zorrimo
