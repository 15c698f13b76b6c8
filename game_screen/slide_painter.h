#pragma once

#include <QWidget>
#include <chrono>

#include "qt_cell_labels.h"
#include "rotatie.h"

namespace zorrimo {

// Shows the slide of a turn: after each step it repaints the moved labels on the spot, with
// no event loop in between, and holds a moment, so a turn of 48 steps takes about 0.2 s at
// 4 ms. A hold of 0 (the tests) does not wait.
class SlidePainter final : public SlideObserver {
public:
    SlidePainter(QWidget& board, const CellLabelArray& labels, std::chrono::milliseconds hold)
        : board_(board), labels_(labels), hold_(hold)
    {
    }

    void slideStepped(std::span<const int> movedCells) override;

private:
    QWidget& board_;
    const CellLabelArray& labels_;
    std::chrono::milliseconds hold_;
};

} // namespace zorrimo
