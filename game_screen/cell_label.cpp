#include "cell_label.h"

#include <QMouseEvent>
#include <QPainter>
#include <optional>

#include "colours.h"
#include "control_colours.h"
#include "device_pixels.h"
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

QString spokenNumber(const QString& caption)
{
    return caption == QLatin1String("H") ? QStringLiteral("100") : caption;
}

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
        if (press_)
            press_(index_, direction, PressedBy::Pointer);
    });
}

void CellLabel::showCaption(const std::string& caption, bool bold)
{
    const QString text = QString::fromLatin1(caption);
    if (this->text() != text)
        setText(text);
    if (font().bold() != bold) {
        QFont weight = font();
        weight.setBold(bold);
        setFont(weight);
    }
}

QString CellLabel::spokenName() const
{
    const QString cell = QStringLiteral("Vakje %1: %2").arg(index_).arg(spokenNumber(text()));
    return font().bold() ? cell + QStringLiteral(", op zijn plaats") : cell;
}

void CellLabel::requestTurn(TurnDirection direction)
{
    if (press_)
        press_(index_, direction, PressedBy::KeyOrAssistiveTool);
}

void CellLabel::mousePressEvent(QMouseEvent* event)
{
    const std::optional<TurnDirection> direction = turnOfButton(event->button());
    if (!direction || !press_) {
        QLabel::mousePressEvent(event);
        return;
    }
    event->accept();
    press_(index_, *direction, PressedBy::Pointer);
}

void CellLabel::paintEdge(QPainter& painter, const QRect& face, qreal ratio) const
{
    fillBorder(painter, face, lineThickness(kBorderWidth, ratio), Qt::black);
}

} // namespace zorrimo
