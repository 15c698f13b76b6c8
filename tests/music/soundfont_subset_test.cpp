#include "fluid_synth.h"
#include "sound_test_support.h"
#include "soundfont_builder.h"
#include "soundfont_subset.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <array>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace zorrimo::test {
namespace {

class SoundFontFile : public ::testing::Test {
protected:
    std::string write(const std::string& bytes)
    {
        const std::string path = dir_.filePath("font" + QString::number(files_++) + ".sf2").toStdString();
        std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
        return path;
    }

    static std::string readAll(SoundFontSubset& subset)
    {
        std::string bytes(std::size_t(subset.size()), '\0');
        EXPECT_TRUE(subset.read(0, bytes));
        return bytes;
    }

private:
    QTemporaryDir dir_;
    int files_ = 0;
};

TEST_F(SoundFontFile, KeepsThePresetsAskedForAndTheirInstrumentsRenumbered)
{
    const std::string whole = testSoundFont();
    const auto subset = SoundFontSubset::open(write(whole), {{0, 48}});
    ASSERT_TRUE(subset);

    // The file it reads as: Strings alone, its instruments numbered in the order it uses them, and
    // the samples and their headers untouched at the same place.
    const std::vector<Preset> stringsOnly = {presets(0, 1)[1]};
    const std::string expected = soundFont(stringsOnly, {kStrB, kStrA});
    EXPECT_EQ(readAll(*subset), expected);
}

TEST_F(SoundFontFile, SharedInstrumentsAreKeptOnce)
{
    const auto subset = SoundFontSubset::open(write(testSoundFont()), {{0, 0}, {0, 48}, {128, 0}, {5, 5}});
    ASSERT_TRUE(subset);
    std::vector<Preset> expected = presets(1, 2);
    expected[2].zones[0].generators[0].second = 1;
    EXPECT_EQ(readAll(*subset), soundFont(expected, {kPianoI, kStrB, kStrA}));
}

TEST_F(SoundFontFile, ReadsAcrossItsPartsAndNotPastItsEnd)
{
    const auto subset = SoundFontSubset::open(write(testSoundFont()), {{128, 0}});
    ASSERT_TRUE(subset);
    const std::string all = readAll(*subset);
    const std::size_t tables = all.find("LIST", all.find("sdta"));
    for (const std::size_t from : {std::size_t(0), std::size_t(9), tables - 3, all.size() - 5}) {
        SCOPED_TRACE(from);
        std::string part(5, '\0');
        EXPECT_TRUE(subset->read(std::int64_t(from), part));
        EXPECT_EQ(part, all.substr(from, 5));
    }
    std::string beyond(6, '\0');
    EXPECT_FALSE(subset->read(std::int64_t(all.size() - 5), beyond));
    EXPECT_FALSE(subset->read(-1, beyond));
}

TEST_F(SoundFontFile, RefusesWhatItCannotCut)
{
    for (const RefusedSoundFont& c : refusedSoundFonts()) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(SoundFontSubset::open(write(c.bytes), c.asked));
    }
    EXPECT_FALSE(SoundFontSubset::open("/nonexistent/font.sf2", {{0, 0}}));
}

std::vector<char> gameTune()
{
    std::ifstream in(ZORRIMO_ASSETS_DIR "/Geluid/daysof49.mid", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

int presetCount(fluid_synth_t* synth)
{
    fluid_sfont_t* font = fluid_synth_get_sfont(synth, 0);
    int count = 0;
    fluid_sfont_iteration_start(font);
    while (fluid_sfont_iteration_next(font))
        ++count;
    return count;
}

// The first seconds of the tune as the synth renders them.
std::vector<float> render(fluid_synth_t* synth, const std::vector<char>& tune, int seconds)
{
    fluid::Player player(new_fluid_player(synth));
    EXPECT_EQ(fluid_player_add_mem(player.get(), tune.data(), tune.size()), FLUID_OK);
    fluid_player_play(player.get());
    constexpr int kBlock = 1024;
    std::vector<float> out(std::size_t(seconds) * 44 * kBlock * 2);
    for (std::size_t at = 0; at < out.size(); at += 2 * kBlock)
        fluid_synth_write_float(synth, kBlock, out.data() + at, 0, 1, out.data() + at + kBlock, 0, 1);
    return out;
}

TEST(TuneSoundFont, HasOnlyTheTunesInstrumentsAndSoundsTheSameAsTheWholeOne)
{
    const std::vector<char> tune = gameTune();
    fluid::Settings settings = fluid::newTuneSettings();
    fluid::Synth cut = fluid::newTuneSynth(settings.get(), fluid::gmSoundFonts(), tune);
    ASSERT_TRUE(cut) << "timgm6mb-soundfont is missing";
    EXPECT_EQ(presetCount(cut.get()), 7);

    fluid::Synth whole(new_fluid_synth(settings.get()));
    ASSERT_TRUE(fluid::loadSoundFont(whole.get(), fluid::gmSoundFonts(), {}));
    fluid_synth_set_interp_method(whole.get(), -1, FLUID_INTERP_LINEAR);
    EXPECT_GT(presetCount(whole.get()), 100);

    const std::vector<float> fromCut = render(cut.get(), tune, 8);
    const std::vector<float> fromWhole = render(whole.get(), tune, 8);
    EXPECT_GT(*std::max_element(fromWhole.begin(), fromWhole.end()), 0.05f) << "the tune sounds";
    EXPECT_EQ(fromCut, fromWhole);
}

TEST(TuneSoundFont, IsTheWholeOneWhenTheTunesInstrumentsAreNotInIt)
{
    // A tune on bank 5, which the General MIDI soundfont does not have.
    const std::vector<char> tune = midiFile({{0, {0xB0, 0, 5}}, {0, {0xC0, 3}}, {0, {0x90, 60, 100}}}, 480);
    fluid::Settings settings = fluid::newTuneSettings();
    fluid::Synth synth = fluid::newTuneSynth(settings.get(), fluid::gmSoundFonts(), tune);
    ASSERT_TRUE(synth);
    EXPECT_GT(presetCount(synth.get()), 100);
}

} // namespace
} // namespace zorrimo::test
