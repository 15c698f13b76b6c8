#include "midi_instruments.h"
#include "sound_test_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace zorrimo::test {
namespace {

using Events = std::vector<std::pair<int, std::vector<unsigned char>>>;

// A format-1 file: each track as midiFile() would write it, under one header.
std::vector<char> multiTrackFile(const std::vector<Events>& tracks)
{
    std::vector<char> file = midiFile(tracks.front(), 0);
    file[9] = 1;                                 // format 1
    file[11] = static_cast<char>(tracks.size()); // number of tracks
    for (std::size_t t = 1; t < tracks.size(); ++t) {
        const std::vector<char> single = midiFile(tracks[t], 0);
        file.insert(file.end(), single.begin() + 14, single.end());
    }
    return file;
}

TEST(InstrumentsPlayed, FollowsProgramsBanksAndThePercussionChannel)
{
    struct Case {
        const char* what;
        Events events;
        std::set<Instrument> expected;
    };
    const Case cases[] = {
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
        {"meta and system exclusive events are stepped over",
         {{0, {0xFF, 0x51, 3, 0x07, 0xA1, 0x20}},
          {0, {0xF0, 4, 0x7E, 0x7F, 0x09, 0xF7}},
          {0, {0xC1, 32}},
          {0, {0xFF, 0x01, 2, 'h', 'i'}},
          {0, {0x91, 40, 100}}},
         {{0, 32}}},
        {"running status carries over a meta event",
         {{0, {0xC4, 40}}, {0, {0x94, 60, 0}}, {0, {0xFF, 0x06, 1, 'x'}}, {10, {60, 100}}},
         {{0, 40}}},
        {"programs without notes sound nothing", {{0, {0xC0, 1}}, {0, {0xC1, 2}}, {0, {0xD0, 64}}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(instrumentsPlayed(midiFile(c.events, 10)), c.expected);
    }
}

TEST(InstrumentsPlayed, TakesTheTracksInTimeOrder)
{
    // The note in the first track comes after the program change in the second.
    const std::vector<char> file = multiTrackFile({{{100, {0x90, 60, 100}}}, {{0, {0xC0, 40}}}});
    EXPECT_EQ(instrumentsPlayed(file), (std::set<Instrument>{{0, 40}}));
}

TEST(InstrumentsPlayed, GivesWhatCameBeforeABreak)
{
    const std::vector<char> file =
        midiFile({{0, {0xC0, 7}}, {0, {0x90, 60, 100}}, {0, {0xC0, 8}}, {0, {0x90, 62, 100}}}, 0);
    // Header, track header, three whole events, and the second note cut after its status byte.
    const std::vector<char> cut(file.begin(), file.begin() + 14 + 8 + 3 + 4 + 3 + 2);
    EXPECT_EQ(instrumentsPlayed(cut), (std::set<Instrument>{{0, 7}}));
    EXPECT_TRUE(instrumentsPlayed(std::vector<char>{'n', 'o', ' ', 'm', 'i', 'd', 'i'}).empty());
    EXPECT_TRUE(instrumentsPlayed(std::vector<char>{}).empty());
    // A delta time that never ends.
    std::vector<char> endless = midiFile({}, 0);
    endless.insert(endless.end() - 4, {char(0x80), char(0x80), char(0x80), char(0x80), char(0x80)});
    EXPECT_TRUE(instrumentsPlayed(endless).empty());
}

TEST(InstrumentsPlayed, TheGamesTuneHasSevenInstruments)
{
    std::ifstream in(ZORRIMO_ASSETS_DIR "/Geluid/daysof49.mid", std::ios::binary);
    const std::vector<char> tune{std::istreambuf_iterator<char>(in), {}};
    // Flute, piano, bass, accordion, clarinet, xylophone, and the drums.
    EXPECT_EQ(instrumentsPlayed(tune),
              (std::set<Instrument>{{0, 73}, {0, 0}, {0, 32}, {0, 21}, {0, 71}, {0, 13}, {kDrumBank, 0}}));
}

} // namespace
} // namespace zorrimo::test
