#pragma once

class QWidget;

namespace zorrimo {

// The screens the game screen's menu opens. Each call creates a new instance, shows it (not
// modal) and returns it; the game screen keeps the last one in AnderScherm. The side screens
// live above the game screen, so the program gives the game screen an implementation.
class SideScreens {
public:
    virtual ~SideScreens() = default;
    virtual QWidget* showHelp() = 0;  // frmHelp
    virtual QWidget* showInfo() = 0;  // frmGebruik
    virtual QWidget* showIntro() = 0; // frmIntro
    virtual QWidget* showEnd() = 0;   // frmEinde
};

} // namespace zorrimo
