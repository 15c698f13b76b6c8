#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>

namespace zorrimo {

// A stream of background music to a PulseAudio server (PipeWire's PulseAudio side too), driven by
// a thread of its own. It keeps half a second of sound on the server, so the music costs a few
// wake-ups a second, and asks for sound only while it plays. A stop fades the sound already on the
// server to silence within a tenth of a second and pauses the stream, which then costs nothing at
// all; the next play goes on from where the fade began. Opening it never waits for the server: it
// connects in the background.
class PulseOutput {
public:
    // Fills interleaved stereo frames of 32-bit float. Called on the stream's thread.
    using Render = std::function<void(std::span<float> samples)>;

    enum class Status {
        Opening,
        Open,
        // No stream was ever opened: no server, or a server that refused the stream.
        Refused,
        // The server went away after the stream was open.
        Lost,
    };

    // `server` is an address as libpulse takes it ("unix:/path"); empty for the desktop's own
    // server. `refused` is called once if the status becomes Refused: on the stream's thread, or,
    // when no stream thread can even start, on the caller's thread before the constructor returns.
    PulseOutput(int sampleRate, Render render, std::function<void()> refused, const std::string& server = {});
    // Ends the thread and takes the stream off the server at once.
    ~PulseOutput();
    PulseOutput(const PulseOutput&) = delete;
    PulseOutput& operator=(const PulseOutput&) = delete;

    // Starts or stops the sound; returns at once, the stream follows on its thread.
    void setPlaying(bool playing);
    Status status() const;

private:
    class Stream;
    std::unique_ptr<Stream> stream_;
};

} // namespace zorrimo
