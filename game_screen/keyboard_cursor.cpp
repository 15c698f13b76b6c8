/*
 * Works out where a cursor key leads and keeps the focus and the frame on the cursor's cell.
 */
#include "keyboard_cursor.h"

namespace zorrimo {

int movedCell(int k, int n, CursorMove move)
{
    // Cells count from 1 in reading order: with n = 4, cell 7 is row 1, column 2, so Right gives 8
    // and Down 11.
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
    // The old cell loses its frame before cell_ changes, or two cells would show one.
    labels_(cell_)->setFocusFrame(false);
    cell_ = k;
    labels_(cell_)->setFocusFrame(frameShown_);
    labels_(cell_)->setFocus(Qt::OtherFocusReason);
}

void KeyboardCursor::showFrame(bool on)
{
    frameShown_ = on;
    labels_(cell_)->setFocusFrame(on);
}

// isHidden reads the label's own flag, so a hidden game screen does not send the cursor to cell 1.
void KeyboardCursor::returnToBoard() { moveTo(labels_(cell_)->isHidden() ? 1 : cell_); }

} // namespace zorrimo
