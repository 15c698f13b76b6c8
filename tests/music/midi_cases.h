#pragma once

#include "midi_instruments.h"

#include <optional>
#include <set>
#include <utility>
#include <vector>

// MIDI events and the instruments they play, for the tests of instrumentsPlayed and the seeds of its
// fuzz target. midiFile() writes the events as a file.
namespace zorrimo::test {

// Each event: its delta time in ticks and its bytes.
using Events = std::vector<std::pair<int, std::vector<unsigned char>>>;

struct MidiCase {
    const char* what;
    Events events;
    std::set<Instrument> expected;
    // Where FluidSynth's player before 2.4 reads the file otherwise.
    std::optional<std::set<Instrument>> expectedBeforeFluidSynth24 = std::nullopt;
};
inline const std::vector<MidiCase> kMidiCases = {
    {"no program change: the piano", {{0, {0x90, 60, 100}}}, {{0, 0}}},
    {"the program at the note", {{0, {0xC0, 73}}, {0, {0x90, 60, 100}}, {10, {0xC0, 40}}}, {{0, 73}}},
    {"a program changed between notes",
     {{0, {0xC3, 21}}, {0, {0x93, 60, 100}}, {10, {0xC3, 22}}, {0, {0x93, 62, 100}}},
     {{0, 21}, {0, 22}}},
    {"the percussion channel plays drum kits",
     {{0, {0x99, 36, 100}}, {0, {0xC9, 25}}, {0, {0x99, 38, 90}}},
     {{kDrumBank, 0}, {kDrumBank, 25}}},
    {"a note-on with velocity 0 is a note-off",
     {{0, {0xC0, 5}}, {0, {0x90, 60, 0}}, {0, {0xC0, 6}}, {0, {0x90, 60, 1}}},
     {{0, 6}}},
    {"running status",
     {{0, {0xC2, 10}}, {0, {0x92, 60, 100}}, {10, {60, 0}}, {0, {0xC2, 11}}, {0, {0x92, 64, 90}}},
     {{0, 10}, {0, 11}}},
    {"bank select on a melodic channel, not on the percussion one",
     {{0, {0xB0, 0, 8}}, {0, {0xC0, 5}}, {0, {0x90, 60, 100}}, {0, {0xB9, 0, 8}}, {0, {0x99, 36, 100}}},
     {{8, 5}, {kDrumBank, 0}}},
    // Found by fuzzing against FluidSynth's own player: a bank select after the program change
    // left the notes on the preset chosen before, which the cut soundfont then lacked.
    {"a bank select takes effect at the next program change",
     {{0, {0xB0, 0, 8}}, {0, {0x90, 60, 100}}, {0, {0xC0, 5}}, {0, {0xB0, 0, 9}}, {0, {0x90, 62, 100}}},
     {{0, 0}, {8, 5}}},
    // Found by fuzzing against FluidSynth's own player: a channel playing mono sounds the note
    // still held again when the last one is let go, with the preset chosen since.
    {"mono mode sounds the held note again at a note-off, with the preset of then",
     {{0, {0xB0, 126, 0}}, {0, {0x90, 60, 100}}, {0, {0x90, 62, 100}}, {1, {0xC0, 5}}, {1, {0x80, 62, 0}}},
     {{0, 0}, {0, 5}}},
    {"so does the legato pedal, and a note-on with velocity 0 lets go as a note-off does",
     {{0, {0xB1, 68, 127}}, {0, {0x91, 60, 100}}, {0, {0x91, 62, 100}}, {1, {0xC1, 5}}, {1, {0x91, 62, 0}}},
     {{0, 0}, {0, 5}}},
    {"mono mode on the basic channel takes its value's number of channels",
     {{0, {0xB0, 126, 4}},
      {0, {0x93, 60, 100}},
      {0, {0x93, 62, 100}},
      {1, {0xC3, 5}},
      {1, {0x83, 62, 0}},
      {0, {0x94, 60, 100}},
      {0, {0x94, 62, 100}},
      {1, {0xC4, 6}},
      {1, {0x84, 62, 0}}},
     {{0, 0}, {0, 5}}},
    // After mono mode on the basic channel for two channels, channel 4 is in no group and deaf to
    // its program change; mono mode for all channels takes it in again, with the preset it had.
    {"a channel out of every group ignores program changes",
     {{0, {0xB0, 126, 2}}, {0, {0xC3, 7}}, {1, {0xB0, 126, 0}}, {1, {0x93, 60, 100}}},
     {{0, 0}}},
    {"a channel playing poly sounds nothing at a note-off, nor one with no other note held",
     {{0, {0x90, 60, 100}},
      {0, {0x90, 62, 100}},
      {1, {0xC0, 5}},
      {1, {0x80, 62, 0}},
      {0, {0xB2, 126, 0}},
      {0, {0x92, 60, 100}},
      {0, {0xC2, 6}},
      {1, {0x82, 60, 0}}},
     {{0, 0}}},
    {"meta and system exclusive events are stepped over",
     {{0, {0xFF, 0x51, 3, 0x07, 0xA1, 0x20}},
      {0, {0xF0, 4, 0x7E, 0x7F, 0x09, 0xF7}},
      {0, {0xC1, 32}},
      {0, {0xFF, 0x01, 2, 'h', 'i'}},
      {0, {0x91, 40, 100}}},
     {{0, 32}}},
    // Standard MIDI files end the running status at a meta event. FluidSynth 2.3.1 (Debian 12)
    // does, and takes the data after it for no note; 2.4.4 (Debian 13) and 2.6.1 (testing) keep
    // the running status, as most players do, and sound the note.
    {"data after a meta event, with the running status before it",
     {{0, {0xC4, 40}}, {0, {0x94, 60, 0}}, {0, {0xFF, 0x06, 1, 'x'}}, {10, {60, 100}}},
     {{0, 40}},
     std::set<Instrument>{}},
    {"programs without notes sound nothing", {{0, {0xC0, 1}}, {0, {0xC1, 2}}, {0, {0xD0, 64}}}, {}},
    {"the synth refuses events whose data run past 127",
     {{0, {0xB0, 0, 8}},
      {0, {0xB0, 0, 0xC0}},
      {0, {0xC0, 5}},
      {0, {0xC0, 0x85}},
      {0, {0x90, 0x80, 100}},
      {0, {0x90, 60, 0xFF}},
      {0, {0x90, 60, 100}}},
     {{8, 5}}},
};

} // namespace zorrimo::test
