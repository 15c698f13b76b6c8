#include "focus_frame.h"

#include <QPainter>
#include <QRect>

#include "device_pixels.h"

namespace zorrimo {

namespace {

constexpr int kRingWidth = 3; // logical px
constexpr int kLineWidth = 1; // logical px

} // namespace

void drawFocusFrame(QPainter& painter, const QRect& cell, qreal ratio)
{
    const int ring = lineThickness(kRingWidth, ratio);
    fillBorder(painter, cell, ring, Qt::black);
    fillBorder(painter, cell.adjusted(ring, ring, -ring, -ring), lineThickness(kLineWidth, ratio), Qt::white);
}

} // namespace zorrimo
