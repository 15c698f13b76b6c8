#include "rectangle_shape.h"

#include <QPainter>

namespace zorrimo {

RectangleShape::RectangleShape(QColor border, int borderWidth, std::optional<QColor> fill, QWidget* parent)
    : QWidget(parent), border_(border), borderWidth_(borderWidth), fill_(fill)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RectangleShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (fill_)
        painter.fillRect(rect(), *fill_);
    const double half = borderWidth_ / 2.0;
    QPen pen(border_, borderWidth_);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
}

} // namespace zorrimo
