#pragma once

#include "fluid_synth.h"
#include "media_player.h"
#include "pulse_output.h"
#include "tune_renderer.h"

#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace zorrimo {

// The game's media player: FluidSynth with a General MIDI soundfont, of which it sets up only the
// instruments the tune plays, playing its tune in a loop. The sound goes to the desktop's sound
// server as a stream of its own (see PulseOutput); where no server takes the stream, to the first
// of FluidSynth's audio drivers that opens.
//
// Play states: kPlaying while the tune plays; kStopped when a tune is ready and silent (after
// setFileName, or stopped; play resumes where it stopped). Both hold from setFileName on, while
// the stream is still being opened. kUnavailable when there is nothing it can play: no soundfont,
// no tune yet, a missing or unreadable tune, neither a sound server nor an audio device, or a sound
// server that went away. Play and stop then do nothing, so WisselMuziek leaves the player alone and
// the game goes on in silence.
class FluidSynthPlayer final : public MediaPlayer {
public:
    struct Options {
        std::vector<std::string> soundFonts = fluid::gmSoundFonts();
        // Whether to try the sound server first, and its address as libpulse takes it
        // ("unix:/path"); empty for the desktop's own server.
        bool soundServer = true;
        std::string serverAddress;
        // FluidSynth audio drivers, tried in turn where no sound server takes the stream. JACK is
        // left out because it may start a sound server of its own.
        std::vector<std::string> audioDrivers = {"alsa"};
        // The ALSA device of the "alsa" driver; empty for ALSA's default.
        std::string alsaDevice;
        // Where the "file" driver writes raw 16-bit stereo audio, in real time.
        std::string audioFile;
    };

    FluidSynthPlayer();
    explicit FluidSynthPlayer(Options options);
    ~FluidSynthPlayer() override;
    FluidSynthPlayer(const FluidSynthPlayer&) = delete;
    FluidSynthPlayer& operator=(const FluidSynthPlayer&) = delete;

    // Reads the tune and readies it, stopped. Any tune set before is dropped.
    void setFileName(const std::string& path) override;
    void play() override;
    void stop() override;
    int playState() const override;

private:
    enum class Output { None, SoundServer, AudioDriver };

    // FluidSynth's audio drivers call this for every period: the synth renders through the tune's
    // renderer, as it does for the sound server.
    static int renderPeriod(void* self, int frames, int effects, float* effectBuffers[], int outputs,
                            float* outputBuffers[]);
    // Called where the sound server refuses the stream: on the stream's thread, or on the game's
    // thread inside setFileName when the stream cannot even start.
    void openAudioDriver();

    Options options_;
    // The output may change on the stream's thread while the game plays or stops the tune.
    mutable std::mutex mutex_;
    Output output_ = Output::None;
    // Whether the tune plays on the sound server. FluidSynth's player is never stopped there: the
    // stream stops asking for sound and the synth waits where it is, mid-note, until it goes on.
    bool playing_ = false;

    // Made in this order; the destructor ends them the other way round.
    fluid::Settings settings_;
    fluid::Synth synth_;
    fluid::Player player_;
    std::unique_ptr<fluid::TuneRenderer> renderer_;
    fluid::AudioDriver driver_;
    std::unique_ptr<PulseOutput> server_;
};

} // namespace zorrimo
