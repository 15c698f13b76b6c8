#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace zorrimo::audio {

// The sound a stop faded out before it was heard, played again when the tune goes on, so the tune
// resumes where it was silenced. Frames are interleaved stereo; counts are in frames.
class ReplayQueue {
public:
    // The frames a fade is about to silence, from where it begins.
    void keep(std::vector<float> unheard);
    // The fade did not happen: nothing of it is played again.
    void forget();
    // The tune goes on: the frames kept play first, then what was still to be played before.
    void resume();
    // Fills `samples` from the front of the queue, whole frames only; gives the frames filled.
    std::size_t take(std::span<float> samples);
    // The frames still to be played.
    std::size_t frames() const;

private:
    std::vector<float> kept_;
    std::vector<float> queue_;
    std::size_t taken_ = 0; // frames of queue_ already played
};

} // namespace zorrimo::audio
