#pragma once

#include <compare>
#include <set>
#include <span>

namespace zorrimo {

// A soundfont preset as MIDI selects it: the bank and the program.
struct Instrument {
    int bank = 0;
    int program = 0;
    auto operator<=>(const Instrument&) const = default;
};

// General MIDI's percussion channel (channel 10) plays the drum kits, which soundfonts keep in
// this bank.
constexpr int kDrumBank = 128;

// The presets a MIDI file sounds notes with in its first ten minutes, as the game's synth chooses
// them: FluidSynth's player plays the file once, faster than real time, into a synth set up as the
// game's whose soundfont has every preset and sounds none, but writes down the preset of each note.
// Empty when FluidSynth's player plays no note of it (no MIDI, broken, no notes).
std::set<Instrument> instrumentsPlayed(std::span<const char> midi);

} // namespace zorrimo
