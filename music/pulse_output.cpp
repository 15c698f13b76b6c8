#include "pulse_output.h"

#include "pulse_library.h"
#include "stereo_audio.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <utility>
#include <vector>

namespace zorrimo {

using pulse::libpulse;

namespace {

// Half a second of music on the server, which asks for 150 ms of it at a time: about seven
// requests a second. It counts as the stream's whole latency, so the server keeps its sound card's
// share of it moderate rather than as low as it can.
constexpr pa_usec_t kBuffer = 500'000;
constexpr pa_usec_t kRequest = 150'000;
// A stop writes the sound on the server again, faded, from this far after the frame being played:
// the rewrite must reach the server before that frame is played.
constexpr pa_usec_t kRewriteAhead = 50'000;
constexpr pa_usec_t kFade = 50'000;
// The server may drop the first few milliseconds of a stream that starts playing while its sound
// card runs: the tune starts after a little silence, so that what is dropped is silence.
constexpr pa_usec_t kSilenceBeforeFadeIn = 20'000;
// Once the fade has been played (as far as the server's figures tell), the stream is paused.
constexpr pa_usec_t kPauseAfterFade = 50'000;
// A little more than the server holds of ours, its buffer and the sound card's together. Should
// it hold more, a stop fades from the oldest frame kept, a little later.
constexpr pa_usec_t kRecent = 600'000;

constexpr std::size_t kFrameBytes = audio::kChannels * sizeof(float);

void unref(pa_operation* operation)
{
    if (operation)
        libpulse().pa_operation_unref(operation);
}

} // namespace

class PulseOutput::Stream {
public:
    Stream(int sampleRate, Render render, std::function<void()> refused, std::string server)
        : spec_{PA_SAMPLE_FLOAT32NE, std::uint32_t(sampleRate), audio::kChannels}, render_(std::move(render)),
          refused_(std::move(refused)), server_(std::move(server)), recent_(frames(kRecent)),
          fadeFrames_(frames(kFade)), silentFrames_(frames(kSilenceBeforeFadeIn))
    {
    }

    // Starts the stream's thread, which connects to the server. Separate from the constructor, as
    // a failure calls `refused` at once, and the owner may ask the status in it.
    void start()
    {
        wake_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        if (pulse::library() && wake_ >= 0)
            loop_ = libpulse().pa_threaded_mainloop_new();
        if (!loop_) {
            fail();
            return;
        }
        api_ = libpulse().pa_threaded_mainloop_get_api(loop_);
        wakeEvent_ = api_->io_new(api_, wake_, PA_IO_EVENT_INPUT, &Stream::onWakeEvent, this);
        // The first wake connects, on the stream's thread: finding the server may take a while.
        wake();
        if (libpulse().pa_threaded_mainloop_start(loop_) < 0)
            fail();
    }

    ~Stream()
    {
        if (loop_) {
            libpulse().pa_threaded_mainloop_stop(loop_);
            // The thread has ended: what it used can be taken apart here. Closing the connection
            // takes the stream off the server.
            if (pauseTimer_)
                api_->time_free(pauseTimer_);
            if (stream_) {
                libpulse().pa_stream_set_state_callback(stream_, nullptr, nullptr);
                libpulse().pa_stream_set_write_callback(stream_, nullptr, nullptr);
            }
            if (context_) {
                libpulse().pa_context_set_state_callback(context_, nullptr, nullptr);
                libpulse().pa_context_disconnect(context_);
            }
            if (stream_)
                libpulse().pa_stream_unref(stream_);
            if (context_)
                libpulse().pa_context_unref(context_);
            if (wakeEvent_)
                api_->io_free(wakeEvent_);
            libpulse().pa_threaded_mainloop_free(loop_);
        }
        if (wake_ >= 0)
            close(wake_);
    }

    void setPlaying(bool playing)
    {
        wanted_ = playing;
        wake();
    }

