#include "stereo_audio.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace zorrimo::test {
namespace {

using audio::kChannels;

// Frames whose left and right samples are the frame's number and its negative.
std::vector<float> numbered(std::size_t first, std::size_t count)
{
    std::vector<float> samples;
    for (std::size_t frame = first; frame < first + count; ++frame)
        samples.insert(samples.end(), {float(frame), -float(frame)});
    return samples;
}

std::vector<float> gains(const std::vector<float>& faded, const std::vector<float>& unfaded)
{
    std::vector<float> result;
    for (std::size_t i = 0; i < faded.size(); i += kChannels) {
        EXPECT_FLOAT_EQ(faded[i], -faded[i + 1]) << "both channels alike at frame " << i / kChannels;
        result.push_back(unfaded[i] == 0 ? 1.0f : faded[i] / unfaded[i]);
    }
    return result;
}

TEST(Fades, FadeOutStartsAtFullLevelFallsSmoothlyAndThenIsSilent)
{
    const std::vector<float> unfaded = numbered(1, 300);
    std::vector<float> faded = unfaded;
    audio::fadeOut(faded, 200);
    const std::vector<float> gain = gains(faded, unfaded);

    EXPECT_FLOAT_EQ(gain[0], 1.0f) << "the first frame is the one the server would have played";
    for (std::size_t frame = 1; frame < 200; ++frame)
        EXPECT_LT(gain[frame], gain[frame - 1]) << frame;
    // No step anywhere: at most the slope of the ramp's middle, pi / 2 / 200 a frame.
    for (std::size_t frame = 1; frame < gain.size(); ++frame)
        EXPECT_LT(gain[frame - 1] - gain[frame], 0.008f) << frame;
    EXPECT_LT(gain[199], 0.001f);
    for (std::size_t frame = 200; frame < gain.size(); ++frame)
        EXPECT_EQ(faded[frame * kChannels], 0.0f) << frame;
}

// The stream renders in blocks of any size, so a fade-in goes on across them where it stopped.
TEST(Fades, FadeInRisesFromSilenceAcrossBlocksOfAnySize)
{
    const std::vector<float> unfaded = numbered(1, 350);
    std::vector<float> whole = unfaded;
    audio::fadeIn(whole, 0, 50, 200);

    std::vector<float> inBlocks = unfaded;
    std::size_t offset = 0;
    for (const std::size_t block : {1, 63, 64, 100, 72, 50}) {
        audio::fadeIn(std::span(inBlocks).subspan(offset * kChannels, block * kChannels), offset, 50, 200);
        offset += block;
    }
    EXPECT_EQ(inBlocks, whole);

    const std::vector<float> gain = gains(whole, unfaded);
    for (std::size_t frame = 0; frame <= 50; ++frame)
        EXPECT_EQ(gain[frame], 0.0f) << "silent first, " << frame;
    for (std::size_t frame = 51; frame < 250; ++frame)
        EXPECT_GT(gain[frame], gain[frame - 1]) << frame;
    for (std::size_t frame = 1; frame < gain.size(); ++frame)
        EXPECT_LT(gain[frame] - gain[frame - 1], 0.008f) << "no step, " << frame;
    for (std::size_t frame = 250; frame < gain.size(); ++frame)
        EXPECT_EQ(whole[frame * kChannels], unfaded[frame * kChannels]) << "untouched after the fade";
}

TEST(RecentFrames, KeepsTheLastFramesInOrderUpToItsCapacity)
{
    struct Case {
        const char* what;
        std::vector<std::size_t> blocks;
        std::size_t asked;
        std::vector<float> expected;
    };
    const Case cases[] = {
        {"fewer than it holds", {3, 2}, 4, numbered(2, 4)},
        {"more asked than written", {3}, 10, numbered(1, 3)},
        {"around the end of its ring", {6, 5, 3}, 8, numbered(7, 8)},
        {"one block larger than it all", {25}, 10, numbered(16, 10)},
    };
    for (const Case& c : cases) {
        audio::RecentFrames recent(10);
        std::size_t next = 1;
        for (const std::size_t block : c.blocks) {
            recent.append(numbered(next, block));
            next += block;
        }
        EXPECT_EQ(recent.last(c.asked), c.expected) << c.what;
        EXPECT_EQ(recent.frames(), std::min<std::size_t>(10, next - 1)) << c.what;
    }
}

TEST(RecentFrames, ForgetsWhatWasWrittenBeforeAClear)
{
    audio::RecentFrames recent(10);
    recent.append(numbered(1, 6));
    recent.clear();
    EXPECT_EQ(recent.frames(), 0u);
    EXPECT_TRUE(recent.last(4).empty());
    recent.append(numbered(7, 2));
    EXPECT_EQ(recent.last(4), numbered(7, 2));
}

} // namespace
} // namespace zorrimo::test
