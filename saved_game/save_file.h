#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace zorrimo {

class CellLabels;

// The save file's rules, free of widgets: the open and save commands go through them, and so can
// a test that reads thousands of files a second.

// A game as a save file holds it.
struct SavedGame {
    int n = 0;            // the board size, 3 to 10
    QStringList captions; // label 0 (N as the file writes it), then cells 1 to N x N
    QString difficulty;   // the last item of the file
    bool operator==(const SavedGame&) const = default;
};

// The game a save file's items hold, or nothing when the open command refuses them: the first
// item must be a whole number from 3 to 10 written in digits, and the last one a finite number
// (a difficulty). A short file leaves the cells it lacks empty; the items past the last cell are
// not given to cells.
std::optional<SavedGame> savedGameOf(const QStringList& items);

// The board the open command builds: label 0 and cells 1 to N x N hold the saved captions, and
// those cells are laid out on the grid, shown, and bold exactly when they hold their own number;
// every other cell is hidden and holds "0".
void buildBoard(CellLabels& cells, const SavedGame& game);

// The items the save command writes for a board: label 0, the captions of cells 1 to N x N (N read
// from label 0) and the difficulty.
QStringList savedItems(const CellLabels& cells, const QString& difficulty);

} // namespace zorrimo
