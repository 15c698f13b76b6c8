#include "fluidsynth_player.h"
#include "muziek.h"
#include "sound_server.h"
#include "sound_test_support.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

namespace zorrimo::test {
namespace {

using namespace std::chrono_literals;

const std::string kTune = ZORRIMO_ASSETS_DIR "/Geluid/daysof49.mid";
// The tune stays above 0.002 over any tenth of a second.
constexpr double kTuneSounding = 0.005;

// The game's player with a private sound server as the desktop's.
class PlayerOnSoundServer : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.started()); }

    FluidSynthPlayer::Options options(const std::string& address) const
    {
        FluidSynthPlayer::Options options;
        options.serverAddress = address;
        return options;
    }

    // The level of the `length` seconds that end `after` seconds past the frame `mark`.
    static double levelAt(const RecordedAudio& audio, std::size_t mark, double after, double length)
    {
        EXPECT_TRUE(audio.waitForFrames(mark + seconds(after)));
        return audio.loudness(mark + seconds(after - length), mark + seconds(after));
    }

    SoundServer server;
};

TEST_F(PlayerOnSoundServer, TheMenuSilencesTheTuneAtOnceAndBringsItBack)
{
    const auto recording = server.record();
    auto player = std::make_unique<FluidSynthPlayer>(options(server.address()));
    player->setFileName(kTune);
    player->play();
    ASSERT_TRUE(waitUntil([&] { return server.streams() == 1; }));
    EXPECT_GT(levelAt(*recording, recording->frames(), 2.0, 1.5), kTuneSounding);

    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        const std::size_t stopped = recording->frames();
        WisselMuziek(*player);
        EXPECT_EQ(player->playState(), MediaPlayer::kStopped);
        EXPECT_LT(levelAt(*recording, stopped, 1.3, 1.0), kSilent) << "silent from 300 ms after the menu";

        const std::size_t played = recording->frames();
        WisselMuziek(*player);
        EXPECT_EQ(player->playState(), MediaPlayer::kPlaying);
        EXPECT_GT(levelAt(*recording, played, 1.3, 1.0), kTuneSounding) << "heard from 300 ms after the menu";
    }
    EXPECT_EQ(server.streams(), 1) << "a stopped stream stays, paused";
    player.reset();
    EXPECT_TRUE(waitUntil([&] { return server.streams() == 0; }, 1000ms))
        << "the stream goes with the player";
}

// The game screen's load runs StartMuziek and two toggles before the stream can be open: the play
// states answer as the toggles need all the same, and the tune comes once the server answers.
TEST_F(PlayerOnSoundServer, TheStartSequenceLeavesTheTunePlayingBeforeTheServerAnswers)
{
    const auto recording = server.record();
    server.freeze();
    FluidSynthPlayer player(options(server.address()));
    player.setFileName(kTune);
    EXPECT_EQ(player.playState(), MediaPlayer::kStopped);
    player.play();
    EXPECT_EQ(player.playState(), MediaPlayer::kPlaying);
    WisselMuziek(player);
    EXPECT_EQ(player.playState(), MediaPlayer::kStopped);
    WisselMuziek(player);
    EXPECT_EQ(player.playState(), MediaPlayer::kPlaying);

    server.thaw();
    EXPECT_GT(levelAt(*recording, recording->frames(), 2.0, 1.0), kTuneSounding);
    EXPECT_EQ(player.playState(), MediaPlayer::kPlaying);
}

TEST_F(PlayerOnSoundServer, AServerThatGoesAwayLeavesThePlayerSilentAndTheMenuAlone)
{
    FluidSynthPlayer player(options(server.address()));
    player.setFileName(kTune);
    player.play();
    ASSERT_TRUE(waitUntil([&] { return server.streams() == 1; }));
    std::this_thread::sleep_for(300ms);
    server.kill();
    EXPECT_TRUE(waitUntil([&] { return player.playState() == MediaPlayer::kUnavailable; }));
    WisselMuziek(player);
    WisselMuziek(player);
    EXPECT_EQ(player.playState(), MediaPlayer::kUnavailable);
}

