#pragma once

#include "fluid_synth.h"
#include "media_player.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct pa_context;
struct pa_mainloop_api;
struct pa_stream;
struct pa_threaded_mainloop;

namespace zorrimo {

// The game's media player: FluidSynth playing its tune in a loop (fluid_synth.h), sent to the
// desktop's sound server as a stream of its own, or, where no server takes the stream, to one of
// FluidSynth's audio drivers. docs/music.md gives the figures that chose this.
//
// The stream keeps half a second of sound on the server, which asks for it a few times a second,
// and the synth renders only then. A stop corks the stream and drops what it holds: silent at once,
// it asks for nothing until the next play, which goes on where the synth stopped. An audio driver
// is made at every play and deleted at every stop, so the music off costs nothing there either.
//
// Play states: kPlaying and kStopped from setFileName on, also while the stream is still being
// opened; kUnavailable when there is nothing it can play: no soundfont, no tune yet, a missing or
// unreadable tune, neither a sound server nor an audio device, or a sound server that went away.
// Play and stop then do nothing, so WisselMuziek leaves the player alone and the game plays on.
class FluidSynthPlayer final : public MediaPlayer {
public:
    struct Options {
        std::vector<std::string> soundFonts = fluid::gmSoundFonts();
        // The sound server's address as libpulse takes it ("unix:/path"), empty for the desktop's
        // own; none to go to an audio driver at once.
        std::optional<std::string> soundServer = std::string();
        // FluidSynth audio drivers, tried in turn where no sound server takes the stream, and their
        // settings. JACK is left out because it may start a sound server of its own.
        std::vector<std::string> audioDrivers = {"alsa"};
        std::vector<std::pair<std::string, std::string>> driverSettings;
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
    enum class Output { None, Connecting, Stream, AudioDriver, Lost };
    class Lock;

    void close();
    // Brings the output to what the game last asked for.
    void follow();

    // The sound server. Its callbacks run on the stream's thread, holding the loop's lock, as the
    // game's thread does wherever it touches the output.
    void connect();
    static void onLoopStarted(pa_mainloop_api* api, void* self);
    static void onContextState(pa_context* context, void* self);
    void openStream();
    static void onStreamState(pa_stream* stream, void* self);
    static void onPlay(pa_mainloop_api* api, void* self);
    static void onWritable(pa_stream* stream, std::size_t bytes, void* self);
    void writeSound(std::size_t bytes);
    void serverGone();

    // Where no server takes the stream.
    void useAudioDriver();
    fluid::AudioDriver newAudioDriver();
    static int renderPeriod(void* self, int frames, int effects, float* effectBuffers[], int outputs,
                            float* outputBuffers[]);

    Options options_;
    std::unique_ptr<fluid::Tune> tune_;
    Output output_ = Output::None;
    bool playing_ = false;
    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    fluid::AudioDriver driver_;
};

} // namespace zorrimo
