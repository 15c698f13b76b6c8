#pragma once

#include <memory>
#include <string>

namespace zorrimo {

// The hidden media player MediaPlayer1 of the game screen: set a file, play, stop, and the
// play state (2 playing, 0 stopped).
class MediaPlayer {
public:
    static constexpr int kPlaying = 2;
    static constexpr int kStopped = 0;

    virtual ~MediaPlayer() = default;
    virtual void setFileName(const std::string& path) = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual int playState() const = 0;
};

// The real player for the game; never null. Without a sound device or soundfont it stays
// silent and the game plays on.
std::unique_ptr<MediaPlayer> createMediaPlayer();

} // namespace zorrimo
