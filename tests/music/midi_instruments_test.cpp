#include "midi_cases.h"
#include "midi_instruments.h"
#include "sound_test_support.h"

#include <fluidsynth.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace zorrimo::test {
namespace {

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

bool fluidSynthBefore24()
{
    int major = 0, minor = 0, micro = 0;
    fluid_version(&major, &minor, &micro);
    return major < 2 || (major == 2 && minor < 4);
}

// What FluidSynth's player sounds is what the cut soundfont must hold, in whichever way the
// FluidSynth it runs on reads the file.
TEST(InstrumentsPlayed, FollowsProgramsBanksAndThePercussionChannel)
{
    for (const MidiCase& c : kMidiCases) {
        SCOPED_TRACE(c.what);
        const bool readOtherwise = c.expectedBeforeFluidSynth24 && fluidSynthBefore24();
        EXPECT_EQ(instrumentsPlayed(midiFile(c.events, 10)),
                  readOtherwise ? *c.expectedBeforeFluidSynth24 : c.expected);
    }
}

TEST(InstrumentsPlayed, TakesTheTracksInTimeOrder)
{
    // The note in the first track comes after the program change in the second.
    const std::vector<char> file = multiTrackFile({{{100, {0x90, 60, 100}}}, {{0, {0xC0, 40}}}});
    EXPECT_EQ(instrumentsPlayed(file), (std::set<Instrument>{{0, 40}}));
}

// FluidSynth's player plays no note of these, and the game's player then has nothing to play.
TEST(InstrumentsPlayed, NoneForAFileThatFluidSynthDoesNotPlay)
{
    const std::vector<char> file =
        midiFile({{0, {0xC0, 7}}, {0, {0x90, 60, 100}}, {0, {0xC0, 8}}, {0, {0x90, 62, 100}}}, 0);
    // Header, track header, three whole events, and the second note cut after its status byte.
    const std::vector<char> cut(file.begin(), file.begin() + 14 + 8 + 3 + 4 + 3 + 2);
    EXPECT_EQ(instrumentsPlayed(file), (std::set<Instrument>{{0, 7}, {0, 8}})) << "whole, it plays";
    EXPECT_TRUE(instrumentsPlayed(cut).empty());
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
