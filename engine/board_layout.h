#pragma once

#include <optional>

#include "cell_labels.h"

namespace zorrimo {

constexpr int kMinSize = 3;
constexpr int kMaxSize = 10;
constexpr int kCellSize = 540;  // twips
constexpr int kCellPitch = 660; // twips: the cell plus a gap of 120
constexpr int kFirstCell = 480; // twips: left and top of cell 1

constexpr bool isBoardSize(int n) { return n >= kMinSize && n <= kMaxSize; }
constexpr bool isCellOf(int n, int k) { return isBoardSize(n) && k >= 1 && k <= n * n; }

// The board size a number stands for: a whole number from 3 to 10, or none.
std::optional<int> boardSizeOf(double number);

// The level menu lists every size in order: item 1 is 3 x 3, the last item 10 x 10.
constexpr int kLevelItems = kMaxSize - kMinSize + 1;
constexpr int boardSizeOfLevel(int item) { return item + kMinSize - 1; }
constexpr int levelOfBoardSize(int n) { return n - kMinSize + 1; }

// A cell is in place when its caption is its own index in decimal: text, not value, so "07"
// in cell 7 and "H" in cell 100 are out of place.
bool isInPlace(const CellLabels& cells, int i);

// Sets the bold flag of cell i by the in-place rule and changes nothing else.
void MarkeerVakje(CellLabels& cells, int i);

enum class Marking { Off, On };

// Places and shows cells 1..N*N on the grid. With marking it also sets every bold flag and
// writes "H" for an in-place 100. Labels above N*N are not touched; a size outside 3..10
// touches nothing.
void PlaatsVakjes(CellLabels& cells, int n, Marking marking);

} // namespace zorrimo
