#include "pulse_output.h"
#include "sound_server.h"
#include "sound_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <numbers>
#include <thread>

namespace zorrimo::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Status = PulseOutput::Status;

constexpr double kToneSounding = 0.05;
// The tone's own second difference stays under 0.002; a cut, a jump or a step in level is far above.
constexpr double kClick = 0.01;

// A 441 Hz tone, 100 frames a period and continuous from block to block, whose amplitude rises
// slowly from 0.1 to 0.5 over its first 20 s: its level tells how far into the tone the sound is.
class Tone {
public:
    PulseOutput::Render render()
    {
        return [this](std::span<float> samples) {
            for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
                const double phase = 2 * std::numbers::pi * double(rendered_ % 100) / 100.0;
                samples[i] = samples[i + 1] = float(amplitude(rendered_) * std::sin(phase));
                ++rendered_;
            }
        };
    }
    std::size_t rendered() const { return rendered_; }

    // Seconds into the tone of 400 frames (four whole periods) recorded from `frame` on.
    static double secondsAt(const RecordedAudio& audio, std::size_t frame)
    {
        const double level = audio.loudness(frame, frame + 400);
        return (level * std::numbers::sqrt2 - 0.1) / 0.4 * kSeconds;
    }

private:
    static constexpr double kSeconds = 20.0;
    static double amplitude(std::size_t frame)
    {
        return 0.1 + 0.4 * std::min(1.0, double(frame) / (kSeconds * kSampleRate));
    }

    std::atomic<std::size_t> rendered_ = 0;
};

// The first frame from `from` on, in steps of 400, where `test` holds of the level of the 400
// frames there; waits for the recording.
std::size_t firstWhere(const RecordedAudio& audio, std::size_t from, const std::function<bool(double)>& test)
{
    for (std::size_t frame = from;; frame += 400) {
        if (!audio.waitForFrames(frame + 400))
            return frame;
        if (test(audio.loudness(frame, frame + 400)))
            return frame;
    }
}

// The largest second difference of the left channel: where the sound jumps.
double largestJump(const std::vector<float>& samples)
{
    double largest = 0;
    for (std::size_t i = 4; i < samples.size(); i += 2)
        largest = std::max(largest, std::fabs(double(samples[i]) - 2 * samples[i - 2] + samples[i - 4]));
    return largest;
}

class PulseOutputTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.started()); }

    std::unique_ptr<PulseOutput> makeOutput(const std::string& address)
    {
        auto output = std::make_unique<PulseOutput>(
            44100, tone.render(), [this] { ++refusals; }, address);
        return output;
    }

    // Waits until the recording holds `after` seconds from `mark` on, and gives the level of the
    // last `length` seconds of them.
    double levelAt(const RecordedAudio& audio, std::size_t mark, double after, double length)
    {
        EXPECT_TRUE(audio.waitForFrames(mark + seconds(after)));
        return audio.loudness(mark + seconds(after - length), mark + seconds(after));
    }

    SoundServer server;
    Tone tone;
    std::atomic<int> refusals = 0;
};

// A stop is heard within 300 ms as a fade to silence, and the next play within 300 ms; the tone
// then goes on from where it was silenced: what the server held unplayed is played then. Never a
// click.
TEST_F(PulseOutputTest, StopFadesToSilenceAndPlayResumesWhereItWasWithoutAClick)
{
    const auto recording = server.record();
    const auto output = makeOutput(server.address());
    output->setPlaying(true);
    ASSERT_TRUE(waitUntil([&] { return output->status() == Status::Open; }));
    EXPECT_GT(levelAt(*recording, recording->frames(), 1.3, 1.0), kToneSounding);

    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        const std::size_t stopped = recording->frames();
        output->setPlaying(false);
        EXPECT_LT(levelAt(*recording, stopped, 1.3, 1.0), kSilent) << "silent from 300 ms after the stop";
        const std::size_t rendered = tone.rendered();
        std::this_thread::sleep_for(500ms);
        EXPECT_EQ(tone.rendered(), rendered) << "nothing rendered while stopped";

        const std::size_t played = recording->frames();
        output->setPlaying(true);
        EXPECT_GT(levelAt(*recording, played, 1.3, 1.0), kToneSounding) << "playing from 300 ms on";

        // 100 ms before the fade-out, and 100 ms into the fade-in (after 20 ms of silence and
        // a 50 ms rise): 0.17 s of the tone apart where it goes on as it was.
        const std::size_t silent =
            firstWhere(*recording, stopped, [](double level) { return level < kSilent; });
        const std::size_t sounding =
            firstWhere(*recording, played, [](double level) { return level > kSilent; });
        const double gap = Tone::secondsAt(*recording, sounding + seconds(0.1)) -
                           Tone::secondsAt(*recording, silent - seconds(0.1) - 400);
        EXPECT_NEAR(gap, 0.17, 0.05) << "seconds of the tone between the sound before and after";
    }
    EXPECT_LT(largestJump(recording->samples(0, recording->frames())), kClick);
    EXPECT_EQ(refusals, 0);
}

