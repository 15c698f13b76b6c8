#include "shape_control.h"

#include <QPainter>

#include "device_pixels.h"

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
    const DevicePixelPainter pixels(painter, *this);
    const QRect shape = pixels.fromParent(deviceRect(pixels.ratio()));
    if (style_.backColour)
        painter.fillRect(shape, *style_.backColour);
    if (style_.fillColour)
        painter.fillRect(shape, *style_.fillColour);
    fillBorder(painter, shape, lineThickness(style_.borderWidth, pixels.ratio()), style_.borderColour);
}

} // namespace zorrimo
