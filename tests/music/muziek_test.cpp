#include "fake_media_player.h"
#include "muziek.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace zorrimo::test {
namespace {

using Calls = std::vector<std::string>;

TEST(WisselMuziek, ActsOnTheStateReadAtThatMoment)
{
    struct Case {
        const char* what;
        std::deque<int> reads;
        Calls expected;
    };
    const Case cases[] = {
        {"playing: stops", {MediaPlayer::kPlaying}, {"playState", "stop"}},
        {"stopped: plays",
         {MediaPlayer::kStopped, MediaPlayer::kStopped},
         {"playState", "playState", "play"}},
        {"another state: nothing", {3, 3}, {"playState", "playState"}},
        {"nothing to play: nothing",
         {MediaPlayer::kUnavailable, MediaPlayer::kUnavailable},
         {"playState", "playState"}},
        // The second read decides, not the first.
        {"stopped by the second read: plays", {3, MediaPlayer::kStopped}, {"playState", "playState", "play"}},
        {"another state by the second read: nothing", {MediaPlayer::kStopped, 3}, {"playState", "playState"}},
    };
    for (const Case& c : cases) {
        FakeMediaPlayer player;
        player.nextReads = c.reads;
        WisselMuziek(player);
        EXPECT_EQ(player.calls, c.expected) << c.what;
        EXPECT_TRUE(player.nextReads.empty()) << c.what;
    }
}

TEST(WisselMuziek, TwoTogglesFromPlayingStopThenPlay)
{
    FakeMediaPlayer player;
    player.state = MediaPlayer::kPlaying;
    WisselMuziek(player);
    EXPECT_EQ(player.state, MediaPlayer::kStopped);
    WisselMuziek(player);
    EXPECT_EQ(player.state, MediaPlayer::kPlaying);
    EXPECT_EQ(player.actions(), (Calls{"stop", "play"}));
}

// The game screen's load: StartMuziek, then WisselMuziek twice.
TEST(StartSequence, WhatTheThreeCallsLeavePlaying)
{
    struct Case {
        const char* what;
        std::vector<int> stateAfterPlay;
        Calls expected;
        int finalState;
    };
    const Case cases[] = {
        {"playing after the start: stop, play again",
         {MediaPlayer::kPlaying},
         {"setFileName", "play", "stop", "play"},
         MediaPlayer::kPlaying},
        {"another state after the start: left as started", {3}, {"setFileName", "play"}, 3},
        {"no sound: left alone",
         {MediaPlayer::kUnavailable},
         {"setFileName", "play"},
         MediaPlayer::kUnavailable},
        {"stopped after the start: play, then stop again",
         {MediaPlayer::kStopped, MediaPlayer::kPlaying},
         {"setFileName", "play", "play", "stop"},
         MediaPlayer::kStopped},
    };
    for (const Case& c : cases) {
        FakeMediaPlayer player;
        player.stateAfterPlay = c.stateAfterPlay;
        StartMuziek(player);
        WisselMuziek(player);
        WisselMuziek(player);
        EXPECT_EQ(player.actions(), c.expected) << c.what;
        EXPECT_EQ(player.state, c.finalState) << c.what;
    }
}

class CurrentFolder : public ::testing::Test {
protected:
    void TearDown() override { QDir::setCurrent(saved_); }

private:
    QString saved_ = QDir::currentPath();
};

TEST_F(CurrentFolder, StartMuziekLooksUnderTheCurrentFolderEachTime)
{
    QTemporaryDir first;
    QTemporaryDir second;
    ASSERT_TRUE(first.isValid() && second.isValid());

    for (const QTemporaryDir* folder : {&first, &second}) {
        ASSERT_TRUE(QDir::setCurrent(folder->path()));
        FakeMediaPlayer player;
        StartMuziek(player);
        EXPECT_EQ(player.fileName,
                  (QDir(folder->path()).canonicalPath() + "/Geluid/daysof49.mid").toStdString());
        EXPECT_EQ(player.actions(), (Calls{"setFileName", "play"}));
    }
}

TEST_F(CurrentFolder, AtTheRootThePathHasTwoSeparatorsInARow)
{
    ASSERT_TRUE(QDir::setCurrent("/"));
    FakeMediaPlayer player;
    StartMuziek(player);
    EXPECT_EQ(player.fileName, "//Geluid/daysof49.mid");
}

} // namespace
} // namespace zorrimo::test
