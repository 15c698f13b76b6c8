#include "stereo_audio.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zorrimo::audio {

namespace {

// Rises from 0 at `position` 0 to 1 at `length`.
float rising(std::size_t position, std::size_t length)
{
    return float(0.5 - 0.5 * std::cos(std::numbers::pi * double(position) / double(length)));
}

} // namespace

void fadeIn(std::span<float> samples, std::size_t offset, std::size_t silence, std::size_t length)
{
    const std::size_t frames = samples.size() / kChannels;
    for (std::size_t frame = 0; frame < frames && offset + frame < silence + length; ++frame) {
        const std::size_t position = offset + frame;
        const float gain = position < silence ? 0.0f : rising(position - silence, length);
        for (std::size_t channel = 0; channel < kChannels; ++channel)
            samples[frame * kChannels + channel] *= gain;
    }
}

void fadeOut(std::span<float> samples, std::size_t length)
{
    const std::size_t frames = samples.size() / kChannels;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const float gain = frame < length ? rising(length - frame, length) : 0.0f;
        for (std::size_t channel = 0; channel < kChannels; ++channel)
            samples[frame * kChannels + channel] *= gain;
    }
}

void RecentFrames::append(std::span<const float> samples)
{
    ring_.resize(capacity_ * kChannels);
    if (samples.size() > ring_.size())
        samples = samples.last(ring_.size());
    const std::size_t frames = samples.size() / kChannels;
    // In at most two pieces: up to the end of the ring, and on from its start.
    const std::size_t first = std::min(frames, capacity_ - next_);
    std::copy_n(samples.begin(), first * kChannels, ring_.begin() + std::ptrdiff_t(next_ * kChannels));
    std::copy(samples.begin() + std::ptrdiff_t(first * kChannels), samples.end(), ring_.begin());
    next_ = (next_ + frames) % capacity_;
    frames_ = std::min(capacity_, frames_ + frames);
}

void RecentFrames::clear() { frames_ = 0; }

std::vector<float> RecentFrames::last(std::size_t count) const
{
    count = std::min(count, frames_);
    std::vector<float> result;
    result.reserve(count * kChannels);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t frame = (next_ + capacity_ - count + i) % capacity_;
        result.insert(result.end(), &ring_[frame * kChannels], &ring_[frame * kChannels] + kChannels);
    }
    return result;
}

} // namespace zorrimo::audio
