/*
 * Keeps the one game screen and the side screens it opens, which may be set in either order: those
 * registered early are handed to the screen when it is made, later ones go straight to the loaded
 * screen.
 */
#include "game_screen_host.h"

#include <QPointer>

#include "folders.h"
#include "frm_puzzel5.h"
#include "media_player.h"
#include "random_source.h"
#include "window_style.h"

namespace zorrimo {

namespace {

SideScreens* registeredScreens = nullptr;
QPointer<frmPuzzel5> gameScreen;

} // namespace

void setSideScreens(SideScreens* screens)
{
    registeredScreens = screens;
    if (gameScreen)
        gameScreen->setSideScreens(screens);
}

void showGameScreen()
{
    if (!gameScreen) {
        auto* screen = new frmPuzzel5({.player = createMediaPlayer(),
                                       .random = createRandomSource(),
                                       .slideHold = frmPuzzel5::kSlideHold,
                                       .programFolder = programFolder(),
                                       .saveFolder = saveFolder()});
        screen->setSideScreens(registeredScreens);
        QObject::connect(screen, &frmPuzzel5::unloaded, [screen] {
            // The comparison keeps a late signal from an older screen from clearing its successor.
            if (gameScreen == screen)
                gameScreen = nullptr;
        });
        // Set before Form_Load, so loadedGameScreen already finds the screen while it loads.
        gameScreen = screen;
        screen->Form_Load();
    }
    showMaximised(gameScreen);
    gameScreen->raise();
    gameScreen->activateWindow();
}

frmPuzzel5* loadedGameScreen() { return gameScreen; }

} // namespace zorrimo
