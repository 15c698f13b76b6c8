#include "pulse_output.h"

#include "replay_queue.h"
#include "stereo_audio.h"

#include <pulse/pulseaudio.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <utility>
#include <vector>

namespace zorrimo {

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
        pa_operation_unref(operation);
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
    // a failure calls `refused` at once, and the owner may ask the status in it. On the owner's
    // thread; where it fails, fail() and `refused` run on that thread too.
    void start()
    {
        wake_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        if (wake_ >= 0)
            loop_ = pa_threaded_mainloop_new();
        if (!loop_) {
            fail();
            return;
        }
        api_ = pa_threaded_mainloop_get_api(loop_);
        wakeEvent_ = api_->io_new(api_, wake_, PA_IO_EVENT_INPUT, &Stream::onWakeEvent, this);
        // The first wake connects, on the stream's thread: finding the server may take a while.
        wake();
        if (pa_threaded_mainloop_start(loop_) < 0)
            fail();
    }

    // Teardown, in this order: the stream's thread ends; then what it used: the pause timer, the
    // callbacks, the connection (closing it takes the stream off the server), the stream and the
    // context, the wake event and the loop; last the wake descriptor.
    ~Stream()
    {
        if (loop_) {
            pa_threaded_mainloop_stop(loop_);
            // The thread has ended: what it used can be taken apart here. Closing the connection
            // takes the stream off the server.
            if (pauseTimer_)
                api_->time_free(pauseTimer_);
            if (stream_) {
                pa_stream_set_state_callback(stream_, nullptr, nullptr);
                pa_stream_set_write_callback(stream_, nullptr, nullptr);
            }
            if (context_) {
                pa_context_set_state_callback(context_, nullptr, nullptr);
                pa_context_disconnect(context_);
            }
            if (stream_)
                pa_stream_unref(stream_);
            if (context_)
                pa_context_unref(context_);
            if (wakeEvent_)
                api_->io_free(wakeEvent_);
            pa_threaded_mainloop_free(loop_);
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
    enum class Phase {
        Connecting,  // until the server has opened the stream
        Paused,      // corked: the server asks for nothing
        Playing,     // the synth renders what the server asks for
        FadeAsked,   // stopped: the server's timing is asked, to know where to fade from
        FadeWritten, // the faded sound is on the server; once it is played, the stream pauses
        Closed,      // refused or lost: nothing more happens
    };

    // Positions and lengths are kept in frames; libpulse's bytes and microseconds are converted
    // where it is called.
    std::size_t frames(pa_usec_t usec) const
    {
        return std::size_t(std::uint64_t(usec) * spec_.rate / 1'000'000);
    }
    static std::int64_t framesIn(std::int64_t bytes) { return bytes / std::int64_t(kFrameBytes); }
    static std::size_t bytesOf(std::size_t frames) { return frames * kFrameBytes; }
    pa_usec_t usecOf(std::int64_t frames) const { return pa_usec_t(frames) * 1'000'000 / spec_.rate; }

    // Wakes the stream's thread without waiting for it: the lock of libpulse's loop is held while
    // the synth renders, and the game's thread must never wait for that. On the game's thread, and
    // once on the owner's, from start().
    void wake()
    {
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = write(wake_, &one, sizeof one);
    }

    // From here on everything runs on the stream's thread, inside libpulse's callbacks; only fail()
    // also runs on the owner's thread, when start() fails.

    // On the stream's thread: the game asked for something.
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
        pa_proplist* properties = pa_proplist_new();
        pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Zorrimo");
        pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, "zorrimo");
        context_ = pa_context_new_with_proplist(api_, "Zorrimo", properties);
        pa_proplist_free(properties);
        if (!context_) {
            fail();
            return;
        }
        pa_context_set_state_callback(context_, &Stream::onContextState, this);
        // A game starts no sound server of its own; without one it turns to the sound card.
        if (pa_context_connect(context_, server_.empty() ? nullptr : server_.c_str(), PA_CONTEXT_NOAUTOSPAWN,
                               nullptr) < 0)
            fail();
    }

