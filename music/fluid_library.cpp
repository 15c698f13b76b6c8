#include "fluid_library.h"

#include <dlfcn.h>

#include <type_traits>

namespace zorrimo::fluid {

namespace {

// The library of Debian's libfluidsynth3, the one the header comes from.
constexpr const char* kLibraryName = "libfluidsynth.so.3";

// Stays loaded for the rest of the run: the audio thread lives in it until the player is gone.
const Library* load()
{
    if (!dlopen(kLibraryName, RTLD_NOW | RTLD_GLOBAL))
        return nullptr;
    static Library library;
    Library& l = library;
    bool found = true;
    // Each function is bound as the dynamic linker binds a linked library's, in the global scope, so
    // a preloaded library can still stand in for one (bench/file_audio_driver does).
    auto find = [&found](auto& function, const char* name) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(RTLD_DEFAULT, name));
        found = found && function != nullptr;
    };
    find(l.new_fluid_settings, "new_fluid_settings");
    find(l.delete_fluid_settings, "delete_fluid_settings");
    find(l.fluid_settings_setint, "fluid_settings_setint");
    find(l.fluid_settings_setnum, "fluid_settings_setnum");
    find(l.fluid_settings_setstr, "fluid_settings_setstr");
    find(l.fluid_set_log_function, "fluid_set_log_function");
    find(l.new_fluid_synth, "new_fluid_synth");
    find(l.delete_fluid_synth, "delete_fluid_synth");
    find(l.fluid_is_soundfont, "fluid_is_soundfont");
    find(l.fluid_synth_sfload, "fluid_synth_sfload");
    find(l.new_fluid_defsfloader, "new_fluid_defsfloader");
    find(l.fluid_sfloader_set_callbacks, "fluid_sfloader_set_callbacks");
    find(l.fluid_synth_add_sfloader, "fluid_synth_add_sfloader");
    find(l.fluid_synth_set_interp_method, "fluid_synth_set_interp_method");
    find(l.fluid_synth_write_float, "fluid_synth_write_float");
    find(l.new_fluid_player, "new_fluid_player");
    find(l.delete_fluid_player, "delete_fluid_player");
    find(l.fluid_player_add_mem, "fluid_player_add_mem");
    find(l.fluid_player_set_loop, "fluid_player_set_loop");
    find(l.fluid_player_play, "fluid_player_play");
    find(l.fluid_player_stop, "fluid_player_stop");
    find(l.fluid_player_get_status, "fluid_player_get_status");
    find(l.fluid_player_get_total_ticks, "fluid_player_get_total_ticks");
    find(l.new_fluid_audio_driver, "new_fluid_audio_driver");
    find(l.delete_fluid_audio_driver, "delete_fluid_audio_driver");
    l.snd_lib_error_set_handler = reinterpret_cast<decltype(l.snd_lib_error_set_handler)>(
        dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"));
    return found ? &library : nullptr;
}

} // namespace

const Library* library()
{
    static const Library* const loaded = load();
    return loaded;
}

} // namespace zorrimo::fluid
