#pragma once

#include <QPointer>

#include "side_screens.h"

namespace zorrimo {

class frmPuzzel5;

// The program's screens and their one owner. It holds the one game screen of a run, which is
// loaded (its Load runs) the first time it is shown, hidden and shown again around the help and
// info screens, and unloaded by "Stoppen"; a later show loads it anew. It opens the side screens
// for the game screen's menu and for the start: the intro in the middle of the screen, the others
// maximised (they carry no control box). Each side screen comes back here when it is done.
class Screens final : public SideScreens {
public:
    // Loads the game screen if it is not loaded, shows it and brings it to the front.
    void showGameScreen();
    // The loaded game screen, or null.
    frmPuzzel5* loadedGameScreen() const;

    QWidget* showHelp() override;
    QWidget* showInfo() override;
    QWidget* showIntro() override;
    QWidget* showEnd() override;

private:
    template <typename Form> QWidget* showInPlaceOfTheGame();

    QPointer<frmPuzzel5> gameScreen_;
};

} // namespace zorrimo
