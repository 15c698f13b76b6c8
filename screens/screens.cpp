#include "screens.h"

#include "folders.h"
#include "frm_einde.h"
#include "frm_gebruik.h"
#include "frm_help.h"
#include "frm_intro.h"
#include "frm_puzzel5.h"
#include "media_player.h"
#include "saved_game.h"
#include "shuffle.h"
#include "window_style.h"

namespace zorrimo {

void Screens::showGameScreen()
{
    if (!gameScreen_) {
        gameScreen_ = new frmPuzzel5({.player = createMediaPlayer(),
                                      .random = createRandomSource(),
                                      .slideHold = frmPuzzel5::kSlideHold,
                                      .programFolder = programFolder(),
                                      .saveFolder = saveFolder()});
        gameScreen_->setSideScreens(this);
        // An unloaded screen is gone for the run even before Qt deletes it.
        QObject::connect(gameScreen_, &frmPuzzel5::unloaded, [this, screen = gameScreen_.data()] {
            if (gameScreen_ == screen)
                gameScreen_ = nullptr;
        });
        gameScreen_->Form_Load();
    }
    showMaximised(gameScreen_);
    gameScreen_->raise();
    gameScreen_->activateWindow();
}

frmPuzzel5* Screens::loadedGameScreen() const { return gameScreen_; }

// Help and info take the game screen's place, and its keyboard with it.
template <typename Form> QWidget* Screens::showInPlaceOfTheGame()
{
    auto* form = new Form([this] { showGameScreen(); });
    showMaximised(form);
    form->activateWindow();
    return form;
}

QWidget* Screens::showHelp() { return showInPlaceOfTheGame<frmHelp>(); }

QWidget* Screens::showInfo() { return showInPlaceOfTheGame<frmGebruik>(); }

QWidget* Screens::showIntro()
{
    auto* form = new frmIntro([this] { showGameScreen(); });
    centreOnScreen(form);
    form->show();
    return form;
}

QWidget* Screens::showEnd()
{
    auto* form = new frmEinde();
    showMaximised(form);
    return form;
}

} // namespace zorrimo
