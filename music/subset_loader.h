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

// The file callbacks the loader gives FluidSynth: they read a name made by subsetName() as the
// cut-down soundfont. Opening gives null for any other name and for a soundfont that cannot be cut.
void* openSubset(const char* name);
int readSubset(void* buffer, fluid_long_long_t count, void* handle);
int seekSubset(void* handle, fluid_long_long_t offset, int origin);
fluid_long_long_t tellSubset(void* handle);
int closeSubset(void* handle);

// Adds to `synth` a soundfont loader that reads names made by subsetName() as the cut-down
// soundfont. It is tried before FluidSynth's own loader, and gives way to it for any other name.
void addSubsetLoader(fluid_synth_t* synth, fluid_settings_t* settings);

} // namespace zorrimo::fluid
