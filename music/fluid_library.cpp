#include "fluid_library.h"

#include "library_functions.h"

namespace zorrimo::fluid {

namespace {

// The library of Debian's libfluidsynth3, the one the header comes from.
constexpr const char* kLibraryName = "libfluidsynth.so.3";

// Stays loaded for the rest of the run: the audio thread lives in it until the player is gone.
const Library* load()
{
    static Library library;
    Library& l = library;
    // ALSA comes with FluidSynth, so its function is found through FluidSynth's handle too.
    LibraryFunctions functions(dlopen(kLibraryName, RTLD_NOW | RTLD_GLOBAL));
    functions.find(l.new_fluid_settings, "new_fluid_settings");
    functions.find(l.delete_fluid_settings, "delete_fluid_settings");
    functions.find(l.fluid_settings_setint, "fluid_settings_setint");
    functions.find(l.fluid_settings_setnum, "fluid_settings_setnum");
    functions.find(l.fluid_settings_setstr, "fluid_settings_setstr");
    functions.find(l.fluid_set_log_function, "fluid_set_log_function");
    functions.find(l.new_fluid_synth, "new_fluid_synth");
    functions.find(l.delete_fluid_synth, "delete_fluid_synth");
    functions.find(l.fluid_is_soundfont, "fluid_is_soundfont");
    functions.find(l.fluid_synth_sfload, "fluid_synth_sfload");
    functions.find(l.new_fluid_defsfloader, "new_fluid_defsfloader");
    functions.find(l.fluid_sfloader_set_callbacks, "fluid_sfloader_set_callbacks");
    functions.find(l.fluid_synth_add_sfloader, "fluid_synth_add_sfloader");
    functions.find(l.fluid_synth_set_interp_method, "fluid_synth_set_interp_method");
    functions.find(l.fluid_synth_write_float, "fluid_synth_write_float");
    functions.find(l.new_fluid_player, "new_fluid_player");
    functions.find(l.delete_fluid_player, "delete_fluid_player");
    functions.find(l.fluid_player_add_mem, "fluid_player_add_mem");
    functions.find(l.fluid_player_set_loop, "fluid_player_set_loop");
    functions.find(l.fluid_player_play, "fluid_player_play");
    functions.find(l.fluid_player_stop, "fluid_player_stop");
    functions.find(l.fluid_player_get_status, "fluid_player_get_status");
    functions.find(l.fluid_player_get_total_ticks, "fluid_player_get_total_ticks");
    functions.find(l.new_fluid_audio_driver, "new_fluid_audio_driver");
    functions.find(l.delete_fluid_audio_driver, "delete_fluid_audio_driver");
    const bool found = functions.allFound();
    // Null when FluidSynth was built without ALSA.
    functions.find(l.snd_lib_error_set_handler, "snd_lib_error_set_handler");
    return found ? &library : nullptr;
}

} // namespace

const Library* library()
{
    static const Library* const loaded = load();
    return loaded;
}

} // namespace zorrimo::fluid
