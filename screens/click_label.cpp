#include "click_label.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "focus_frame.h"

namespace zorrimo {

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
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

void ClickLabel::paintEvent(QPaintEvent* event)
{
    if (isEnabled()) {
        QLabel::paintEvent(event);
        if (focusFrame_) {
            QPainter painter(this);
            drawFocusFrame(painter, rect());
        }
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = contentsRect();
    painter.setPen(palette().color(QPalette::Disabled, QPalette::Light));
    painter.drawText(area.translated(1, 1), int(alignment()), text());
    painter.setPen(palette().color(QPalette::Disabled, QPalette::WindowText));
    painter.drawText(area, int(alignment()), text());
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
        QLabel::keyPressEvent(event);
        return;
    }
    event->accept();
    emit clicked(true);
}

} // namespace zorrimo
