#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "board.h"

namespace zorrimo {

// The one saved game: Data/puzzel5.dat, a small text file, one item a line, each ended by CR LF:
// N as caption 0 holds it, the captions of cells 1 to N x N in reading order, the difficulty.

// The folder whose Data/ holds the saved game.
struct SaveFolder {
    QString path;
    // The player's own folder is made on the first save; the Data/ of a program folder comes with
    // the program and is never made.
    bool madeOnFirstSave = false;
};

// Where this build keeps the saved game: beside the program, as a game played from its own folder
// does (make run, make install); in the player's own data folder for the build installed under
// /usr (ZORRIMO_SYSTEM_INSTALL), where no player can write beside the program. Fixed when the
// program is built, so that a player who happens to be allowed to write there (root) does not.
SaveFolder saveFolder();

// The game's folder among the player's own data: ${XDG_DATA_HOME:-~/.local/share}/zorrimo. A
// relative XDG_DATA_HOME is not a place and counts as unset.
QString playerDataFolder();

QString savePath(const QString& saveFolder);

// The file's lines for a board, and the board the lines hold. The lines are refused (nothing)
// unless the first is a whole number from 3 to 10 written in digits and the last a finite number
// (the difficulty). A short file leaves the cells it lacks empty; lines past the last cell are not
// given to cells. The opened cells are bold exactly where they hold their own number, and keep
// their text as the file has it ("07" in cell 7, "100" in cell 100).
QStringList savedLines(const Board& board);
std::optional<Board> savedBoard(const QStringList& lines);

// "Dit spel bewaren": writes the board to the save file, making the player's own save folder first
// when it is missing. Gives what the player is told: saved, or why it could not be.
QString saveGame(const Board& board, const SaveFolder& folder);

// "Vorig spel openen": the saved board, with what the player is told; no board when there is no
// save, or it cannot be read or is damaged.
struct OpenedGame {
    std::optional<Board> board;
    QString message;
};
OpenedGame openGame(const SaveFolder& folder);

} // namespace zorrimo
