#include "fluid_synth.h"
#include "sound_test_support.h"
#include "tune_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <optional>
#include <vector>

namespace zorrimo::test {
namespace {

// Where the synth's count of frames wraps: 27 hours at 44.1 kHz.
constexpr std::uint64_t kWrap = std::uint64_t(1) << 32;
constexpr std::uint64_t kBlock = 64;
// The player's clock runs in whole milliseconds and moves once a block of 1.5 ms.
constexpr double kTolerance = 0.005 * kSampleRate;

// The game's tune played by FluidSynth's player, looping, through the tune's renderer, for longer
// than the synth can count. Only the timing is looked at: the synth has no soundfont and no reverb,
// so the 27 hours render in a few seconds instead of several minutes. Around the wrap every
// block is rendered on its own, and the player's tick is recorded with the frame where it moved.
class TuneAcrossTheWrap : public ::testing::Test {
protected:
    struct Moment {
        std::uint64_t frame;
        int tick;
    };

    void SetUp() override
    {
        std::ifstream in(ZORRIMO_ASSETS_DIR "/Geluid/daysof49.mid", std::ios::binary);
        const std::vector<char> tune{std::istreambuf_iterator<char>(in), {}};
        ASSERT_GT(tune.size(), 14u);
        division_ = (static_cast<unsigned char>(tune[12]) << 8) | static_cast<unsigned char>(tune[13]);

        settings_ = fluid::newTuneSettings();
        fluid_settings_setint(settings_.get(), "synth.reverb.active", 0);
        synth_.reset(new_fluid_synth(settings_.get()));
        player_.reset(new_fluid_player(synth_.get()));
        ASSERT_EQ(fluid_player_add_mem(player_.get(), tune.data(), tune.size()), FLUID_OK);
        fluid_player_set_loop(player_.get(), -1);
        fluid_player_set_tick_callback(player_.get(), &onTick, this);
        renderer_.emplace(synth_.get(), player_.get());
    }

    void play() { fluid_player_play(player_.get()); }
    void stop() { fluid_player_stop(player_.get()); }

    // Renders on to `frame`, in long writes, recording nothing.
    void skipTo(std::uint64_t frame)
    {
        recording_ = false;
        while (rendered_ < frame) {
            const std::size_t count = std::min<std::uint64_t>(frame - rendered_, buffer_.size() / 2);
            render(count);
        }
    }

    // Renders on to `frame` a block at a time, recording where the player's tick moves.
    void recordTo(std::uint64_t frame)
    {
        recording_ = true;
        while (rendered_ < frame)
            render(kBlock);
    }

    // The length of a pass through the tune and of one of its ticks, from the first pass.
    void learnTheTune()
    {
        play();
        recordTo(kBlock);
        totalTicks_ = fluid_player_get_total_ticks(player_.get());
        framesPerTick_ = double(fluid_player_get_midi_tempo(player_.get())) / division_ * kSampleRate / 1e6;
        ASSERT_GT(totalTicks_, 0);
        passFrames_ = std::uint64_t(totalTicks_ * framesPerTick_);
        ASSERT_GE(passFrames_, std::uint64_t(60 * kSampleRate));
    }

    // The recorded ticks from `from` on keep the tune's time: within a pass each moment is where its
    // tick falls after the pass's first, a new pass begins only where the last one ended, and the
    // tune still plays at the end.
    void expectInTime(std::uint64_t from)
    {
        std::optional<Moment> passStart;
        std::optional<Moment> last;
        int passes = 0;
        int checked = 0;
        for (const Moment& moment : moments_) {
            if (moment.frame < from)
                continue;
            if (last && moment.tick < last->tick) {
                // The tune starts over: where the pass before it ran out of ticks.
                const double end =
                    double(passStart->frame) + (totalTicks_ - passStart->tick) * framesPerTick_;
                EXPECT_NEAR(double(moment.frame), end, kTolerance + framesPerTick_)
                    << "a pass ended at frame " << moment.frame << ", tick " << last->tick << " of "
                    << totalTicks_ << ", " << (double(moment.frame) - double(kWrap)) / kSampleRate
                    << " s from the wrap";
                passStart = moment;
                ++passes;
            } else if (!passStart) {
                passStart = moment;
            } else {
                const double due =
                    double(passStart->frame) + (moment.tick - passStart->tick) * framesPerTick_;
                if (std::abs(double(moment.frame) - due) > kTolerance + framesPerTick_) {
                    ADD_FAILURE() << "tick " << moment.tick << " came at frame " << moment.frame << ", "
                                  << (double(moment.frame) - due) / kSampleRate << " s from its time, "
                                  << (double(moment.frame) - double(kWrap)) / kSampleRate
                                  << " s from the wrap";
                    return;
                }
            }
            last = moment;
            ++checked;
        }
        EXPECT_GT(checked, 1000);
        EXPECT_GE(passes, 3) << "the tune went through fewer passes than the frames rendered hold";
        ASSERT_TRUE(last);
        EXPECT_GE(last->frame + std::uint64_t(kSampleRate), rendered_) << "the tune stopped";
    }

    std::uint64_t passFrames_ = 0;

private:
    static int onTick(void* self, int tick)
    {
        auto& test = *static_cast<TuneAcrossTheWrap*>(self);
        if (test.recording_)
            test.moments_.push_back({test.rendered_, tick});
        return FLUID_OK;
    }

    void render(std::size_t frames)
    {
        renderer_->render(frames, buffer_.data(), buffer_.data() + 1, 2);
        rendered_ += frames;
    }

    int division_ = 0;
    int totalTicks_ = 0;
    double framesPerTick_ = 0;

    fluid::Settings settings_;
    fluid::Synth synth_;
    fluid::Player player_;
    std::optional<fluid::TuneRenderer> renderer_;

    std::vector<float> buffer_ = std::vector<float>(2 * 65536);
    std::uint64_t rendered_ = 0;
    bool recording_ = false;
    std::vector<Moment> moments_;
};

// The game's player starts its timer with the synth's first frame and never stops it: "Muziek aan /
// uit" only stops the output.
TEST_F(TuneAcrossTheWrap, KeepsTimeWhenTheTimerStartedWithTheSynth)
{
    learnTheTune();
    const std::uint64_t from = (kWrap - passFrames_) / kBlock * kBlock;
    skipTo(from);
    recordTo(kWrap + 3 * passFrames_);
    expectInTime(from);
}

// A player stopped and played again starts its timer from the synth's count at that moment.
TEST_F(TuneAcrossTheWrap, KeepsTimeAfterTheMusicWasTurnedOffAndOn)
{
    learnTheTune();
    skipTo(kWrap / 2);
    stop();
    skipTo(kWrap / 2 + 10 * kSampleRate);
    play();
    const std::uint64_t from = (kWrap - passFrames_) / kBlock * kBlock;
    skipTo(from);
    recordTo(kWrap + 3 * passFrames_);
    expectInTime(from);
}

} // namespace
} // namespace zorrimo::test
