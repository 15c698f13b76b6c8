#include "fluidsynth_player.h"
#include "muziek.h"
#include "recorded_audio.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <chrono>
#include <fstream>
#include <optional>
#include <thread>

namespace zorrimo::test {
namespace {

const std::string kTune = ZORRIMO_ASSETS_DIR "/Geluid/daysof49.mid";

// The real player with FluidSynth's file driver as its sound device, and no sound server.
class FilePlayer : public ::testing::Test {
protected:
    FluidSynthPlayer::Options options(const std::string& name) const
    {
        FluidSynthPlayer::Options options;
        options.soundServer = std::nullopt;
        options.audioDrivers = {"file"};
        options.driverSettings = {{"audio.file.name", path(name)}, {"audio.file.type", "raw"}};
        return options;
    }

    std::string path(const std::string& name) const
    {
        return dir_.filePath(QString::fromStdString(name)).toStdString();
    }

    std::string write(const std::string& name, const std::vector<char>& bytes) const
    {
        std::ofstream(path(name), std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path(name);
    }

private:
    QTemporaryDir dir_;
};

TEST_F(FilePlayer, NothingToPlayReportsNeitherPlayingNorStoppedAndStaysSilent)
{
    std::vector<char> tune;
    {
        std::ifstream in(kTune, std::ios::binary);
        tune.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_GT(tune.size(), 200u);
    const std::string brokenOff = write("broken.mid", {tune.begin(), tune.begin() + 200});
    const std::string notMidi = write("text.mid", {'n', 'o', ' ', 't', 'u', 'n', 'e'});
    const std::string empty = write("empty.mid", midiFile({}, 0));

    struct Case {
        const char* what;
        std::optional<std::string> tune;
        std::vector<std::string> soundFonts = fluid::gmSoundFonts();
        std::vector<std::string> drivers = {"file"};
    };
    const Case cases[] = {
        {"no tune yet", std::nullopt},
        {"no sound device", kTune, fluid::gmSoundFonts(), {}},
        {"no soundfont", kTune, {path("missing.sf2")}},
        {"a soundfont that is none", kTune, {kTune}},
        {"missing tune", path("Geluid/daysof49.mid")},
        {"a folder", path("")},
        {"not MIDI", notMidi},
        {"broken off", brokenOff},
        {"nothing in it", empty},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string card = "case" + std::to_string(index++) + ".raw";
        FluidSynthPlayer::Options opts = options(card);
        opts.soundFonts = c.soundFonts;
        opts.audioDrivers = c.drivers;
        const RecordedAudio audio(path(card));
        FluidSynthPlayer player(opts);
        if (c.tune)
            player.setFileName(*c.tune);
        EXPECT_EQ(player.playState(), MediaPlayer::kUnavailable);
        player.play();
        EXPECT_EQ(player.playState(), MediaPlayer::kUnavailable);
        WisselMuziek(player);
        player.stop();
        EXPECT_EQ(player.playState(), MediaPlayer::kUnavailable);
        EXPECT_FALSE(audio.exists()) << "no sound device was opened";
    }
}

// The player the game gets from the music library, on whatever machine runs the tests: the start
// sequence leaves the tune playing, or nothing to play; once the stream has found its way (a sound
// server, a sound card or nothing) the menu stops a playing tune, and changes nothing else. Either
// way nothing is printed.
TEST(DefaultPlayer, LoadsAndTogglesQuietlyWithOrWithoutSound)
{
    const QString saved = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(ZORRIMO_ASSETS_DIR));
    ::testing::internal::CaptureStderr();

    std::unique_ptr<MediaPlayer> player = createMediaPlayer(ZORRIMO_MUSIC_LIBRARY);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->playState(), MediaPlayer::kUnavailable) << "no tune yet";
    StartMuziek(*player);
    WisselMuziek(*player);
    WisselMuziek(*player);
    const int afterLoad = player->playState();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const int settled = player->playState();
    WisselMuziek(*player);
    const int afterMenu = player->playState();
    player.reset();

    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    QDir::setCurrent(saved);
    EXPECT_NE(afterLoad, MediaPlayer::kStopped);
    if (settled == MediaPlayer::kPlaying) {
        EXPECT_EQ(afterMenu, MediaPlayer::kStopped);
    } else {
        EXPECT_EQ(settled, MediaPlayer::kUnavailable);
        EXPECT_EQ(afterMenu, MediaPlayer::kUnavailable);
    }
}

// Where the music library cannot be loaded, or is not ours, the game gets a player with nothing to
// play, and the menu leaves it alone.
TEST(DefaultPlayer, WithoutTheMusicLibraryHasNothingToPlay)
{
    const QString saved = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(ZORRIMO_ASSETS_DIR));
    struct Case {
        const char* what;
        std::string library;
    };
    const Case cases[] = {
        {"beside a program without it", ""},
        {"missing", ZORRIMO_ASSETS_DIR "/libzorrimo-music.so"},
        {"not a library", kTune},
        {"another library", "libfluidsynth.so.3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<MediaPlayer> player =
            c.library.empty() ? createMediaPlayer() : createMediaPlayer(c.library);
        ASSERT_NE(player, nullptr);
        StartMuziek(*player);
        EXPECT_EQ(player->playState(), MediaPlayer::kUnavailable);
        WisselMuziek(*player);
        EXPECT_EQ(player->playState(), MediaPlayer::kUnavailable);
    }
    QDir::setCurrent(saved);
}

} // namespace
} // namespace zorrimo::test
