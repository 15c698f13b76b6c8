#pragma once

#include "midi_instruments.h"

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

// Settings for the background tune. Only the samples of the instruments in use are loaded; a long
// audio period keeps the running tune cheap; reverb but no chorus; the synth is not reset where the
// tune starts over, so the loop has no seam. Before anything else it silences FluidSynth's and
// ALSA's messages: a machine without sound is normal for this game, not something to print.
Settings newTuneSettings();

// Loads the first of the soundfonts that FluidSynth accepts, cut down to `presets` (see
// SoundFontSubset); the whole soundfont when it cannot be cut or `presets` is empty. False when
// none loads. The synth needs the subset loader (addSubsetLoader) for the cut.
bool loadSoundFont(fluid_synth_t* synth, const std::vector<std::string>& candidates,
                   const std::set<Instrument>& presets);

// The synth for a tune, with just the instruments it plays from the first of the soundfonts that
// loads; null when none does.
Synth newTuneSynth(fluid_settings_t* settings, const std::vector<std::string>& soundFonts,
                   const std::vector<char>& tune);

// Whether FluidSynth reads these bytes as a MIDI file with something to play. A looping FluidSynth
// player that is given an unreadable or empty file retries it for ever on its audio thread, so a
// tune is checked with this before a player gets it.
bool isPlayableMidi(const std::vector<char>& tune);

} // namespace zorrimo::fluid
