#pragma once

#include "media_player.h"

namespace zorrimo {

// Gives the player the tune under the current folder, Geluid/daysof49.mid, and plays it.
void StartMuziek(MediaPlayer& player);

// Stops the tune when the player reports playing, plays it when it reports stopped, and
// does nothing in any other state.
void WisselMuziek(MediaPlayer& player);

} // namespace zorrimo
