#pragma once

#include "qt_cell_labels.h"

namespace zorrimo {

enum class CursorMove { Left, Right, Up, Down, First, Last };

// The cell the cursor reaches from cell k of an N x N board: one step in reading order's grid,
// stopping at the edges, or the first or last cell.
int movedCell(int k, int n, CursorMove move);

// The keyboard's place on the board: one cell, cell 1 at first. That cell holds the keyboard
// focus, so assistive tools follow the cursor. Its frame shows only once a key has been used
// and hides again at a mouse press, so a player with a mouse sees the board as it always was.
class KeyboardCursor {
public:
    explicit KeyboardCursor(const CellLabelArray& labels) : labels_(labels) {}

    int cell() const { return cell_; }

    // Puts the cursor on cell k and gives that cell the focus.
    void moveTo(int k);
    void showFrame(bool on);
    // Back on the board after it changed or came back on screen: on the same cell while that is
    // shown, otherwise on cell 1.
    void returnToBoard();

private:
    const CellLabelArray& labels_;
    int cell_ = 1;
    bool frameShown_ = false;
};

} // namespace zorrimo
