#include "turn_input.h"

#include <QKeyEvent>

namespace zorrimo {

bool isBoardKey(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    return (modifiers & ~Qt::ShiftModifier) == Qt::NoModifier;
}

std::optional<TurnDirection> turnOfKey(const QKeyEvent& event)
{
    if (!isBoardKey(event))
        return std::nullopt;
    switch (event.key()) {
    case Qt::Key_L:
        return TurnDirection::Left;
    case Qt::Key_R:
        return TurnDirection::Right;
    case Qt::Key_Space:
        return event.modifiers() & Qt::ShiftModifier ? TurnDirection::Right : TurnDirection::Left;
    default:
        return std::nullopt;
    }
}

QString turnActionName(TurnDirection direction)
{
    return direction == TurnDirection::Left ? QStringLiteral("Links draaien")
                                            : QStringLiteral("Rechts draaien");
}

std::optional<TurnDirection> turnOfAction(const QString& name)
{
    for (TurnDirection direction : {TurnDirection::Left, TurnDirection::Right}) {
        if (name == turnActionName(direction))
            return direction;
    }
    return std::nullopt;
}

QStringList turnActionKeys(const QString& name)
{
    const std::optional<TurnDirection> direction = turnOfAction(name);
    if (!direction)
        return {};
    return {*direction == TurnDirection::Left ? QStringLiteral("L") : QStringLiteral("R")};
}

} // namespace zorrimo
