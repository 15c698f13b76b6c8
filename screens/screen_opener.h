#pragma once

#include "side_screens.h"

namespace zorrimo {

// Opens the side screens for the game screen's menu and for the start of the program: the
// intro in the middle of the screen, the others maximised (they carry no control box). Each
// screen shows the game screen again when it is done with it.
class ScreenOpener final : public SideScreens {
public:
    QWidget* showHelp() override;
    QWidget* showInfo() override;
    QWidget* showIntro() override;
    QWidget* showEnd() override;
};

} // namespace zorrimo