// Without a sound server the tune goes to FluidSynth's ALSA driver, which renders it through the
// tune's renderer as the stream does. Here ALSA plays to the private server through its pulse plugin,
// so what the driver plays is heard: the tune, silence after the menu, and the tune again.
TEST_F(PlayerOnSoundServer, OnTheAlsaDriverTheMenuSilencesTheTuneAndBringsItBack)
{
    ASSERT_EQ(setenv("PULSE_SERVER", server.address().c_str(), 1), 0);
    const auto recording = server.record();
    FluidSynthPlayer::Options opts;
    opts.soundServer = false;
    opts.alsaDevice = "pulse";
    auto player = std::make_unique<FluidSynthPlayer>(opts);
    player->setFileName(kTune);
    ASSERT_EQ(player->playState(), MediaPlayer::kStopped) << "no ALSA pulse plugin (libasound2-plugins)";
    player->play();
    EXPECT_GT(levelAt(*recording, recording->frames(), 2.0, 1.5), kTuneSounding);

    const std::size_t stopped = recording->frames();
    WisselMuziek(*player);
    EXPECT_EQ(player->playState(), MediaPlayer::kStopped);
    // The released notes and the reverb die away within a second; ALSA adds its own buffer.
    EXPECT_LT(levelAt(*recording, stopped, 2.0, 0.5), 0.0005);

    const std::size_t played = recording->frames();
    WisselMuziek(*player);
    EXPECT_EQ(player->playState(), MediaPlayer::kPlaying);
    EXPECT_GT(levelAt(*recording, played, 2.0, 1.5), kTuneSounding);
    player.reset();
    unsetenv("PULSE_SERVER");
}

// Where no server takes the stream, the tune goes to the next audio driver; where none opens
// either, the player has nothing to play.
TEST_F(PlayerOnSoundServer, WithoutAStreamTheTuneGoesToAnAudioDriverOrNowhere)
{
    QTemporaryDir folder;
    struct Case {
        const char* what;
        bool noSink;
        std::vector<std::string> drivers;
        bool plays;
    };
    const Case cases[] = {
        {"no server, a sound card", false, {"file"}, true},
        {"no server, no sound card", false, {}, false},
        {"a server that refuses the stream, a sound card", true, {"file"}, true},
        {"a server that refuses the stream, no sound card", true, {}, false},
    };
    int index = 0;
    bool sinkRemoved = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.noSink && !SoundServer::refusesStreamsWithoutSink())
            continue;
        if (c.noSink && !sinkRemoved) {
            ASSERT_TRUE(server.removeSink());
            sinkRemoved = true;
        }
        FluidSynthPlayer::Options opts =
            options(c.noSink ? server.address() : std::string("unix:/nonexistent/pulse/native"));
        opts.audioDrivers = c.drivers;
        opts.audioFile = folder.filePath(QString("card%1.raw").arg(++index)).toStdString();
        const RecordedAudio card(opts.audioFile);
        FluidSynthPlayer player(opts);
        player.setFileName(kTune);
        if (c.plays) {
            WisselMuziek(player);
            EXPECT_EQ(player.playState(), MediaPlayer::kPlaying) << "stopped, so the menu plays it";
            ASSERT_TRUE(card.waitForFrames(seconds(1.5)));
            EXPECT_GT(card.loudness(seconds(0.5), seconds(1.5)), kTuneSounding);
            WisselMuziek(player);
            EXPECT_EQ(player.playState(), MediaPlayer::kStopped);
        } else {
            EXPECT_TRUE(waitUntil([&] { return player.playState() == MediaPlayer::kUnavailable; }));
            WisselMuziek(player);
            EXPECT_EQ(player.playState(), MediaPlayer::kUnavailable);
            EXPECT_FALSE(card.exists());
        }
    }
}

} // namespace
} // namespace zorrimo::test
