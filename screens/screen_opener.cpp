#include "screen_opener.h"

#include "frm_einde.h"
#include "frm_gebruik.h"
#include "frm_help.h"
#include "frm_intro.h"
#include "game_screen_host.h"
#include "window_style.h"

namespace zorrimo {

namespace {

void backToTheGame() { showGameScreen(); }

} // namespace

// Help and info take the game screen's place, and its keyboard with it.
QWidget* ScreenOpener::showHelp()
{
    auto* form = new frmHelp(backToTheGame);
    showMaximised(form);
    form->activateWindow();
    return form;
}

QWidget* ScreenOpener::showInfo()
{
    auto* form = new frmGebruik(backToTheGame);
    showMaximised(form);
    form->activateWindow();
    return form;
}

QWidget* ScreenOpener::showIntro()
{
    auto* form = new frmIntro(backToTheGame);
    centreOnScreen(form);
    form->show();
    return form;
}

QWidget* ScreenOpener::showEnd()
{
    auto* form = new frmEinde();
    showMaximised(form);
    return form;
}

} // namespace zorrimo
