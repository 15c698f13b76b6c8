#pragma once

#include <cstddef>
#include <span>
#include <vector>

// Interleaved stereo frames of 32-bit float, as the synth renders them and the sound server takes
// them, and the fades the music's stream puts on them.
namespace zorrimo::audio {

constexpr std::size_t kChannels = 2;

// Raised-cosine ramps: their slope is zero at both ends, so neither end of a fade clicks.

// Scales the frames of `samples`, which begin `offset` frames into a fade-in: `silence` silent
// frames, then a rise over `length` frames; frames past its end stay as they are.
void fadeIn(std::span<float> samples, std::size_t offset, std::size_t silence, std::size_t length);

// Fades `samples` out from full level over their first `length` frames and silences the rest.
void fadeOut(std::span<float> samples, std::size_t length);

// The last frames written, up to a capacity: what the sound server may still hold unplayed. It
// takes its memory with the first frames.
class RecentFrames {
public:
    explicit RecentFrames(std::size_t capacityFrames) : capacity_(capacityFrames) {}

    void append(std::span<const float> samples);
    void clear();
    std::size_t frames() const { return frames_; }
    // A copy of the last `count` frames, at most frames().
    std::vector<float> last(std::size_t count) const;

private:
    std::size_t capacity_;
    std::vector<float> ring_;
    // Where the next frame goes, and how many frames are held.
    std::size_t next_ = 0;
    std::size_t frames_ = 0;
};

} // namespace zorrimo::audio
