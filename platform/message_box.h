#pragma once

#include <QString>

class QWidget;
class QMessageBox;

namespace zorrimo {

// A message box with one OK button and no icon, modal to the whole program. Its text is lines
// joined by CR LF. The box is opened without a nested event loop, so the command that shows it
// returns at once and an assistive tool that pressed a menu item is never left waiting. The
// box deletes itself when closed, and gives the keyboard back to the window it stood over. It is
// at least as wide as its whole title needs in a desktop's title bar.
QMessageBox* showMessage(QWidget* parent, const QString& title, const QString& text);

} // namespace zorrimo
