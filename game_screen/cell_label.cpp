#include "cell_label.h"

#include <QMouseEvent>
#include <QPainter>

#include "colour_value.h"
#include "control_colours.h"
#include "device_pixels.h"

namespace zorrimo {

namespace {

constexpr int kCellTwips = 540;
constexpr double kCellPointSize = 20.25;
constexpr int kBorderWidth = 1; // a single line

int buttonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

} // namespace

CellLabel::CellLabel(int index, QWidget* parent) : TwipsPlaced<QLabel>(parent), index_(index)
{
    setObjectName(QStringLiteral("lblVakje(%1)").arg(index));
    setText(QStringLiteral("0"));
    setTwipsGeometry(0, 0, kCellTwips, kCellTwips);
    // Label 0 only holds N and is never shown: it keeps the default back colour. The cell paints
    // its own square, since the widget may reach a device pixel past it.
    if (index != 0)
        setBackColour(this, colours::kCellGreen);
    setAutoFillBackground(false);
    setForeColour(this, colours::kDarkBlue);
    setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(kCellPointSize);
    font.setWeight(QFont::Normal);
    setFont(font);
    setVisible(false);
    // An assistive tool reads the number as the label's name and the cell by its description.
    if (index != 0)
        setAccessibleDescription(QStringLiteral("Vakje %1").arg(index));
}

void CellLabel::mousePressEvent(QMouseEvent* event)
{
    const int button = buttonCode(event->button());
    if (button == 0 || !mouseDown_) {
        QLabel::mousePressEvent(event);
        return;
    }
    event->accept();
    mouseDown_(index_, button);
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
    return pixels.toLogical(face);
}

void CellLabel::paintCaption(QPainter& painter, const QRectF& face) const
{
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(face, static_cast<int>(alignment()), text());
}

} // namespace zorrimo
