#include <QApplication>
#include <QCloseEvent>
#include <QTimer>

#include "frm_puzzel5.h"
#include "media_player.h"
#include "muziek.h"
#include "side_screens.h"
#include "spoken_notice.h"

namespace zorrimo {

// Help and info stand in for the game screen until their own button shows it again; the game
// stays as it is meanwhile. Without a screen to stand in, the game screen stays: the player
// is never left without a window.
void frmPuzzel5::standIn(QWidget* (SideScreens::*show)())
{
    if (!sideScreens_)
        return;
    AnderScherm = (sideScreens_->*show)();
    if (AnderScherm)
        hide();
}

void frmPuzzel5::mnuHelp_Click() { standIn(&SideScreens::showHelp); }

void frmPuzzel5::mnuInfo_Click() { standIn(&SideScreens::showInfo); }

// The intro stands over the game screen, which stays usable behind it.
void frmPuzzel5::mnuIntro_Click()
{
    if (!sideScreens_)
        return;
    AnderScherm = sideScreens_->showIntro();
}

void frmPuzzel5::mnuMuziek_Click()
{
    WisselMuziek(*MediaPlayer1);
    notice_->say(spokenMusic(MediaPlayer1->playState() == MediaPlayer::kPlaying));
}

// The end screen says goodbye and ends the program; without it the program ends here.
void frmPuzzel5::mnuStoppen_Click()
{
    if (sideScreens_)
        AnderScherm = sideScreens_->showEnd();
    unload();
    if (!AnderScherm)
        QApplication::quit();
}

// Every close request, from the window manager, the compositor or the session, acts as
// "Stoppen". It arrives spontaneous on X11 but as the window's own close on Wayland, so it is
// not told apart by its source; once unloading, the screen simply goes.
void frmPuzzel5::closeEvent(QCloseEvent* event)
{
    if (unloading_) {
        event->accept();
        return;
    }
    event->ignore();
    mnuStoppen_Click();
}

// The game is dropped unsaved; the player and the timer go with the screen.
void frmPuzzel5::unload()
{
    if (unloading_)
        return;
    unloading_ = true;
    Timer1->stop();
    hide();
    emit unloaded();
    deleteLater();
}

} // namespace zorrimo
