#pragma once

#include "midi_instruments.h"

#include <fluidsynth.h>

#include <set>
#include <string>

namespace zorrimo::fluid {

// The name under which the subset loader reads the soundfont at `path` cut down to `presets`
// (see SoundFontSubset). FluidSynth opens a soundfont again by its name whenever it loads samples,
// so the name itself says what to cut.
std::string subsetName(const std::string& path, const std::set<Instrument>& presets);

// Adds to `synth` a soundfont loader that reads names made by subsetName() as the cut-down
// soundfont. It is tried before FluidSynth's own loader, and gives way to it for any other name.
void addSubsetLoader(fluid_synth_t* synth, fluid_settings_t* settings);

} // namespace zorrimo::fluid
