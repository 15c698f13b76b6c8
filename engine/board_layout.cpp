#include "board_layout.h"

namespace zorrimo {

std::optional<int> boardSizeOf(double number)
{
    for (int n = kMinSize; n <= kMaxSize; ++n) {
        if (number == n)
            return n;
    }
    return std::nullopt;
}

bool isInPlace(const CellLabels& cells, int i) { return cells.caption(i) == std::to_string(i); }

void MarkeerVakje(CellLabels& cells, int i)
{
    if (i < 1 || i >= CellLabels::kCount)
        return;
    cells.setBold(i, isInPlace(cells, i));
}

void PlaatsVakjes(CellLabels& cells, int n, Marking marking)
{
    if (!isBoardSize(n))
        return;
    for (int i = 1; i <= n * n; ++i) {
        if (i == 1) {
            cells.setLeft(i, kFirstCell);
            cells.setTop(i, kFirstCell);
        } else {
            cells.setLeft(i, cells.left(i - 1) + kCellPitch);
            cells.setTop(i, cells.top(i - 1));
            // The first cell of each row arrives one pitch past the last column and wraps.
            if (cells.left(i) > kCellPitch * (n - 1) + kCellPitch) {
                cells.setLeft(i, kFirstCell);
                cells.setTop(i, cells.top(i - 1) + kCellPitch);
            }
        }
        cells.setVisible(i, true);
        if (marking == Marking::On) {
            MarkeerVakje(cells, i);
            if (cells.bold(i) && cells.caption(i) == "100")
                cells.setCaption(i, "H");
        }
    }
}

} // namespace zorrimo
