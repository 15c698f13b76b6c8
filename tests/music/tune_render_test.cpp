#include "fluid_synth.h"
#include "sound_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <set>

namespace zorrimo::test {
namespace {

// The game's tune rendered without a sound card, with the player's own settings and soundfont,
// through one full pass and on past the point where it starts over.
class RenderedTune : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        std::ifstream in(ZORRIMO_ASSETS_DIR "/Geluid/daysof49.mid", std::ios::binary);
        const std::vector<char> tune{std::istreambuf_iterator<char>(in), {}};
        ASSERT_GT(tune.size(), 14u);
        division_ = (static_cast<unsigned char>(tune[12]) << 8) | static_cast<unsigned char>(tune[13]);

        fluid::Settings settings = fluid::newTuneSettings();
        fluid::Synth synth = fluid::newTuneSynth(settings.get(), fluid::gmSoundFonts(), tune);
        ASSERT_TRUE(synth) << "timgm6mb-soundfont is missing";
        fluid::Player player(new_fluid_player(synth.get()));
        ASSERT_EQ(fluid_player_add_mem(player.get(), tune.data(), tune.size()), FLUID_OK);
        fluid_player_set_loop(player.get(), -1);
        fluid_player_play(player.get());

        constexpr int kBlock = 512;
        std::array<float, kBlock> left{};
        std::array<float, kBlock> right{};
        std::array<fluid_voice_t*, 128> voices{};
        int lastTick = 0;
        while (startsOver_ == 0 || power_.size() < startsOver_ + kSampleRate) {
            ASSERT_LT(power_.size(), std::size_t(300) * kSampleRate) << "the tune never starts over";
            fluid_synth_write_float(synth.get(), kBlock, left.data(), 0, 1, right.data(), 0, 1);
            for (int i = 0; i < kBlock; ++i) {
                power_.push_back((left[i] * left[i] + right[i] * right[i]) / 2);
                peak_ = std::max({peak_, std::fabs(left[i]), std::fabs(right[i])});
            }
            const int tick = fluid_player_get_current_tick(player.get());
            if (tick < lastTick && startsOver_ == 0)
                startsOver_ = power_.size() - kBlock;
            lastTick = tick;

            fluid_synth_get_voicelist(synth.get(), voices.data(), static_cast<int>(voices.size()), -1);
            for (fluid_voice_t* voice : voices) {
                if (voice == nullptr)
                    break;
                if (fluid_voice_is_playing(voice))
                    channels_.insert(fluid_voice_get_channel(voice));
            }
        }
        totalTicks_ = fluid_player_get_total_ticks(player.get());
        tempo_ = fluid_player_get_midi_tempo(player.get());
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

TEST_F(RenderedTune, SoundsOnSeveralChannelsDrumsAmongThem)
{
    EXPECT_GE(channels_.size(), 5u);
    EXPECT_TRUE(channels_.count(9)) << "no drums";
}

} // namespace
} // namespace zorrimo::test
