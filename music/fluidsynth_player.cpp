#include "fluidsynth_player.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <cstdint>

namespace zorrimo {

namespace {

constexpr std::size_t kChannels = 2;
constexpr std::size_t kFrameBytes = kChannels * sizeof(float);
// Half a second of music on the server, which asks for 150 ms of it at a time: about seven
// requests a second. It counts as the stream's whole latency, so the server keeps its sound card's
// share of it moderate rather than as low as it can.
constexpr std::uint32_t kBufferBytes = fluid::kSampleRate / 2 * kFrameBytes;
constexpr std::uint32_t kRequestBytes = fluid::kSampleRate * 15 / 100 * kFrameBytes;

void unref(pa_operation* operation)
{
    if (operation)
        pa_operation_unref(operation);
}

} // namespace

// The loop's lock, where there is a loop: without one no other thread touches the output.
class FluidSynthPlayer::Lock {
public:
    explicit Lock(pa_threaded_mainloop* loop) : loop_(loop)
    {
        if (loop_)
            pa_threaded_mainloop_lock(loop_);
    }
    ~Lock()
    {
        if (loop_)
            pa_threaded_mainloop_unlock(loop_);
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    pa_threaded_mainloop* loop_;
};

FluidSynthPlayer::FluidSynthPlayer() : FluidSynthPlayer(Options{}) {}

FluidSynthPlayer::FluidSynthPlayer(Options options) : options_(std::move(options)) {}

FluidSynthPlayer::~FluidSynthPlayer() { close(); }

void FluidSynthPlayer::close()
{
    // The outputs first, as they render from the tune: the stream's thread ends, and with the
    // connection the stream leaves the server at once; the audio driver's thread ends with it.
    if (loop_) {
        pa_threaded_mainloop_stop(loop_);
        if (stream_) {
            pa_stream_set_state_callback(stream_, nullptr, nullptr);
            pa_stream_set_write_callback(stream_, nullptr, nullptr);
            pa_stream_unref(stream_);
        }
        if (context_) {
            pa_context_set_state_callback(context_, nullptr, nullptr);
            pa_context_disconnect(context_);
            pa_context_unref(context_);
        }
        pa_threaded_mainloop_free(loop_);
    }
    loop_ = nullptr;
    context_ = nullptr;
    stream_ = nullptr;
    driver_.reset();
    tune_.reset();
    output_ = Output::None;
    playing_ = false;
}

void FluidSynthPlayer::setFileName(const std::string& path)
{
    close();
    tune_ = fluid::loadTune(path, options_.soundFonts);
    if (!tune_)
        return;
    if (options_.soundServer)
        connect();
    else
        useAudioDriver();
}

void FluidSynthPlayer::play()
{
    const Lock lock(loop_);
    playing_ = true;
    follow();
}

void FluidSynthPlayer::stop()
{
    const Lock lock(loop_);
    playing_ = false;
    follow();
}

int FluidSynthPlayer::playState() const
{
    const Lock lock(loop_);
    if (output_ == Output::None || output_ == Output::Lost)
        return kUnavailable;
    return playing_ ? kPlaying : kStopped;
}

void FluidSynthPlayer::follow()
{
    if (output_ == Output::Stream) {
        unref(pa_stream_cork(stream_, playing_ ? 0 : 1, nullptr, nullptr));
        // The server asked for sound while the tune was stopped: the stream's thread renders it.
        if (playing_)
            pa_mainloop_api_once(pa_threaded_mainloop_get_api(loop_), &FluidSynthPlayer::onPlay, this);
        else
            unref(pa_stream_flush(stream_, nullptr, nullptr));
    } else if (output_ == Output::AudioDriver) {
        if (!playing_)
            driver_.reset();
        else if (!driver_ && !(driver_ = newAudioDriver()))
            output_ = Output::None; // the sound card has gone
    }
}

void FluidSynthPlayer::connect()
{
    loop_ = pa_threaded_mainloop_new();
    if (!loop_) {
        useAudioDriver();
        return;
    }
    output_ = Output::Connecting;
    // Finding the server may take a while: that happens on the stream's thread.
    pa_mainloop_api_once(pa_threaded_mainloop_get_api(loop_), &FluidSynthPlayer::onLoopStarted, this);
    if (pa_threaded_mainloop_start(loop_) < 0)
        useAudioDriver();
}

void FluidSynthPlayer::onLoopStarted(pa_mainloop_api* api, void* self)
{
    auto& player = *static_cast<FluidSynthPlayer*>(self);
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Zorrimo");
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, "zorrimo");
    player.context_ = pa_context_new_with_proplist(api, "Zorrimo", properties);
    pa_proplist_free(properties);
    if (!player.context_) {
        player.serverGone();
        return;
    }
    pa_context_set_state_callback(player.context_, &FluidSynthPlayer::onContextState, self);
    // A game starts no sound server of its own; without one it turns to the sound card.
    const std::string& server = *player.options_.soundServer;
    if (pa_context_connect(player.context_, server.empty() ? nullptr : server.c_str(), PA_CONTEXT_NOAUTOSPAWN,
                           nullptr) < 0)
        player.serverGone();
}

void FluidSynthPlayer::onContextState(pa_context* context, void* self)
{
    auto& player = *static_cast<FluidSynthPlayer*>(self);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        player.openStream();
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        player.serverGone();
        break;
    default:
        break;
    }
}

