#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QTransform>

#include "twips.h"

class QPainter;
class QWidget;

namespace zorrimo {

// On a scaled screen a logical pixel is 1.25, 1.5 or 2 device pixels. Controls that draw their
// own edges draw them on whole device pixels: each edge of their twips is scaled and rounded on
// its own, the same way for every control, so controls that meet in twips meet on the screen, the
// gaps of a grid stay even and a border is equally thick on all four sides.

// A rectangle in twips as device pixels, counted from the parent's origin.
QRect twipsToDeviceRect(int left, int top, int width, int height, qreal ratio);
// The logical rectangle that holds every device pixel of `device` (both counted from the parent's
// origin), wherever the parent's origin falls on the device pixels.
QRect coveringRect(const QRect& device, qreal ratio);
// A line `width` logical pixels wide in whole device pixels: at least one, and none for width 0.
int lineThickness(int width, qreal ratio);

// Paints a widget on whole device pixels. While it lives, the painter's coordinates are the
// device pixels of what is painted on, whatever logical place the widget has; then the painter
// is as it was.
class DevicePixelPainter {
public:
    DevicePixelPainter(QPainter& painter, const QWidget& widget);
    ~DevicePixelPainter();
    DevicePixelPainter(const DevicePixelPainter&) = delete;
    DevicePixelPainter& operator=(const DevicePixelPainter&) = delete;

    qreal ratio() const { return ratio_; }
    // A rectangle of the widget's logical coordinates on the device pixels the window gives it,
    // each edge rounded as the window rounds a widget's edges.
    QRect fromLogical(const QRectF& logical) const;
    // A rectangle of device pixels counted from the origin of the widget's parent.
    QRect fromParent(const QRect& device) const { return device.translated(parentOrigin_); }
    // A rectangle of device pixels in the widget's logical coordinates, to lay out text in it.
    QRectF toLogical(const QRect& device) const;

private:
    QPainter& painter_;
    QTransform toDevice_; // from the widget's logical coordinates
    qreal ratio_;
    QPoint parentOrigin_;
};

// Fills a band `thickness` device pixels wide along the inside of `rect`, the same on all four
// sides and never more than half the rectangle: the top and left in one colour, the bottom and
// right, corners included, in the other.
void fillEdge(QPainter& painter, const QRect& rect, int thickness, const QColor& topLeft,
              const QColor& bottomRight);

// A border of one colour: a band `thickness` device pixels wide along the inside of `rect`.
inline void fillBorder(QPainter& painter, const QRect& rect, int thickness, const QColor& colour)
{
    fillEdge(painter, rect, thickness, colour, colour);
}

} // namespace zorrimo
