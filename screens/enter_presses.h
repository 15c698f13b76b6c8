#pragma once

class QAbstractButton;

namespace zorrimo {

// Lets Enter (and Return) press the button while it has the keyboard focus, as Space does. Qt
// gives Enter to buttons in dialogs only, and the game's screens are windows of their own.
void pressOnEnter(QAbstractButton* button);

} // namespace zorrimo
