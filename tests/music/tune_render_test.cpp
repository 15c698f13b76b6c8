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

constexpr int kBlock = 512;

const std::string kTunePath = ZORRIMO_ASSETS_DIR "/Geluid/daysof49.mid";

// The power of each frame, (left² + right²) / 2, as the tune renders `blocks` blocks.
std::vector<float> renderPower(fluid::Tune& tune, std::size_t blocks)
{
    std::vector<float> power;
    std::array<float, kBlock> left{};
    std::array<float, kBlock> right{};
    for (std::size_t b = 0; b < blocks; ++b) {
        tune.renderer->render(kBlock, left.data(), right.data(), 1);
        for (int i = 0; i < kBlock; ++i)
            power.push_back((left[i] * left[i] + right[i] * right[i]) / 2);
    }
    return power;
}

// The game's tune rendered without a sound card, as the game's player loads it, through one full
// pass and on past the point where it starts over.
class RenderedTune : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        std::ifstream in(kTunePath, std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
        ASSERT_GT(bytes.size(), 14u);
        division_ = (static_cast<unsigned char>(bytes[12]) << 8) | static_cast<unsigned char>(bytes[13]);

        const std::unique_ptr<fluid::Tune> tune = fluid::loadTune(kTunePath, fluid::gmSoundFonts());
        ASSERT_TRUE(tune) << "timgm6mb-soundfont is missing";
        std::array<fluid_voice_t*, 128> voices{};
        int lastTick = 0;
        while (startsOver_ == 0 || power_.size() < startsOver_ + kSampleRate) {
            ASSERT_LT(power_.size(), std::size_t(300) * kSampleRate) << "the tune never starts over";
            const std::vector<float> block = renderPower(*tune, 1);
            power_.insert(power_.end(), block.begin(), block.end());
            for (const float p : block)
                peak_ = std::max(peak_, std::sqrt(2 * p));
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

// Once loaded, the tune never reads its soundfont again: from a copy of the soundfont that is
// deleted as soon as the tune is loaded, it renders the same, through its first pass and across
// the point where it chooses its instruments again. (Without its presets pinned, FluidSynth reads
// the soundfont as the tune chooses them, on the audio thread, and crashes on the missing file.)
TEST_F(RenderedTune, SoundsTheSameWithItsSoundFontFileGone)
{
    const QTemporaryDir folder;
    const std::string copy = folder.filePath("gm.sf2").toStdString();
    const auto system = std::find_if(fluid::gmSoundFonts().begin(), fluid::gmSoundFonts().end(),
                                     [](const std::string& font) { return std::filesystem::exists(font); });
    ASSERT_NE(system, fluid::gmSoundFonts().end());
    ASSERT_TRUE(std::filesystem::copy_file(*system, copy));
    const std::unique_ptr<fluid::Tune> tune = fluid::loadTune(kTunePath, {copy});
    ASSERT_TRUE(tune);
    ASSERT_TRUE(std::filesystem::remove(copy));

    const std::vector<float> power = renderPower(*tune, power_.size() / kBlock);
    const auto differs = std::mismatch(power.begin(), power.end(), power_.begin());
    EXPECT_EQ(differs.first, power.end())
        << "first differs " << double(differs.first - power.begin()) / kSampleRate << " s into the tune";
}

TEST_F(RenderedTune, SoundsOnSeveralChannelsDrumsAmongThem)
{
    EXPECT_GE(channels_.size(), 5u);
    EXPECT_TRUE(channels_.count(9)) << "no drums";
}

} // namespace
} // namespace zorrimo::test
