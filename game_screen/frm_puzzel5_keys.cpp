#include <QKeyEvent>
#include <optional>
#include <utility>
#include <variant>

#include "frm_puzzel5.h"
#include "keyboard_cursor.h"
#include "turn_input.h"

namespace zorrimo {

namespace {

// What a key does on the board: move the cursor, or turn at the cursor's cell.
using BoardKey = std::variant<CursorMove, TurnDirection>;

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

} // namespace

// Every way onto a cell ends in the same press. The mouse hides the keyboard's frame, a key
// or an assistive tool shows it; either way the cursor follows to the pressed cell.
void frmPuzzel5::pressCell(int index, TurnDirection direction, PressedBy by)
{
    cursor_->showFrame(by == PressedBy::KeyOrAssistiveTool);
    cursor_->moveTo(index);
    lblVakje_MouseDown(index, direction);
}

void frmPuzzel5::keyPressEvent(QKeyEvent* event)
{
    const std::optional<BoardKey> key = boardKey(*event);
    const std::optional<int> n = boardSizeOnLabelZero();
    if (!key || !n) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (const auto* move = std::get_if<CursorMove>(&*key)) {
        cursor_->moveTo(movedCell(cursor_->cell(), *n, *move));
    } else if (!event->isAutoRepeat()) {
        // A key held down turns once, as a mouse button held down does.
        pressCell(cursor_->cell(), std::get<TurnDirection>(*key), PressedBy::KeyOrAssistiveTool);
    }
}

// A key pressed anywhere in the program, on the board, in the menu or in a message, shows the
// cursor's frame: the player is using the keyboard.
bool frmPuzzel5::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)
        cursor_->showFrame(true);
    return QWidget::eventFilter(watched, event);
}

// Back from help or info, or shown for the first time: the keyboard is on the board.
void frmPuzzel5::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    cursor_->returnToBoard();
}

// Help and info hide the screen; coming back, a listener hears which board it is.
void frmPuzzel5::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        boardToSay_ = true;
}

// The board is said once the screen reader has named the window, as the window turns active. The
// window manager may hand the screen the keyboard a moment while help or info hides it: not yet.
void frmPuzzel5::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isVisible() && isActiveWindow() &&
        std::exchange(boardToSay_, false))
        sayBoard();
}

} // namespace zorrimo
