// Preloaded into the game by bench/game.sh (LD_PRELOAD) on a machine without a sound device:
// every FluidSynth audio driver the game opens becomes the "file" driver writing to /dev/null. It
// renders the tune in real time like a sound card's driver would, so the memory and CPU of the
// running tune can be measured in the game itself. FluidSynth is found the way the game finds it,
// once the game has loaded it, so preloading this changes nothing about when it is loaded.
#include <fluidsynth.h>

#include <dlfcn.h>

extern "C" fluid_audio_driver_t* new_fluid_audio_driver(fluid_settings_t* settings, fluid_synth_t* synth)
{
    using Open = fluid_audio_driver_t* (*)(fluid_settings_t*, fluid_synth_t*);
    using SetString = int (*)(fluid_settings_t*, const char*, const char*);
    static const auto open = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "new_fluid_audio_driver"));
    static const auto set = reinterpret_cast<SetString>(dlsym(RTLD_DEFAULT, "fluid_settings_setstr"));
    set(settings, "audio.driver", "file");
    set(settings, "audio.file.name", "/dev/null");
    set(settings, "audio.file.type", "raw");
    return open(settings, synth);
}
