#include "click_label.h"

#include <QMouseEvent>
#include <QPainter>

#include "device_pixels.h"

namespace zorrimo {

namespace {

constexpr int kEdgeLineWidth = 1; // each of the edge's two lines

} // namespace

void ClickLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRectF face = paintFace(painter);
    paintCaption(painter, face);
}

QRectF ClickLabel::paintFace(QPainter& painter) const
{
    const DevicePixelPainter pixels(painter, *this);
    const QRect face = pixels.fromParent(deviceRect(pixels.ratio()));
    const QPalette& colours = palette();
    painter.fillRect(face, colours.color(QPalette::Window));
    const int line = lineThickness(kEdgeLineWidth, pixels.ratio());
    fillEdge(painter, face, line, colours.color(QPalette::Dark), colours.color(QPalette::Light));
    fillEdge(painter, face.adjusted(line, line, -line, -line), line, colours.color(QPalette::Shadow),
             colours.color(QPalette::Midlight));
    return pixels.toLogical(face);
}

void ClickLabel::paintCaption(QPainter& painter, const QRectF& face) const
{
    const int flags = static_cast<int>(alignment());
    if (!isEnabled()) {
        painter.setPen(palette().color(QPalette::Disabled, QPalette::Light));
        painter.drawText(face.translated(1, 1), flags, text());
    }
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(face, flags, text());
}

void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click)
        emit clicked();
}

} // namespace zorrimo
