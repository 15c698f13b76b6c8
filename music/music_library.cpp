#include "music_library.h"

#include "fluidsynth_player.h"

extern "C" __attribute__((visibility("default"))) zorrimo::MediaPlayer* zorrimo_create_media_player()
{
    return new zorrimo::FluidSynthPlayer();
}
