/*
 * Frames given to keep() wait in kept_, unseen by take() and frames(), until resume() puts them
 * ahead of the unplayed rest of queue_.
 */
#include "replay_queue.h"

#include <algorithm>
#include <utility>

#include "stereo_audio.h"

namespace zorrimo::audio {

void ReplayQueue::keep(std::vector<float> unheard) { kept_ = std::move(unheard); }

void ReplayQueue::forget() { kept_.clear(); }

void ReplayQueue::resume()
{
    kept_.insert(kept_.end(), queue_.begin() + std::ptrdiff_t(taken_ * kChannels), queue_.end());
    queue_ = std::move(kept_);
    // A moved-from vector has unspecified contents, so it is emptied explicitly.
    kept_.clear();
    taken_ = 0;
}

std::size_t ReplayQueue::take(std::span<float> samples)
{
    const std::size_t count = std::min(samples.size() / kChannels, frames());
    std::copy_n(queue_.begin() + std::ptrdiff_t(taken_ * kChannels), count * kChannels, samples.begin());
    taken_ += count;
    if (frames() == 0) {
        // Both reset together: a leftover taken_ over an empty queue_ would make frames() wrap
        // around.
        queue_ = {};
        taken_ = 0;
    }
    return count;
}

std::size_t ReplayQueue::frames() const { return queue_.size() / kChannels - taken_; }

} // namespace zorrimo::audio
