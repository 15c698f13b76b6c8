#include "fluidsynth_player.h"
#include "muziek.h"
#include "sound_server.h"
#include "sound_test_support.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <thread>

namespace zorrimo::test {
namespace {

using namespace std::chrono_literals;

const std::string kGameTune = ZORRIMO_ASSETS_DIR "/Geluid/daysof49.mid";
// The tune stays above 0.002 over any tenth of a second.
constexpr double kTuneSounding = 0.005;
constexpr double kHit = 0.03;

// Counts the hits in the audio: a loud 10 ms window after quiet ones.
int countOnsets(const RecordedAudio& audio, std::size_t from, std::size_t to)
{
    int onsets = 0;
    bool quiet = true;
    for (std::size_t at = from; at + seconds(0.01) <= to; at += seconds(0.01)) {
        const double level = audio.loudness(at, at + seconds(0.01));
        if (quiet && level > kHit) {
            ++onsets;
            quiet = false;
        } else if (level < kSilent * 4) {
            quiet = true;
        }
    }
    return onsets;
}

// The game's player with a private sound server as the desktop's.
class PlayerOnSoundServer : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.started()); }

    FluidSynthPlayer::Options options(const std::string& address) const
    {
        FluidSynthPlayer::Options options;
        options.soundServer = address;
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
    player->setFileName(kGameTune);
    player->play();
    ASSERT_TRUE(waitUntil([&] { return server.streams() == 1; }));
    EXPECT_GT(levelAt(*recording, recording->frames(), 2.0, 1.5), kTuneSounding);

    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        const std::size_t stopped = recording->frames();
        WisselMuziek(*player);
        EXPECT_EQ(player->playState(), MediaPlayer::kStopped);
        EXPECT_LT(levelAt(*recording, stopped, 1.3, 1.0), kSilent) << "silent from 300 ms after the menu";
        EXPECT_EQ(server.streams(), 1) << "a stopped stream stays, corked";

        const std::size_t played = recording->frames();
        WisselMuziek(*player);
        EXPECT_EQ(player->playState(), MediaPlayer::kPlaying);
        EXPECT_GT(levelAt(*recording, played, 1.3, 1.0), kTuneSounding) << "heard from 300 ms after the menu";
    }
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
    player.setFileName(kGameTune);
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

TEST_F(PlayerOnSoundServer, ANewTuneReplacesTheOldOneAndStartsOverAtItsEnd)
{
    QTemporaryDir folder;
    const QString hit = folder.filePath("hit.mid");
    // One short side-stick hit on the drum channel, and the tune ends a second after it starts.
    const std::vector<char> oneHit = midiFile({{0, {0x99, 37, 110}}, {48, {0x89, 37, 0}}}, 912);
    std::ofstream(hit.toStdString(), std::ios::binary).write(oneHit.data(), std::streamsize(oneHit.size()));
    const auto recording = server.record();
    FluidSynthPlayer player(options(server.address()));
    player.setFileName(kGameTune);
    player.play();
    ASSERT_TRUE(waitUntil([&] { return server.streams() == 1; }));

    player.setFileName(hit.toStdString());
    EXPECT_EQ(player.playState(), MediaPlayer::kStopped);
    // Where the file's name has two separators in a row, as at the root of the file system.
    player.setFileName(folder.path().toStdString() + "//hit.mid");
    EXPECT_EQ(player.playState(), MediaPlayer::kStopped);
    EXPECT_LT(levelAt(*recording, recording->frames(), 0.5, 0.2), kSilent)
        << "the old tune went with its stream";
    const std::size_t played = recording->frames();
    player.play();
    // Past the first hit, whose start the server may drop, as it may the first milliseconds of any
    // stream.
    const std::size_t from = played + seconds(0.5);
    ASSERT_TRUE(recording->waitForFrames(from + seconds(3.0)));
    EXPECT_EQ(player.playState(), MediaPlayer::kPlaying) << "still playing past its end";
    EXPECT_EQ(countOnsets(*recording, from, from + seconds(3.0)), 3)
        << "one hit a second, nothing of the old tune";
}

TEST_F(PlayerOnSoundServer, AServerThatGoesAwayLeavesThePlayerSilentAndTheMenuAlone)
{
    FluidSynthPlayer player(options(server.address()));
    player.setFileName(kGameTune);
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
    opts.soundServer = std::nullopt;
    opts.driverSettings = {{"audio.alsa.device", "pulse"}};
    auto player = std::make_unique<FluidSynthPlayer>(opts);
    player->setFileName(kGameTune);
    ASSERT_EQ(player->playState(), MediaPlayer::kStopped) << "no ALSA pulse plugin (libasound2-plugins)";
    player->play();
    EXPECT_GT(levelAt(*recording, recording->frames(), 2.0, 1.5), kTuneSounding);

    const std::size_t stopped = recording->frames();
    WisselMuziek(*player);
    EXPECT_EQ(player->playState(), MediaPlayer::kStopped);
    EXPECT_LT(levelAt(*recording, stopped, 1.3, 1.0), kSilent) << "silent from 300 ms after the menu";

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
        const std::string cardFile = folder.filePath(QString("card%1.raw").arg(++index)).toStdString();
        opts.driverSettings = {{"audio.file.name", cardFile}, {"audio.file.type", "raw"}};
        const RecordedAudio card(cardFile);
        FluidSynthPlayer player(opts);
        player.setFileName(kGameTune);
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
