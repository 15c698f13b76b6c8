#pragma once

#include "fluid_synth.h"
#include "media_player.h"

#include <string>
#include <vector>

namespace zorrimo {

// The game's media player: FluidSynth with a General MIDI soundfont, of which it sets up only the
// instruments the tune plays, playing its tune in a loop.
//
// Play states: kPlaying while the tune plays; kStopped when a tune is ready and silent (after
// setFileName, or stopped; play resumes where it stopped); kUnavailable when there is nothing it
// can play: no soundfont, no tune yet, a missing or unreadable tune, or no audio device. Play and
// stop then do nothing, so WisselMuziek leaves the player alone and the game goes on in silence.
class FluidSynthPlayer final : public MediaPlayer {
public:
    struct Options {
        std::vector<std::string> soundFonts = fluid::gmSoundFonts();
        // FluidSynth audio drivers, tried in turn when a tune is set. PulseAudio also reaches
        // PipeWire; JACK is left out because it may start a sound server of its own.
        std::vector<std::string> audioDrivers = {"pulseaudio", "alsa"};
        // Where the "file" driver writes raw 16-bit stereo audio, in real time.
        std::string audioFile;
    };

    FluidSynthPlayer();
    explicit FluidSynthPlayer(Options options);

    // Reads the tune and readies it, stopped. Any tune set before is dropped.
    void setFileName(const std::string& path) override;
    void play() override;
    void stop() override;
    int playState() const override;

private:
    fluid::AudioDriver openAudioDriver();

    Options options_;
    // Declared in the order they are made; the audio driver goes first, as FluidSynth requires.
    fluid::Settings settings_;
    fluid::Synth synth_;
    fluid::Player player_;
    fluid::AudioDriver driver_;
};

} // namespace zorrimo
