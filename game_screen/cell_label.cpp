#include "cell_label.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <optional>

#include "accessible_factory.h"
#include "board_layout.h"
#include "cell_accessible.h"
#include "colour_value.h"
#include "colours.h"
#include "control_colours.h"
#include "device_pixels.h"
#include "focus_frame.h"
#include "form_font.h"

namespace zorrimo {

namespace {

constexpr double kCellPointSize = 20.25;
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

CellLabel::CellLabel(int index, QWidget* parent) : TwipsPlaced<QLabel>(parent), index_(index)
{
    // Before the first caption: a change of caption already asks for the cell's accessible face.
    installAccessibleFactoryOnce<accessibleCell>();

    setObjectName(QStringLiteral("lblVakje(%1)").arg(index));
    setText(QStringLiteral("0"));
    setTwipsGeometry(0, 0, kCellSize, kCellSize);
    // Label 0 only holds N and is never shown: it keeps the default back colour. The cell paints
    // its own square, since the widget may reach a device pixel past it.
    if (index != 0)
        setBackColour(this, colours::kCellGreen);
    setAutoFillBackground(false);
    setForeColour(this, colours::kDarkBlue);
    setAlignment(Qt::AlignCenter);
    setFont(formFont(QStringLiteral("Arial"), kCellPointSize));
    setVisible(false);
}

void CellLabel::requestTurn(TurnDirection direction)
{
    if (turnRequest_)
        turnRequest_(index_, direction);
}

void CellLabel::setFocusFrame(bool on)
{
    if (focusFrame_ == on)
        return;
    focusFrame_ = on;
    update();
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

void CellLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRectF face = paintFace(painter);
    paintCaption(painter, face);
}

QRectF CellLabel::paintFace(QPainter& painter) const
{
    const DevicePixelPainter pixels(painter, *this);
    const QRect face = pixels.fromParent(deviceRect(pixels.ratio()));
    painter.fillRect(face, palette().color(QPalette::Window));
    fillBorder(painter, face, lineThickness(kBorderWidth, pixels.ratio()), Qt::black);
    if (focusFrame_)
        drawFocusFrame(painter, face, pixels.ratio());
    return pixels.toLogical(face);
}

void CellLabel::paintCaption(QPainter& painter, const QRectF& face) const
{
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(face, static_cast<int>(alignment()), text());
}

} // namespace zorrimo
