#pragma once

#include <QString>
#include <vector>

namespace zorrimo {

// What the game says to a player who listens through a screen reader, in short Dutch sentences.
// Nothing here is shown on screen.

// A cell as a screen reader names it: its place on the board, the number it shows, and whether
// that number is home (shown in bold). "Vakje 5: 9", "Vakje 5: 5, op zijn plaats".
QString spokenCell(int index, const QString& caption, bool inPlace);

// A cell of the help screen's example: the number it shows, and whether it is the one to click.
// "Vakje 4", "Vakje 1, nu aan de beurt".
QString spokenExampleCell(const QString& caption, bool next);

struct TurnedCell {
    QString caption;
    bool inPlace;
};

// What a turn did: the numbers now in the turned cells, in reading order, and which of them are
// home. "Gedraaid: 3, 1, 4 en 6. 1 en 4 staan op hun plaats."
QString spokenTurn(const std::vector<TurnedCell>& cells);

// A new board: its size and the difficulty. "Speelveld van 4 bij 4 vakjes, beginneling."
QString spokenBoard(int n, bool beginner);

// "Muziek aan." or "Muziek uit."
QString spokenMusic(bool on);

} // namespace zorrimo
