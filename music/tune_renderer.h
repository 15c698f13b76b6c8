#pragma once

#include <fluidsynth.h>

#include <cstddef>
#include <cstdint>

namespace zorrimo::fluid {

// Renders a synth whose tune a FluidSynth player plays, and keeps the tune in time however long it
// plays. The synth counts the frames it renders in 32 bits, and the player times itself by that
// count from where its timer last started (its last play): where the count wraps, after 2^32 frames
// (27 hours at 44.1 kHz), the player reads a time far off and sends the rest of the loop at once,
// or, when its timer started later than the synth, every loop at once until the count passes that
// start again. So the render is split at every wrap, and there the player is stopped and played,
// which starts its timer again from the wrapped count; that silences the notes sounding at that
// moment, once every 27 hours.
//
// Every frame of the synth must be rendered here, from its first on, for the count here to be the
// synth's.
class TuneRenderer {
public:
    // Nothing else plays or stops `player` once the render has begun.
    TuneRenderer(fluid_synth_t* synth, fluid_player_t* player);

    // Renders `frames` frames into left[i * stride] and right[i * stride].
    void render(std::size_t frames, float* left, float* right, std::size_t stride);

private:
    void restartTimer();

    fluid_synth_t* const synth_;
    fluid_player_t* const player_;
    // The synth's count of frames, without the wrap.
    std::uint64_t rendered_ = 0;
};

} // namespace zorrimo::fluid
