#pragma once

#include <optional>
#include <variant>

#include "board.h"
#include "cell_label.h"

class QKeyEvent;

namespace zorrimo {

// The keyboard on the board. The arrow keys, Home and End move a cursor from cell to cell; L and
// Space turn the cell under it left like the left mouse button, R and Shift+Space right. Keys held
// with Ctrl, Alt or Meta belong to the desktop and the menu.

enum class CursorMove { Left, Right, Up, Down, First, Last };
using BoardKey = std::variant<CursorMove, TurnDirection>;

// What a key does on the board, if anything.
std::optional<BoardKey> boardKey(const QKeyEvent& event);
// The turn of a key alone (also the help screen's example takes it).
std::optional<TurnDirection> turnOfKey(const QKeyEvent& event);

// The cell the cursor reaches from cell k of an N x N board: one step in the grid, stopping at the
// edges, or the first or last cell.
int movedCell(int k, int n, CursorMove move);

// The keyboard's place on the board: one cell, cell 1 at first. That cell holds the keyboard
// focus, so assistive tools follow the cursor. Its frame shows only once a key has been used and
// hides again at a mouse press, so a player with a mouse sees the board as it always was.
class KeyboardCursor {
public:
    explicit KeyboardCursor(const CellLabelArray& cells) : cells_(cells) {}

    int cell() const { return cell_; }
    // Puts the cursor on cell k and gives that cell the focus.
    void moveTo(int k);
    void showFrame(bool on);
    // Back on the board after it changed or came back on screen: on the same cell while that is
    // shown, otherwise on cell 1.
    void returnToBoard();

private:
    const CellLabelArray& cells_;
    int cell_ = 1;
    bool frameShown_ = false;
};

} // namespace zorrimo