// Toggles faster than a fade: the stream ends as the last call asks.
TEST_F(PulseOutputTest, QuickTogglesEndAsTheLastOneAsks)
{
    struct Case {
        const char* what;
        std::vector<std::pair<bool, std::chrono::milliseconds>> calls;
    };
    const Case cases[] = {
        {"stop and play at once", {{false, 0ms}, {true, 0ms}}},
        {"play in the middle of the fade", {{false, 60ms}, {true, 0ms}}},
        {"stop, play, stop at once", {{false, 0ms}, {true, 0ms}, {false, 0ms}}},
        {"stop again in the middle of the next fade", {{false, 60ms}, {true, 60ms}, {false, 0ms}}},
    };
    const auto recording = server.record();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto output = makeOutput(server.address());
        output->setPlaying(true);
        ASSERT_TRUE(waitUntil([&] { return output->status() == Status::Open; }));
        ASSERT_GT(levelAt(*recording, recording->frames(), 0.8, 0.3), kToneSounding);
        for (const auto& [playing, pause] : c.calls) {
            output->setPlaying(playing);
            std::this_thread::sleep_for(pause);
        }
        const double level = levelAt(*recording, recording->frames(), 0.8, 0.5);
        if (c.calls.back().first)
            EXPECT_GT(level, kToneSounding);
        else
            EXPECT_LT(level, kSilent);
    }
}

TEST_F(PulseOutputTest, TheStreamLeavesTheServerWithTheOutput)
{
    for (const bool playing : {true, false}) {
        SCOPED_TRACE(playing ? "playing" : "stopped");
        auto output = makeOutput(server.address());
        output->setPlaying(playing);
        ASSERT_TRUE(waitUntil([&] { return output->status() == Status::Open; }));
        EXPECT_EQ(server.streams(), 1);
        output.reset();
        EXPECT_TRUE(waitUntil([&] { return server.streams() == 0; }, 1000ms));
    }
}

TEST_F(PulseOutputTest, WhereNoStreamOpensItSaysSoOnceAndStaysSilent)
{
    struct Case {
        const char* what;
        bool refusedByServer;
        std::function<std::string()> address;
    };
    const Case cases[] = {
        {"no server", false, [] { return std::string("unix:/nonexistent/pulse/native"); }},
        {"a server that refuses the stream", true,
         [this] {
             EXPECT_TRUE(server.removeSink());
             return server.address();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.refusedByServer && !SoundServer::refusesStreamsWithoutSink())
            continue;
        refusals = 0;
        const auto output = makeOutput(c.address());
        output->setPlaying(true);
        EXPECT_TRUE(waitUntil([&] { return output->status() == Status::Refused; }));
        output->setPlaying(false);
        output->setPlaying(true);
        std::this_thread::sleep_for(100ms);
        EXPECT_EQ(refusals, 1);
        EXPECT_EQ(output->status(), Status::Refused);
    }
    EXPECT_EQ(tone.rendered(), 0u);
}

TEST_F(PulseOutputTest, AServerThatGoesAwayLeavesTheOutputSilentAndLost)
{
    const auto output = makeOutput(server.address());
    output->setPlaying(true);
    ASSERT_TRUE(waitUntil([&] { return output->status() == Status::Open && tone.rendered() > 0; }));
    server.kill();
    EXPECT_TRUE(waitUntil([&] { return output->status() == Status::Lost; }));
    const std::size_t rendered = tone.rendered();
    output->setPlaying(false);
    output->setPlaying(true);
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(tone.rendered(), rendered);
    EXPECT_EQ(output->status(), Status::Lost);
    EXPECT_EQ(refusals, 0);
}

// A server that does not answer yet: opening and playing return at once, and the tone comes once
// the server answers.
TEST_F(PulseOutputTest, ASlowServerNeverHoldsTheCaller)
{
    const auto recording = server.record();
    server.freeze();
    const auto before = Clock::now();
    const auto output = makeOutput(server.address());
    output->setPlaying(true);
    output->setPlaying(false);
    output->setPlaying(true);
    const auto took = Clock::now() - before;
    EXPECT_LT(took, 50ms);
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(output->status(), Status::Opening);

    server.thaw();
    EXPECT_TRUE(waitUntil([&] { return output->status() == Status::Open; }));
    EXPECT_GT(levelAt(*recording, recording->frames(), 1.0, 0.5), kToneSounding);
}

} // namespace
} // namespace zorrimo::test