void FluidSynthPlayer::openStream()
{
    const pa_sample_spec format{PA_SAMPLE_FLOAT32NE, fluid::kSampleRate, kChannels};
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
    stream_ = pa_stream_new_with_proplist(context_, "Achtergrondmuziek", &format, nullptr, properties);
    pa_proplist_free(properties);
    if (!stream_) {
        serverGone();
        return;
    }
    pa_stream_set_state_callback(stream_, &FluidSynthPlayer::onStreamState, this);
    pa_stream_set_write_callback(stream_, &FluidSynthPlayer::onWritable, this);
    const pa_buffer_attr attributes{.maxlength = std::uint32_t(-1),
                                    .tlength = kBufferBytes,
                                    .prebuf = std::uint32_t(-1),
                                    .minreq = kRequestBytes,
                                    .fragsize = std::uint32_t(-1)};
    if (pa_stream_connect_playback(stream_, nullptr, &attributes,
                                   pa_stream_flags_t(PA_STREAM_START_CORKED | PA_STREAM_ADJUST_LATENCY),
                                   nullptr, nullptr) < 0)
        serverGone();
}

void FluidSynthPlayer::onStreamState(pa_stream* stream, void* self)
{
    auto& player = *static_cast<FluidSynthPlayer*>(self);
    switch (pa_stream_get_state(stream)) {
    case PA_STREAM_READY:
        player.output_ = Output::Stream;
        player.follow();
        break;
    case PA_STREAM_FAILED:
    case PA_STREAM_TERMINATED:
        player.serverGone();
        break;
    default:
        break;
    }
}

void FluidSynthPlayer::onPlay(pa_mainloop_api*, void* self)
{
    auto& player = *static_cast<FluidSynthPlayer*>(self);
    player.writeSound(pa_stream_writable_size(player.stream_));
}

void FluidSynthPlayer::onWritable(pa_stream*, std::size_t bytes, void* self)
{
    static_cast<FluidSynthPlayer*>(self)->writeSound(bytes);
}

// The synth renders straight into the server's shared memory, while the tune plays.
void FluidSynthPlayer::writeSound(std::size_t bytes)
{
    if (output_ != Output::Stream || !playing_)
        return;
    while (bytes != std::size_t(-1) && bytes >= kFrameBytes) {
        void* data = nullptr;
        std::size_t size = bytes;
        if (pa_stream_begin_write(stream_, &data, &size) < 0 || !data)
            return;
        const std::size_t frames = std::min(size, bytes) / kFrameBytes;
        if (frames == 0) {
            pa_stream_cancel_write(stream_);
            return;
        }
        auto* samples = static_cast<float*>(data);
        tune_->renderer->render(frames, samples, samples + 1, kChannels);
        if (pa_stream_write(stream_, data, frames * kFrameBytes, nullptr, 0, PA_SEEK_RELATIVE) < 0)
            return;
        bytes -= frames * kFrameBytes;
    }
}

// A server that never opened the stream sends the tune to the sound card; one that goes away
// after leaves the player with nothing to play.
void FluidSynthPlayer::serverGone()
{
    if (output_ == Output::Connecting)
        useAudioDriver();
    else if (output_ == Output::Stream)
        output_ = Output::Lost;
}

void FluidSynthPlayer::useAudioDriver()
{
    // Opened once to learn whether there is a sound card, and closed again while stopped.
    driver_ = newAudioDriver();
    output_ = driver_ ? Output::AudioDriver : Output::None;
    follow();
}

fluid::AudioDriver FluidSynthPlayer::newAudioDriver()
{
    for (const auto& [name, value] : options_.driverSettings)
        fluid_settings_setstr(tune_->settings.get(), name.c_str(), value.c_str());
    for (const std::string& name : options_.audioDrivers) {
        fluid_settings_setstr(tune_->settings.get(), "audio.driver", name.c_str());
        // FluidSynth's file driver, which the tests record with, takes no callback: it renders the
        // synth itself.
        fluid::AudioDriver driver(name == "file"
                                      ? new_fluid_audio_driver(tune_->settings.get(), tune_->synth.get())
                                      : new_fluid_audio_driver2(tune_->settings.get(), &renderPeriod, this));
        if (driver)
            return driver;
    }
    return nullptr;
}

int FluidSynthPlayer::renderPeriod(void* self, int frames, int, float*[], int outputs, float* outputBuffers[])
{
    if (outputs < 2)
        return FLUID_FAILED;
    static_cast<FluidSynthPlayer*>(self)->tune_->renderer->render(std::size_t(frames), outputBuffers[0],
                                                                  outputBuffers[1], 1);
    return FLUID_OK;
}

} // namespace zorrimo