    Status status() const { return status_; }

private:
    enum class Phase { Connecting, Paused, Playing, FadingOut, Closed };

    std::size_t frames(pa_usec_t usec) const
    {
        return std::size_t(std::uint64_t(usec) * spec_.rate / 1'000'000);
    }
    std::int64_t bytes(pa_usec_t usec) const { return std::int64_t(frames(usec) * kFrameBytes); }

    // Wakes the stream's thread without waiting for it: the lock of libpulse's loop is held while
    // the synth renders, and the game's thread must never wait for that.
    void wake()
    {
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = write(wake_, &one, sizeof one);
    }

    // From here on everything runs on the stream's thread, inside libpulse's callbacks.

    static void onWakeEvent(pa_mainloop_api*, pa_io_event*, int, pa_io_event_flags_t, void* self)
    {
        static_cast<Stream*>(self)->onWake();
    }

    void onWake()
    {
        std::uint64_t count = 0;
        [[maybe_unused]] const auto read = ::read(wake_, &count, sizeof count);
        if (phase_ == Phase::Closed)
            return;
        if (!context_)
            connect();
        else
            follow();
    }

    void connect()
    {
        pa_proplist* properties = libpulse().pa_proplist_new();
        libpulse().pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Zorrimo");
        libpulse().pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, "zorrimo");
        context_ = libpulse().pa_context_new_with_proplist(api_, "Zorrimo", properties);
        libpulse().pa_proplist_free(properties);
        if (!context_) {
            fail();
            return;
        }
        libpulse().pa_context_set_state_callback(context_, &Stream::onContextState, this);
        // A game starts no sound server of its own; without one it turns to the sound card.
        if (libpulse().pa_context_connect(context_, server_.empty() ? nullptr : server_.c_str(),
                                          PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            fail();
    }

    static void onContextState(pa_context* context, void* self)
    {
        switch (libpulse().pa_context_get_state(context)) {
        case PA_CONTEXT_READY:
            static_cast<Stream*>(self)->openStream();
            break;
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED:
            static_cast<Stream*>(self)->fail();
            break;
        default:
            break;
        }
    }

    void openStream()
    {
        pa_proplist* properties = libpulse().pa_proplist_new();
        libpulse().pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
        stream_ = libpulse().pa_stream_new_with_proplist(context_, "Achtergrondmuziek", &spec_, nullptr,
                                                         properties);
        libpulse().pa_proplist_free(properties);
        if (!stream_) {
            fail();
            return;
        }
        libpulse().pa_stream_set_state_callback(stream_, &Stream::onStreamState, this);
        libpulse().pa_stream_set_write_callback(stream_, &Stream::onWritable, this);
        const pa_buffer_attr attributes{.maxlength = std::uint32_t(-1),
                                        .tlength = std::uint32_t(bytes(kBuffer)),
                                        .prebuf = std::uint32_t(-1),
                                        .minreq = std::uint32_t(bytes(kRequest)),
                                        .fragsize = std::uint32_t(-1)};
        if (libpulse().pa_stream_connect_playback(
                stream_, nullptr, &attributes,
                pa_stream_flags_t(PA_STREAM_START_CORKED | PA_STREAM_ADJUST_LATENCY), nullptr, nullptr) < 0)
            fail();
    }

    static void onStreamState(pa_stream* stream, void* self)
    {
        Stream& s = *static_cast<Stream*>(self);
        switch (libpulse().pa_stream_get_state(stream)) {
        case PA_STREAM_READY:
            s.status_ = Status::Open;
            s.phase_ = Phase::Paused;
            s.follow();
            break;
        case PA_STREAM_FAILED:
        case PA_STREAM_TERMINATED:
            s.fail();
            break;
        default:
            break;
        }
    }

    // Brings the stream to what the game last asked for.
    void follow()
    {
        const bool wanted = wanted_;
        switch (phase_) {
        case Phase::Paused:
            if (wanted) {
                play();
                unref(libpulse().pa_stream_cork(stream_, 0, nullptr, nullptr));
            }
            break;
        case Phase::Playing:
            if (!wanted)
                startFadeOut();
            break;
        case Phase::FadingOut:
            if (wanted) {
                // Once the fade is on the server the tune starts again from where the fade began;
                // before that it simply goes on.
                if (fadeWritten_)
                    drop();
                play();
            }
            break;
        case Phase::Connecting:
        case Phase::Closed:
            break;
        }
    }

    // After a fade the tune goes on with what the server held but never played at full level, so
    // it resumes where it was silenced, in the middle of its notes; the synth then goes on from
    // where it stopped rendering, seamlessly.
    void play()
    {
        cancelPauseTimer();
        if (phase_ != Phase::FadingOut || fadeWritten_) {
            fadedIn_ = 0;
            // Whatever was still to be played again follows it: the synth goes on after that.
            unheard_.insert(unheard_.end(), replay_.begin() + std::ptrdiff_t(replayed_), replay_.end());
            replay_ = std::move(unheard_);
            unheard_.clear();
            replayed_ = 0;
        }
        phase_ = Phase::Playing;
        const std::size_t requested = libpulse().pa_stream_writable_size(stream_);
        if (requested != std::size_t(-1))
            writeSound(requested);
    }

    static void onWritable(pa_stream*, std::size_t requested, void* self)
    {
        Stream& s = *static_cast<Stream*>(self);
        if (s.phase_ == Phase::Playing)
            s.writeSound(requested);
    }

    // The synth renders straight into the server's shared memory.
    void writeSound(std::size_t requested)
    {
        while (requested >= kFrameBytes) {
            void* data = nullptr;
            std::size_t size = requested;
            if (libpulse().pa_stream_begin_write(stream_, &data, &size) < 0 || !data)
                return;
            size = std::min(size, requested) / kFrameBytes * kFrameBytes;
            std::span<float> samples(static_cast<float*>(data), size / sizeof(float));
            const std::size_t replayed = std::min(samples.size(), replay_.size() - replayed_);
            std::copy_n(replay_.begin() + std::ptrdiff_t(replayed_), replayed, samples.begin());
            replayed_ += replayed;
            if (replayed_ == replay_.size()) {
                replay_ = {};
                replayed_ = 0;
            }
            if (replayed < samples.size())
                render_(samples.subspan(replayed));
            audio::fadeIn(samples, fadedIn_, silentFrames_, fadeFrames_);
            fadedIn_ = std::min(silentFrames_ + fadeFrames_, fadedIn_ + samples.size() / audio::kChannels);
            recent_.append(samples);
            if (libpulse().pa_stream_write(stream_, data, size, nullptr, 0, PA_SEEK_RELATIVE) < 0)
                return;
            requested -= size;
        }
    }

    // What the server holds is written again, faded, from just after the frame it plays now; so
    // the stop is heard at once and without a click, however much the server holds. Where the
    // frame being played is to be found, the server's figures tell.
    void startFadeOut()
    {
        phase_ = Phase::FadingOut;
        fadeWritten_ = false;
        unheard_.clear();
        pa_operation* asked = libpulse().pa_stream_update_timing_info(stream_, &Stream::onTiming, this);
        if (!asked)
            pause();
        unref(asked);
    }

    static void onTiming(pa_stream* stream, int success, void* self)
    {
        Stream& s = *static_cast<Stream*>(self);
        if (s.phase_ != Phase::FadingOut || s.fadeWritten_)
            return;
        const pa_timing_info* timing = success ? libpulse().pa_stream_get_timing_info(stream) : nullptr;
        if (!timing || timing->read_index_corrupt || timing->write_index_corrupt)
            s.pause();
        else
            s.writeFadeOut(*timing);
    }

    void writeFadeOut(const pa_timing_info& timing)
    {
        const std::int64_t playing =
            timing.read_index - std::int64_t(libpulse().pa_usec_to_bytes(timing.sink_usec, &spec_));
        const std::int64_t from = playing + bytes(kRewriteAhead);
        const std::size_t count =
            std::min(recent_.frames(),
                     std::size_t(std::max<std::int64_t>(0, timing.write_index - from)) / kFrameBytes);
        if (count == 0) {
            // The server is about to run dry anyway.
            pause();
            return;
        }
        unheard_ = recent_.last(count);
        std::vector<float> faded = unheard_;
        audio::fadeOut(faded, fadeFrames_);
        const std::int64_t size = std::int64_t(count * kFrameBytes);
        if (libpulse().pa_stream_write(stream_, faded.data(), std::size_t(size), nullptr, -size,
                                       PA_SEEK_RELATIVE) < 0) {
            pause();
            return;
        }
        fadeWritten_ = true;
        const std::int64_t untilSilent =
            std::max<std::int64_t>(0, timing.write_index - size + bytes(kFade) - playing);
        pauseTimer_ = libpulse().pa_context_rttime_new(
            context_,
            libpulse().pa_rtclock_now() + libpulse().pa_bytes_to_usec(std::uint64_t(untilSilent), &spec_) +
                kPauseAfterFade,
            &Stream::onPauseTime, this);
    }

    static void onPauseTime(pa_mainloop_api*, pa_time_event*, const timeval*, void* self)
    {
        Stream& s = *static_cast<Stream*>(self);
        s.cancelPauseTimer();
        if (s.phase_ == Phase::FadingOut)
            s.pause();
    }

    // A paused stream asks for nothing and costs nothing. What it still holds, silence by now, is
    // dropped, so the tune is heard at once when it plays again.
    void pause()
    {
        cancelPauseTimer();
        unref(libpulse().pa_stream_cork(stream_, 1, nullptr, nullptr));
        drop();
        phase_ = Phase::Paused;
    }

    void drop()
    {
        unref(libpulse().pa_stream_flush(stream_, nullptr, nullptr));
        recent_.clear();
    }

    void cancelPauseTimer()
    {
        if (pauseTimer_)
            api_->time_free(pauseTimer_);
        pauseTimer_ = nullptr;
    }

    void fail()
    {
        if (phase_ == Phase::Closed)
            return;
        phase_ = Phase::Closed;
        if (api_)
            cancelPauseTimer();
        if (status_ == Status::Open) {
            status_ = Status::Lost;
            return;
        }
        // The owner turns elsewhere before the status says so: it never reads a refused stream
        // as its output.
        refused_();
        status_ = Status::Refused;
    }

    const pa_sample_spec spec_;
    const Render render_;
    const std::function<void()> refused_;
    const std::string server_;

    std::atomic<Status> status_ = Status::Opening;
    std::atomic<bool> wanted_ = false;
    int wake_ = -1;

    pa_threaded_mainloop* loop_ = nullptr;
    pa_mainloop_api* api_ = nullptr;
    pa_io_event* wakeEvent_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    pa_time_event* pauseTimer_ = nullptr;

    Phase phase_ = Phase::Connecting;
    bool fadeWritten_ = false;
    audio::RecentFrames recent_;
    const std::size_t fadeFrames_;
    const std::size_t silentFrames_;
    // How far the fade-in has come since the stream last started.
    std::size_t fadedIn_ = 0;
    // What the server held from where the last fade began, and what of it is to be played again.
    std::vector<float> unheard_;
    std::vector<float> replay_;
    std::size_t replayed_ = 0;
};

PulseOutput::PulseOutput(int sampleRate, Render render, std::function<void()> refused,
                         const std::string& server)
    : stream_(std::make_unique<Stream>(sampleRate, std::move(render), std::move(refused), server))
{
    stream_->start();
}

PulseOutput::~PulseOutput() = default;

void PulseOutput::setPlaying(bool playing) { stream_->setPlaying(playing); }

PulseOutput::Status PulseOutput::status() const { return stream_->status(); }

} // namespace zorrimo
