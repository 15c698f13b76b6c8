#pragma once

#include "media_player.h"

namespace zorrimo {

// A player that makes no sound but keeps its play state, for a machine without sound.
class SilentPlayer final : public MediaPlayer {
public:
    void setFileName(const std::string&) override {}
    void play() override { state_ = kPlaying; }
    void stop() override { state_ = kStopped; }
    int playState() const override { return state_; }

private:
    int state_ = kStopped;
};

} // namespace zorrimo
