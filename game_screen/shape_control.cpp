/*
 * Paints a rectangle in layers, the background, the fill over it and the border on top, and lets
 * mouse presses through to what lies below.
 */
#include "shape_control.h"

#include <QPainter>

#include "colour_value.h"

namespace zorrimo {

ShapeControl::ShapeControl(const QString& name, const Style& style, QWidget* parent)
    : TwipsPlaced<QWidget>(parent), style_(style)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (style_.backColour)
        painter.fillRect(rect(), colourValue(*style_.backColour));
    if (style_.fillColour)
        painter.fillRect(rect(), colourValue(*style_.fillColour));
    // The border is at most half the shorter side: a border of 5 on a shape of 10 by 6 becomes 3.
    const int border = std::min({style_.borderWidth, width() / 2, height() / 2});
    if (border <= 0)
        return;
    const QColor colour = colourValue(style_.borderColour);
    const QRect r = rect();
    painter.fillRect(r.left(), r.top(), r.width(), border, colour);
    // QRect::bottom() is the last row inside, hence the + 1: with height 10 and border 2 the strip
    // starts at row 8.
    painter.fillRect(r.left(), r.bottom() - border + 1, r.width(), border, colour);
    painter.fillRect(r.left(), r.top(), border, r.height(), colour);
    painter.fillRect(r.right() - border + 1, r.top(), border, r.height(), colour);
}

} // namespace zorrimo
