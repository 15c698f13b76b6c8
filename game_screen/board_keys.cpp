#include "board_keys.h"

#include <QKeyEvent>

namespace zorrimo {

namespace {

bool isBoardKey(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    return (modifiers & ~Qt::ShiftModifier) == Qt::NoModifier;
}

} // namespace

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

std::optional<BoardKey> boardKey(const QKeyEvent& event)
{
    if (!isBoardKey(event))
        return std::nullopt;
    if (const std::optional<TurnDirection> turn = turnOfKey(event))
        return *turn;
    switch (event.key()) {
    case Qt::Key_Left:
        return CursorMove::Left;
    case Qt::Key_Right:
        return CursorMove::Right;
    case Qt::Key_Up:
        return CursorMove::Up;
    case Qt::Key_Down:
        return CursorMove::Down;
    case Qt::Key_Home:
        return CursorMove::First;
    case Qt::Key_End:
        return CursorMove::Last;
    default:
        return std::nullopt;
    }
}

int movedCell(int k, int n, CursorMove move)
{
    const int row = (k - 1) / n;
    const int column = (k - 1) % n;
    switch (move) {
    case CursorMove::Left:
        return k - (column > 0 ? 1 : 0);
    case CursorMove::Right:
        return k + (column < n - 1 ? 1 : 0);
    case CursorMove::Up:
        return k - (row > 0 ? n : 0);
    case CursorMove::Down:
        return k + (row < n - 1 ? n : 0);
    case CursorMove::First:
        return 1;
    case CursorMove::Last:
        return n * n;
    }
    return k;
}

void KeyboardCursor::moveTo(int k)
{
    cells_(cell_)->setFocusFrame(false);
    cell_ = k;
    cells_(cell_)->setFocusFrame(frameShown_);
    cells_(cell_)->setFocus(Qt::OtherFocusReason);
}

void KeyboardCursor::showFrame(bool on)
{
    frameShown_ = on;
    cells_(cell_)->setFocusFrame(on);
}

void KeyboardCursor::returnToBoard() { moveTo(cells_(cell_)->isHidden() ? 1 : cell_); }

} // namespace zorrimo
