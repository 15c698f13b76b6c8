#include "tune_renderer.h"

#include <algorithm>

namespace zorrimo::fluid {

namespace {

// Where the synth's count of frames wraps; a multiple of its blocks of 64 frames, so the render
// split there leaves nothing rendered ahead.
constexpr std::uint64_t kWrap = std::uint64_t(1) << 32;
// FluidSynth takes a count of frames as an int.
constexpr std::uint64_t kLargestWrite = std::uint64_t(1) << 20;

} // namespace

TuneRenderer::TuneRenderer(fluid_synth_t* synth, fluid_player_t* player) : synth_(synth), player_(player) {}

void TuneRenderer::render(std::size_t frames, float* left, float* right, std::size_t stride)
{
    while (frames > 0) {
        const std::uint64_t count =
            std::min({std::uint64_t(frames), kWrap - rendered_ % kWrap, kLargestWrite});
        fluid_synth_write_float(synth_, int(count), left, 0, int(stride), right, 0, int(stride));
        left += count * stride;
        right += count * stride;
        frames -= count;
        rendered_ += count;
        if (rendered_ % kWrap == 0)
            restartTimer();
    }
}

void TuneRenderer::restartTimer()
{
    if (fluid_player_get_status(player_) != FLUID_PLAYER_PLAYING)
        return;
    fluid_player_stop(player_);
    fluid_player_play(player_);
}

} // namespace zorrimo::fluid
