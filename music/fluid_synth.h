#pragma once

#include "midi_instruments.h"
#include "tune_renderer.h"

#include <fluidsynth.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

// The pieces of FluidSynth that the background music is built from, shared by the player, its tests
// and the benchmark so that all of them hear the tune the same way.
namespace zorrimo::fluid {

struct Deleter {
    void operator()(fluid_settings_t* settings) const;
    void operator()(fluid_synth_t* synth) const;
    void operator()(fluid_player_t* player) const;
    void operator()(fluid_audio_driver_t* driver) const;
};
using Settings = std::unique_ptr<fluid_settings_t, Deleter>;
using Synth = std::unique_ptr<fluid_synth_t, Deleter>;
using Player = std::unique_ptr<fluid_player_t, Deleter>;
using AudioDriver = std::unique_ptr<fluid_audio_driver_t, Deleter>;

// The synth's sample rate, which the sound server's stream takes too.
constexpr int kSampleRate = 44100;

// Debian's General MIDI soundfont (timgm6mb-soundfont), in order of preference. FluidSynth loads
// none by itself.
const std::vector<std::string>& gmSoundFonts();

// Settings with FluidSynth's and ALSA's messages silenced first: a machine without sound is normal
// for this game, not something to print.
Settings newQuietSettings();

// Settings for the background tune: samples loaded preset by preset (see loadSoundFont); reverb but
// no chorus; the synth is not reset where the tune starts over, so the loop has no seam.
Settings newTuneSettings();

// Loads the first of the soundfonts that FluidSynth accepts, cut down to `presets` (see
// SoundFontSubset), the whole soundfont where it cannot be cut; then pins `presets`: their samples
// are read now, on the caller's thread, and kept, so that the audio thread never reads the disk
// when the tune chooses them again. False when none loads.
bool loadSoundFont(fluid_synth_t* synth, const std::vector<std::string>& candidates,
                   const std::set<Instrument>& presets);

// A synth with just the instruments `tune` plays; null when it plays none or no soundfont loads.
Synth newTuneSynth(fluid_settings_t* settings, const std::vector<std::string>& soundFonts,
                   const std::vector<char>& tune);

// A tune ready to play: its synth, and FluidSynth's player on it, looping the tune and started, so
// it plays from the synth's first frame. Every frame is rendered through `renderer`.
struct Tune {
    Settings settings;
    Synth synth;
    Player player;
    std::unique_ptr<TuneRenderer> renderer;
};

// The MIDI file at `path` as a tune; null when it is missing or unreadable, plays no note, or no
// soundfont loads.
std::unique_ptr<Tune> loadTune(const std::string& path, const std::vector<std::string>& soundFonts);

} // namespace zorrimo::fluid
