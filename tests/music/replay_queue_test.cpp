#include <gtest/gtest.h>

#include <vector>

#include "replay_queue.h"

namespace zorrimo::audio {
namespace {

// Interleaved stereo frames numbered from `first`: frame f is {f, -f}.
std::vector<float> framesFrom(int first, int count)
{
    std::vector<float> samples;
    for (int f = first; f < first + count; ++f)
        samples.insert(samples.end(), {float(f), -float(f)});
    return samples;
}

// Takes everything in pieces of `piece` frames (the last may be short) and gives it back joined.
std::vector<float> takeAll(ReplayQueue& queue, std::size_t piece)
{
    std::vector<float> all;
    for (;;) {
        std::vector<float> buffer(piece * 2, 99.0f);
        const std::size_t taken = queue.take(buffer);
        if (taken == 0)
            return all;
        EXPECT_LE(taken, piece);
        for (std::size_t i = taken * 2; i < buffer.size(); ++i)
            EXPECT_EQ(buffer[i], 99.0f) << "written past the frames taken";
        all.insert(all.end(), buffer.begin(), buffer.begin() + std::ptrdiff_t(taken * 2));
    }
}

TEST(ReplayQueue, PlaysWhatAFadeKeptOnceTheTuneGoesOn)
{
    for (std::size_t piece : {1u, 3u, 7u, 100u}) {
        SCOPED_TRACE(piece);
        ReplayQueue queue;
        EXPECT_EQ(queue.frames(), 0u);
        queue.keep(framesFrom(0, 10));
        EXPECT_EQ(queue.frames(), 0u) << "kept frames wait for the tune to go on";
        queue.resume();
        EXPECT_EQ(queue.frames(), 10u);
        EXPECT_EQ(takeAll(queue, piece), framesFrom(0, 10));
        EXPECT_EQ(queue.frames(), 0u);
        queue.resume();
        EXPECT_EQ(queue.frames(), 0u) << "a kept fade plays once";
    }
}

TEST(ReplayQueue, AForgottenFadeIsNotPlayed)
{
    ReplayQueue queue;
    queue.keep(framesFrom(0, 10));
    queue.forget();
    queue.resume();
    EXPECT_EQ(queue.frames(), 0u);
    std::vector<float> buffer(8, 5.0f);
    EXPECT_EQ(queue.take(buffer), 0u);
    EXPECT_EQ(buffer, std::vector<float>(8, 5.0f));
}

// A stop before the earlier replay was played to its end: the newly faded frames come first, then
// the rest of the earlier replay, which the synth had not rendered past.
TEST(ReplayQueue, ANewFadeComesBeforeTheRestOfTheLastReplay)
{
    ReplayQueue queue;
    queue.keep(framesFrom(0, 10));
    queue.resume();
    std::vector<float> buffer(4 * 2);
    ASSERT_EQ(queue.take(buffer), 4u);
    EXPECT_EQ(buffer, framesFrom(0, 4));

    queue.keep(framesFrom(100, 3));
    EXPECT_EQ(queue.frames(), 6u) << "the rest plays on until the tune goes on after the fade";
    queue.resume();
    std::vector<float> expected = framesFrom(100, 3);
    const std::vector<float> rest = framesFrom(4, 6);
    expected.insert(expected.end(), rest.begin(), rest.end());
    EXPECT_EQ(takeAll(queue, 5), expected);
}

TEST(ReplayQueue, TakesWholeFramesOnly)
{
    ReplayQueue queue;
    queue.keep(framesFrom(0, 3));
    queue.resume();
    std::vector<float> odd(5, 99.0f);
    EXPECT_EQ(queue.take(odd), 2u);
    EXPECT_EQ(odd[4], 99.0f);
    EXPECT_EQ(queue.frames(), 1u);
}

} // namespace
} // namespace zorrimo::audio
