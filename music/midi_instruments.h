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

// The instruments a standard MIDI file sounds notes with: each channel's preset at every note-on,
// as its last program change chose it (from the bank controller 0 had selected then; the
// percussion channel always from the drum bank), and at every note-off that lets a channel playing
// mono sound a held note again. A file that breaks off or is no MIDI gives what was found before
// the break.
std::set<Instrument> instrumentsPlayed(std::span<const char> midi);

} // namespace zorrimo