    // On the stream's thread.
    static void onContextState(pa_context* context, void* self)
    {
        switch (pa_context_get_state(context)) {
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
        pa_proplist* properties = pa_proplist_new();
        pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
        stream_ = pa_stream_new_with_proplist(context_, "Achtergrondmuziek", &spec_, nullptr, properties);
        pa_proplist_free(properties);
        if (!stream_) {
            fail();
            return;
        }
        pa_stream_set_state_callback(stream_, &Stream::onStreamState, this);
        pa_stream_set_write_callback(stream_, &Stream::onWritable, this);
        const pa_buffer_attr attributes{.maxlength = std::uint32_t(-1),
                                        .tlength = std::uint32_t(bytesOf(frames(kBuffer))),
                                        .prebuf = std::uint32_t(-1),
                                        .minreq = std::uint32_t(bytesOf(frames(kRequest))),
                                        .fragsize = std::uint32_t(-1)};
        if (pa_stream_connect_playback(stream_, nullptr, &attributes,
                                       pa_stream_flags_t(PA_STREAM_START_CORKED | PA_STREAM_ADJUST_LATENCY),
                                       nullptr, nullptr) < 0)
            fail();
    }

    // On the stream's thread.
    static void onStreamState(pa_stream* stream, void* self)
    {
        Stream& s = *static_cast<Stream*>(self);
        switch (pa_stream_get_state(stream)) {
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
                unref(pa_stream_cork(stream_, 0, nullptr, nullptr));
            }
            break;
        case Phase::Playing:
            if (!wanted)
                startFadeOut();
            break;
        case Phase::FadeAsked:
            // Before the fade is on the server the tune simply goes on.
            if (wanted)
                play();
            break;
        case Phase::FadeWritten:
            // The tune starts again from where the fade began.
            if (wanted) {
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
        if (phase_ != Phase::FadeAsked) {
            fadedIn_ = 0;
            replay_.resume();
        }
        phase_ = Phase::Playing;
        const std::size_t requested = pa_stream_writable_size(stream_);
        if (requested != std::size_t(-1))
            writeSound(requested / kFrameBytes);
    }

    // On the stream's thread: the server asks for more sound.
    static void onWritable(pa_stream*, std::size_t requestedBytes, void* self)
    {
        Stream& s = *static_cast<Stream*>(self);
        if (s.phase_ == Phase::Playing)
            s.writeSound(requestedBytes / kFrameBytes);
    }

    // The synth renders straight into the server's shared memory, after what a fade left to be
    // played again.
    void writeSound(std::size_t requested)
    {
        while (requested > 0) {
            void* data = nullptr;
            std::size_t size = bytesOf(requested);
            if (pa_stream_begin_write(stream_, &data, &size) < 0 || !data)
                return;
            const std::size_t count = std::min(size / kFrameBytes, requested);
            const std::span<float> samples(static_cast<float*>(data), count * audio::kChannels);
            const std::size_t replayed = replay_.take(samples);
            if (replayed < count)
                render_(samples.subspan(replayed * audio::kChannels));
            audio::fadeIn(samples, fadedIn_, silentFrames_, fadeFrames_);
            fadedIn_ = std::min(silentFrames_ + fadeFrames_, fadedIn_ + count);
            recent_.append(samples);
            if (pa_stream_write(stream_, data, bytesOf(count), nullptr, 0, PA_SEEK_RELATIVE) < 0)
                return;
            requested -= count;
        }
    }

    // What the server holds is written again, faded, from just after the frame it plays now; so
    // the stop is heard at once and without a click, however much the server holds. Where the
    // frame being played is to be found, the server's figures tell.
    void startFadeOut()
    {
        phase_ = Phase::FadeAsked;
        replay_.forget();
        pa_operation* asked = pa_stream_update_timing_info(stream_, &Stream::onTiming, this);
        if (!asked)
            pause();
        unref(asked);
    }

    // On the stream's thread: the server's timing has come.
    static void onTiming(pa_stream* stream, int success, void* self)
    {
        Stream& s = *static_cast<Stream*>(self);
        if (s.phase_ != Phase::FadeAsked)
            return;
        const pa_timing_info* timing = success ? pa_stream_get_timing_info(stream) : nullptr;
        if (!timing || timing->read_index_corrupt || timing->write_index_corrupt)
            s.pause();
        else
            s.writeFadeOut(*timing);
    }

    void writeFadeOut(const pa_timing_info& timing)
    {
        // The frame the server plays now, and the end of what it holds.
        const std::int64_t playing =
            framesIn(timing.read_index) - framesIn(std::int64_t(pa_usec_to_bytes(timing.sink_usec, &spec_)));
        const std::int64_t written = framesIn(timing.write_index);
        const std::int64_t from = playing + std::int64_t(frames(kRewriteAhead));
        const std::size_t count =
            std::min(recent_.frames(), std::size_t(std::max<std::int64_t>(0, written - from)));
        if (count == 0) {
            // The server is about to run dry anyway.
            pause();
            return;
        }
        std::vector<float> faded = recent_.last(count);
        replay_.keep(faded);
        audio::fadeOut(faded, fadeFrames_);
        const std::int64_t size = std::int64_t(bytesOf(count));
        if (pa_stream_write(stream_, faded.data(), std::size_t(size), nullptr, -size, PA_SEEK_RELATIVE) < 0) {
            pause();
            return;
        }
        phase_ = Phase::FadeWritten;
        const std::int64_t untilSilent =
            std::max<std::int64_t>(0, written - std::int64_t(count) + std::int64_t(fadeFrames_) - playing);
        pauseTimer_ = pa_context_rttime_new(
            context_, pa_rtclock_now() + usecOf(untilSilent) + kPauseAfterFade, &Stream::onPauseTime, this);
    }

    // On the stream's thread: the fade has been played.
    static void onPauseTime(pa_mainloop_api*, pa_time_event*, const timeval*, void* self)
    {
        Stream& s = *static_cast<Stream*>(self);
        s.cancelPauseTimer();
        if (s.phase_ == Phase::FadeWritten)
            s.pause();
    }

    // A paused stream asks for nothing and costs nothing. What it still holds, silence by now, is
    // dropped, so the tune is heard at once when it plays again.
    void pause()
    {
        cancelPauseTimer();
        unref(pa_stream_cork(stream_, 1, nullptr, nullptr));
        drop();
        phase_ = Phase::Paused;
    }

    void drop()
    {
        unref(pa_stream_flush(stream_, nullptr, nullptr));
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
    audio::RecentFrames recent_;
    const std::size_t fadeFrames_;
    const std::size_t silentFrames_;
    // How far the fade-in has come since the stream last started.
    std::size_t fadedIn_ = 0;
    // What the last fade silenced before it was heard, to be played again.
    audio::ReplayQueue replay_;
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
