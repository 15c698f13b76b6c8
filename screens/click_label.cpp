#include "click_label.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "device_pixels.h"
#include "board_keys.h"

namespace zorrimo {

namespace {

constexpr int kEdgeLineWidth = 1; // each of the edge's two lines

} // namespace

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : CellFace(text, parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

// "Vakje 4", or "Vakje 1, nu aan de beurt" for the one to click.
QString ClickLabel::spokenName() const
{
    const QString cell = QStringLiteral("Vakje %1").arg(text());
    return isEnabled() ? cell + QStringLiteral(", nu aan de beurt") : cell;
}

void ClickLabel::requestTurn(TurnDirection direction)
{
    if (direction == TurnDirection::Left)
        clickWithoutMouse();
}

void ClickLabel::clickWithoutMouse()
{
    if (!turnable())
        return;
    setFocusFrame(true);
    emit clicked(true);
}

void ClickLabel::paintEdge(QPainter& painter, const QRect& face, qreal ratio) const
{
    const QPalette& colours = palette();
    const int line = lineThickness(kEdgeLineWidth, ratio);
    fillEdge(painter, face, line, colours.color(QPalette::Dark), colours.color(QPalette::Light));
    fillEdge(painter, face.adjusted(line, line, -line, -line), line, colours.color(QPalette::Shadow),
             colours.color(QPalette::Midlight));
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

// Any key shows where the keyboard is. The keys of a left turn on the board click, as the left
// button is the one click.
void ClickLabel::keyPressEvent(QKeyEvent* event)
{
    setFocusFrame(true);
    if (turnOfKey(*event) != TurnDirection::Left || event->isAutoRepeat()) {
        CellFace::keyPressEvent(event);
        return;
    }
    event->accept();
    clickWithoutMouse();
}

} // namespace zorrimo
