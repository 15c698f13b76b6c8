#pragma once

#include <alsa/asoundlib.h>
#include <fluidsynth.h>

namespace zorrimo::fluid {

// The FluidSynth functions the music uses, looked up in the library the first time the music is
// set up rather than when the program starts: libfluidsynth brings some forty libraries of its own
// (SDL, PulseAudio, JACK, libsndfile and its codecs, GLib), and loading them all before main kept
// the intro off the screen for a good part of its start. The game screen loads them with its music.
struct Library {
    decltype(&::new_fluid_settings) new_fluid_settings;
    decltype(&::delete_fluid_settings) delete_fluid_settings;
    decltype(&::fluid_settings_setint) fluid_settings_setint;
    decltype(&::fluid_settings_setnum) fluid_settings_setnum;
    decltype(&::fluid_settings_setstr) fluid_settings_setstr;
    decltype(&::fluid_set_log_function) fluid_set_log_function;
    decltype(&::new_fluid_synth) new_fluid_synth;
    decltype(&::delete_fluid_synth) delete_fluid_synth;
    decltype(&::fluid_is_soundfont) fluid_is_soundfont;
    decltype(&::fluid_synth_sfload) fluid_synth_sfload;
    decltype(&::new_fluid_defsfloader) new_fluid_defsfloader;
    decltype(&::fluid_sfloader_set_callbacks) fluid_sfloader_set_callbacks;
    decltype(&::fluid_synth_add_sfloader) fluid_synth_add_sfloader;
    decltype(&::fluid_synth_set_interp_method) fluid_synth_set_interp_method;
    decltype(&::fluid_synth_write_float) fluid_synth_write_float;
    decltype(&::new_fluid_player) new_fluid_player;
    decltype(&::delete_fluid_player) delete_fluid_player;
    decltype(&::fluid_player_add_mem) fluid_player_add_mem;
    decltype(&::fluid_player_set_loop) fluid_player_set_loop;
    decltype(&::fluid_player_play) fluid_player_play;
    decltype(&::fluid_player_stop) fluid_player_stop;
    decltype(&::fluid_player_get_status) fluid_player_get_status;
    decltype(&::fluid_player_get_total_ticks) fluid_player_get_total_ticks;
    decltype(&::new_fluid_audio_driver) new_fluid_audio_driver;
    decltype(&::delete_fluid_audio_driver) delete_fluid_audio_driver;
    // ALSA, which FluidSynth brings along; null when it was built without.
    decltype(&::snd_lib_error_set_handler) snd_lib_error_set_handler;
};

// FluidSynth, loaded on the first call; null when the library or one of its functions cannot be
// found, and then the game plays on in silence.
const Library* library();

// The loaded library, for code that holds something made with it and so knows it is there.
inline const Library& fluidsynth() { return *library(); }

} // namespace zorrimo::fluid
