#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "turn_direction.h"

class QKeyEvent;

namespace zorrimo {

// The ways to a turn besides the mouse, the same on the board and in the help screen's example.

// Keys held with Ctrl, Alt or Meta belong to the desktop and the menu; Shift and the keypad may
// come with a key of the board.
bool isBoardKey(const QKeyEvent& event);

// L and Space turn left like the left mouse button, R and Shift+Space right.
std::optional<TurnDirection> turnOfKey(const QKeyEvent& event);

// The accessible actions of a turn, "Links draaien" and "Rechts draaien", and the key of each.
QString turnActionName(TurnDirection direction);
std::optional<TurnDirection> turnOfAction(const QString& name);
QStringList turnActionKeys(const QString& name);

} // namespace zorrimo
