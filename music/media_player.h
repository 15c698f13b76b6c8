#pragma once

#include <memory>
#include <string>

namespace zorrimo {

// The hidden media player MediaPlayer1 of the game screen: set a file, play, stop, and the
// play state.
class MediaPlayer {
public:
    // Play states. The music counts as on exactly when the player reports kPlaying.
    static constexpr int kPlaying = 2;
    static constexpr int kStopped = 0;
    // Neither playing nor stopped: the player has nothing it can play (no sound device, no
    // soundfont, a missing or unreadable tune). WisselMuziek leaves such a player alone.
    static constexpr int kUnavailable = -1;

    virtual ~MediaPlayer() = default;
    virtual void setFileName(const std::string& path) = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual int playState() const = 0;
};

// The real player for the game, from the music library beside the program (music_library.h); never
// null. Without that library, a sound device, soundfont or tune it reports kUnavailable, makes no
// sound, and the game plays on.
std::unique_ptr<MediaPlayer> createMediaPlayer();
// The same from the music library at `libraryPath`.
std::unique_ptr<MediaPlayer> createMediaPlayer(const std::string& libraryPath);

} // namespace zorrimo
