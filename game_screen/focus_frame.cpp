#include "focus_frame.h"

#include <QPainter>
#include <QRect>

namespace zorrimo {

namespace {

constexpr int kRingWidth = 3; // px
constexpr int kLineWidth = 1; // px

// Fills the band of the given width just inside `outer`.
void fillBand(QPainter& painter, const QRect& outer, int width, const QColor& colour)
{
    const QRect inner = outer.adjusted(width, width, -width, -width);
    painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), width), colour);
    painter.fillRect(QRect(outer.left(), inner.bottom() + 1, outer.width(), width), colour);
    painter.fillRect(QRect(outer.left(), inner.top(), width, inner.height()), colour);
    painter.fillRect(QRect(inner.right() + 1, inner.top(), width, inner.height()), colour);
}

} // namespace

void drawFocusFrame(QPainter& painter, const QRect& cell)
{
    fillBand(painter, cell, kRingWidth, Qt::black);
    fillBand(painter, cell.adjusted(kRingWidth, kRingWidth, -kRingWidth, -kRingWidth), kLineWidth, Qt::white);
}

} // namespace zorrimo
