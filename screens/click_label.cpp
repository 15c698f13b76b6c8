#include "click_label.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "device_pixels.h"
#include "focus_frame.h"

namespace zorrimo {

namespace {

constexpr int kEdgeLineWidth = 1; // each of the edge's two lines

} // namespace

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : TwipsPlaced<QLabel>(text, parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void ClickLabel::setFocusFrame(bool on)
{
    if (focusFrame_ == on)
        return;
    focusFrame_ = on;
    update();
}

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
    if (focusFrame_ && isEnabled())
        drawFocusFrame(painter, face, pixels.ratio());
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
        emit clicked(false);
}

// Any key shows where the keyboard is. L and Space are the keys of a left turn on the board, and
// the left button is the one click.
void ClickLabel::keyPressEvent(QKeyEvent* event)
{
    setFocusFrame(true);
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool leftTurn = (event->key() == Qt::Key_L && (modifiers & ~Qt::ShiftModifier) == Qt::NoModifier) ||
                          (event->key() == Qt::Key_Space && modifiers == Qt::NoModifier);
    if (!leftTurn || event->isAutoRepeat()) {
        TwipsPlaced<QLabel>::keyPressEvent(event);
        return;
    }
    event->accept();
    emit clicked(true);
}

} // namespace zorrimo
