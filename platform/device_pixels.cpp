#include "device_pixels.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "twips.h"

namespace zorrimo {

namespace {

QPoint rounded(const QPointF& point) { return {qRound(point.x()), qRound(point.y())}; }

// A rectangle from its edges: the right and bottom edges lie just past its last pixels.
QRect fromEdges(const QPoint& topLeft, const QPoint& bottomRight)
{
    return {topLeft, bottomRight - QPoint(1, 1)};
}

} // namespace

QRect twipsToDeviceRect(int left, int top, int width, int height, qreal ratio)
{
    return fromEdges({twipsToDevicePixels(left, ratio), twipsToDevicePixels(top, ratio)},
                     {twipsToDevicePixels(left + width, ratio), twipsToDevicePixels(top + height, ratio)});
}

// The window puts a widget's logical edge e at the device pixel round((o + e) * ratio), o being
// the parent's logical origin, and the parent's own origin at round(o * ratio): an edge at
// device pixel d counted from the parent is held by the logical edge floor(d / ratio) on the
// left and ceil(d / ratio) on the right, however o * ratio is rounded.
QRect coveringRect(const QRect& device, qreal ratio)
{
    const auto down = [ratio](int d) { return static_cast<int>(std::floor(d / ratio)); };
    const auto up = [ratio](int d) { return static_cast<int>(std::ceil(d / ratio)); };
    return fromEdges({down(device.left()), down(device.top())},
                     {up(device.right() + 1), up(device.bottom() + 1)});
}

int lineThickness(int width, qreal ratio)
{
    if (width <= 0)
        return 0;
    return std::max(1, static_cast<int>(std::lround(width * ratio)));
}

DevicePixelPainter::DevicePixelPainter(QPainter& painter, const QWidget& widget)
    : painter_(painter), toDevice_(painter.deviceTransform()), ratio_(widget.devicePixelRatio()),
      parentOrigin_(rounded(toDevice_.map(QPointF(-widget.x(), -widget.y()))))
{
    painter_.save();
    painter_.setWorldTransform(toDevice_.inverted() * painter_.worldTransform());
}

DevicePixelPainter::~DevicePixelPainter() { painter_.restore(); }

QRect DevicePixelPainter::fromLogical(const QRectF& logical) const
{
    const QRectF device = toDevice_.mapRect(logical);
    return fromEdges(rounded(device.topLeft()), rounded(device.bottomRight()));
}

QRectF DevicePixelPainter::toLogical(const QRect& device) const
{
    return toDevice_.inverted().mapRect(QRectF(device));
}

void fillEdge(QPainter& painter, const QRect& rect, int thickness, const QColor& topLeft,
              const QColor& bottomRight)
{
    const int t = std::min({thickness, rect.width() / 2, rect.height() / 2});
    if (t <= 0)
        return;
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width() - t, t), topLeft);
    painter.fillRect(QRect(rect.left(), rect.top() + t, t, rect.height() - 2 * t), topLeft);
    painter.fillRect(QRect(rect.left(), rect.bottom() - t + 1, rect.width(), t), bottomRight);
    painter.fillRect(QRect(rect.right() - t + 1, rect.top(), t, rect.height() - t), bottomRight);
}

} // namespace zorrimo
