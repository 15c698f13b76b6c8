#include "muziek.h"

#include "folders.h"

namespace zorrimo {

void StartMuziek(MediaPlayer& player)
{
    const QString path = currentFolder() + "/Geluid" + "/daysof49.mid";
    player.setFileName(path.toStdString());
    player.play();
}

void WisselMuziek(MediaPlayer& player)
{
    if (player.playState() == MediaPlayer::kPlaying) {
        player.stop();
        return;
    }
    if (player.playState() == MediaPlayer::kStopped)
        player.play();
}

} // namespace zorrimo
