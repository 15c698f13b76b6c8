#pragma once

#include <vector>

#include "board.h"

namespace zorrimo {

// A turned cell's glide in the slide that shows a player's turn: kSlideSteps steps of
// kSlideStepTwips along one axis, toward the cell that receives its number. After the last step
// the numbers move on and every cell stands where it began.
struct Glide {
    int cell;
    bool horizontal;
    int sign; // +1 right or down, -1 left or up
};
constexpr int kSlideSteps = 48;
constexpr int kSlideStepTwips = 10;

// What one turn does: the board after it, the turned cells (the slots Vak1..Vak4 of a block or
// Vak1..Vak8 of a ring, which run in reading order) and their glides in the order they move.
struct Turn {
    Board board;
    std::vector<int> cells;
    std::vector<Glide> slide;
};

// RoteerBlok: turns the 2 x 2 block (a beginner's board) or the ring of eight cells around the
// centre of a 3 x 3 square (an expert's) that cell k selects, one place: left counter-clockwise,
// right clockwise. Blocks and squares that would reach past the right or bottom edge are pushed
// inward. Captions move as text, unchanged; the turned cells are marked bold by the in-place
// rule, every other cell keeps its flag. A board without a size, or a k off it, turns nothing.
Turn RoteerBlok(const Board& board, int k, TurnDirection direction);

} // namespace zorrimo
