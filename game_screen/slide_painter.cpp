#include "slide_painter.h"

#include <QRegion>
#include <thread>

namespace zorrimo {

void SlidePainter::slideStepped(std::span<const int> movedCells)
{
    // Qt repaints nothing of a board that is not on screen (a game opened before the screen
    // shows, the tests): the region is not built for it.
    if (board_.isVisible()) {
        // A step moves a label less than a pixel, so one pixel around it covers where it stood.
        QRegion region;
        for (int cell : movedCells)
            region += labels_(cell)->geometry().adjusted(-1, -1, 1, 1);
        board_.repaint(region);
    }
    if (hold_.count() > 0)
        std::this_thread::sleep_for(hold_);
}

} // namespace zorrimo
