#include "fluid_synth.h"
#include "sound_test_support.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

namespace zorrimo::test {
namespace {

// The game's tune rendered without a sound card, with the player's own settings, through two full
// passes. Its soundfont, a copy of the system's, is deleted once the tune is loaded: playing must
// never read it again.
class RenderedTune : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const std::string path = ZORRIMO_ASSETS_DIR "/Geluid/daysof49.mid";
        std::ifstream in(path, std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
        ASSERT_GT(bytes.size(), 14u);
        division_ = (static_cast<unsigned char>(bytes[12]) << 8) | static_cast<unsigned char>(bytes[13]);

        const QTemporaryDir folder;
        const std::string soundFont = folder.filePath("gm.sf2").toStdString();
        const auto system =
            std::find_if(fluid::gmSoundFonts().begin(), fluid::gmSoundFonts().end(),
                         [](const std::string& font) { return std::filesystem::exists(font); });
        ASSERT_NE(system, fluid::gmSoundFonts().end()) << "timgm6mb-soundfont is missing";
        ASSERT_TRUE(std::filesystem::copy_file(*system, soundFont));
        const std::unique_ptr<fluid::Tune> tune = fluid::loadTune(path, {soundFont});
        ASSERT_TRUE(tune);
        ASSERT_TRUE(std::filesystem::remove(soundFont));

        constexpr int kBlock = 512;
        std::array<float, kBlock> left{};
        std::array<float, kBlock> right{};
        std::array<fluid_voice_t*, 128> voices{};
        int lastTick = 0;
        while (startsOver_ == 0 || power_.size() < 2 * startsOver_ + kSampleRate) {
            ASSERT_LT(power_.size(), std::size_t(600) * kSampleRate) << "the tune never starts over";
            tune->renderer->render(kBlock, left.data(), right.data(), 1);
            for (int i = 0; i < kBlock; ++i) {
                power_.push_back((left[i] * left[i] + right[i] * right[i]) / 2);
                peak_ = std::max({peak_, std::fabs(left[i]), std::fabs(right[i])});
            }
            const int tick = fluid_player_get_current_tick(tune->player.get());
            if (tick < lastTick && startsOver_ == 0)
                startsOver_ = power_.size() - kBlock;
            lastTick = tick;

            fluid_synth_get_voicelist(tune->synth.get(), voices.data(), static_cast<int>(voices.size()), -1);
            for (fluid_voice_t* voice : voices) {
                if (voice == nullptr)
                    break;
                if (fluid_voice_is_playing(voice))
                    channels_.insert(fluid_voice_get_channel(voice));
            }
        }
        totalTicks_ = fluid_player_get_total_ticks(tune->player.get());
        tempo_ = fluid_player_get_midi_tempo(tune->player.get());
    }

    static double loudness(std::size_t from, std::size_t to)
    {
        double sum = 0;
        for (std::size_t i = from; i < to; ++i)
            sum += power_[i];
        return std::sqrt(sum / double(to - from));
    }

    static inline std::vector<float> power_;
    static inline float peak_ = 0;
    static inline std::size_t startsOver_ = 0;
    static inline std::set<int> channels_;
    static inline int totalTicks_ = 0;
    static inline int tempo_ = 0;
    static inline int division_ = 0;
};

TEST_F(RenderedTune, LastsOverAMinuteAsTheFileSays)
{
    const double pass = double(startsOver_) / kSampleRate;
    const double fromFile = double(totalTicks_) / division_ * tempo_ / 1e6;
    EXPECT_GE(pass, 60.0);
    EXPECT_NEAR(pass, fromFile, 0.05);
}

TEST_F(RenderedTune, IsHeardThroughoutWithoutClipping)
{
    EXPECT_GT(loudness(0, startsOver_), 0.03);
    EXPECT_LT(peak_, 1.0f);
    const std::size_t window = 2 * kSampleRate;
    for (std::size_t at = 0; at + window <= startsOver_; at += window)
        EXPECT_GT(loudness(at, at + window), 0.01) << "quiet at " << at / kSampleRate << " s";
}

// The quietest moments inside the tune stay above 0.002; a tenth of a second after the last note
// the level is already below 0.001.
TEST_F(RenderedTune, StartsOverWithoutAGap)
{
    const std::size_t window = kSampleRate / 10;
    for (std::size_t at = startsOver_ - kSampleRate; at + window <= startsOver_ + kSampleRate; at += window)
        EXPECT_GT(loudness(at, at + window), 0.001)
            << (double(at) - double(startsOver_)) / kSampleRate << " s from the seam";
}

// Every instrument still sounds in the second pass, where the tune chooses them all again: had
// their samples been dropped and read again then, from the soundfont that is gone, they would be
// silent.
TEST_F(RenderedTune, PlaysItsSecondPassAsItsFirstWithoutItsSoundFontFile)
{
    const std::size_t window = 2 * kSampleRate;
    for (std::size_t at = kSampleRate; at + window <= startsOver_; at += window) {
        const double first = loudness(at, at + window);
        EXPECT_NEAR(loudness(startsOver_ + at, startsOver_ + at + window), first, first * 0.1)
            << at / kSampleRate << " s into the pass";
    }
}

TEST_F(RenderedTune, SoundsOnSeveralChannelsDrumsAmongThem)
{
    EXPECT_GE(channels_.size(), 5u);
    EXPECT_TRUE(channels_.count(9)) << "no drums";
}

} // namespace
} // namespace zorrimo::test
