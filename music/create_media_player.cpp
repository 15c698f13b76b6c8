#include "fluidsynth_player.h"
#include "media_player.h"

namespace zorrimo {

std::unique_ptr<MediaPlayer> createMediaPlayer()
{
    return std::make_unique<FluidSynthPlayer>();
}

} // namespace zorrimo
