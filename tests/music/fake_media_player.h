#pragma once

#include "media_player.h"

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

namespace zorrimo::test {

// A media player that records its calls and reports scripted play states.
class FakeMediaPlayer : public MediaPlayer {
public:
    // The states that the next reads report, one each; once used up, reads report `state`.
    mutable std::deque<int> nextReads;
    int state = kStopped;
    // The state after the n-th play (the last entry holds for every later play) and after a stop.
    std::vector<int> stateAfterPlay = {kPlaying};
    int stateAfterStop = kStopped;

    std::string fileName;
    mutable std::vector<std::string> calls;

    void setFileName(const std::string& path) override
    {
        calls.push_back("setFileName");
        fileName = path;
    }
    void play() override
    {
        calls.push_back("play");
        state = stateAfterPlay[std::min(plays_++, stateAfterPlay.size() - 1)];
    }
    void stop() override
    {
        calls.push_back("stop");
        state = stateAfterStop;
    }
    int playState() const override
    {
        calls.push_back("playState");
        if (nextReads.empty())
            return state;
        const int reported = nextReads.front();
        nextReads.pop_front();
        return reported;
    }

    // The calls that change something, without the reads of the play state.
    std::vector<std::string> actions() const
    {
        std::vector<std::string> result;
        std::copy_if(calls.begin(), calls.end(), std::back_inserter(result),
                     [](const std::string& call) { return call != "playState"; });
        return result;
    }

private:
    std::size_t plays_ = 0;
};

} // namespace zorrimo::test
