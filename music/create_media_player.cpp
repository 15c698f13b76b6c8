#include "media_player.h"
#include "silent_player.h"

namespace zorrimo {

std::unique_ptr<MediaPlayer> createMediaPlayer() { return std::make_unique<SilentPlayer>(); }

} // namespace zorrimo
