#include "cell_label.h"

#include <QMouseEvent>
#include <QPainter>
#include <optional>

#include "colours.h"
#include "control_colours.h"
#include "device_pixels.h"
#include "spoken_text.h"
#include "touch_press.h"

namespace zorrimo {

namespace {

constexpr int kBorderWidth = 1; // a single line

// The left button turns left, the right and middle buttons right; other buttons do nothing.
std::optional<TurnDirection> turnOfButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return TurnDirection::Left;
    case Qt::RightButton:
    case Qt::MiddleButton:
        return TurnDirection::Right;
    default:
        return std::nullopt;
    }
}

} // namespace

CellLabel::CellLabel(int index, QWidget* parent) : CellFace(QString(), parent), index_(index)
{
    setObjectName(QStringLiteral("lblVakje(%1)").arg(index));
    setText(QStringLiteral("0"));
    // Label 0 only holds N and is never shown: it keeps the default back colour. The cell paints
    // its own square, since the widget may reach a device pixel past it.
    if (index != 0)
        setBackColour(this, colours::kCellGreen);
    setAutoFillBackground(false);
    setForeColour(this, colours::kDarkBlue);
    setVisible(false);
    // A finger turns as the mouse does: a tap left, a held press right.
    new TouchPress(this, [this](TurnDirection direction) {
        if (mouseDown_)
            mouseDown_(index_, direction);
    });
}

QString CellLabel::spokenName() const { return spokenCell(index_, text(), font().bold()); }

void CellLabel::requestTurn(TurnDirection direction)
{
    if (turnRequest_)
        turnRequest_(index_, direction);
}

void CellLabel::mousePressEvent(QMouseEvent* event)
{
    const std::optional<TurnDirection> direction = turnOfButton(event->button());
    if (!direction || !mouseDown_) {
        QLabel::mousePressEvent(event);
        return;
    }
    event->accept();
    mouseDown_(index_, *direction);
}

void CellLabel::paintEdge(QPainter& painter, const QRect& face, qreal ratio) const
{
    fillBorder(painter, face, lineThickness(kBorderWidth, ratio), Qt::black);
}

} // namespace zorrimo
