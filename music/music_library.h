#pragma once

#include "media_player.h"

// The music library, libzorrimo-music.so beside the program: the FluidSynth player and everything
// that links FluidSynth, libpulse and ALSA. It stays out of the program so that the forty libraries
// FluidSynth brings are loaded when the game screen starts its music, after the intro is on the
// screen; linked to the program they held the intro back by 44 to 51 ms (docs/music.md).

namespace zorrimo {

// Its one entry point: a new FluidSynthPlayer, which the caller owns.
using CreateMediaPlayer = MediaPlayer* (*)();
constexpr const char* kCreateMediaPlayer = "zorrimo_create_media_player";

} // namespace zorrimo

extern "C" zorrimo::MediaPlayer* zorrimo_create_media_player();
