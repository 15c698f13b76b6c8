#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QtMath>
#include <cmath>
#include <optional>
#include <vector>

#include "pictures.h"

namespace {

// The icon is drawn in a box of this many units, then scaled to the size asked for.
constexpr int kBox = 128;

struct Stroke {
    QColor colour;
    double width;
    Qt::PenCapStyle cap;
};

// One outline of the icon, filled, stroked or both, in front of the outlines before it.
struct Part {
    QPainterPath path;
    std::optional<QColor> fill;
    std::optional<Stroke> stroke;
};

// Four number tiles, 2 x 2, around a turning arrow. The figures are outlines too, so the icon looks
// the same wherever it is drawn, whatever fonts are there.
std::vector<Part> tileIconParts()
{
    constexpr double kTile = 56;
    constexpr double kGap = 6;
    constexpr double kArcStart = 200; // degrees, counter-clockwise from three o'clock
    constexpr double kArcSweep = 270;
    const QColor orange(0xff, 0x8a, 0x00);
    std::vector<Part> parts;

    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(36);
    font.setBold(true);
    for (int i = 0; i < 4; ++i) {
        const QRectF tile(5 + (i % 2) * (kTile + kGap), 5 + (i / 2) * (kTile + kGap), kTile, kTile);
        QPainterPath outline;
        outline.addRoundedRect(tile, 9, 9);
        parts.push_back(
            {outline, QColor(0x2e, 0xe0, 0x4a), Stroke{QColor(0x1f, 0x2a, 0x5a), 3, Qt::SquareCap}});
        QPainterPath figure;
        figure.addText(0, 0, font, QString::number(i + 1));
        figure.translate(tile.center() - figure.boundingRect().center());
        parts.push_back({figure, QColor(0x00, 0x00, 0xc0), std::nullopt});
    }

    // A turning arrow over the middle, where the four tiles meet.
    const QPointF centre(kBox / 2.0, kBox / 2.0);
    QPainterPath arc;
    const QRectF circle(centre - QPointF(12, 12), QSizeF(24, 24));
    arc.arcMoveTo(circle, kArcStart);
    arc.arcTo(circle, kArcStart, kArcSweep);
    parts.push_back({arc, std::nullopt, Stroke{orange, 5, Qt::RoundCap}});
    // The head points along the arc where it ends, turning left like the left button.
    const double end = qDegreesToRadians(kArcStart + kArcSweep);
    QTransform head;
    head.translate(arc.currentPosition().x(), arc.currentPosition().y());
    head.rotate(qRadiansToDegrees(std::atan2(-std::cos(end), -std::sin(end))));
    QPainterPath triangle;
    triangle.addPolygon(head.map(QPolygonF({QPointF(9, 0), QPointF(-3, -8), QPointF(-3, 8)})));
    triangle.closeSubpath();
    parts.push_back({triangle, orange, std::nullopt});
    return parts;
}

QString number(double value) { return QString::number(value, 'f', 2).remove(QRegularExpression("\\.?0+$")); }

QString point(const QPainterPath::Element& element) { return number(element.x) + ' ' + number(element.y); }

// The outline as SVG path data. A figure that ends where it began is closed, so its stroke joins.
QString pathData(const QPainterPath& path)
{
    QStringList data;
    QPointF start;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        if (element.isMoveTo()) {
            start = element;
            data << 'M' + point(element);
        } else if (element.isLineTo()) {
            data << 'L' + point(element);
        } else if (element.isCurveTo()) {
            data << 'C' + point(element) + ' ' + point(path.elementAt(i + 1)) + ' ' +
                        point(path.elementAt(i + 2));
            i += 2;
        }
        const bool figureEnds = i + 1 == path.elementCount() || path.elementAt(i + 1).isMoveTo();
        if (figureEnds && !element.isMoveTo() && QPointF(path.elementAt(i)) == start)
            data << QStringLiteral("Z");
    }
    return data.join(' ');
}

QString svgColour(const QColor& colour) { return colour.name(QColor::HexRgb); }

} // namespace

QImage paintTileIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(double(size) / kBox, double(size) / kBox);
    for (const Part& part : tileIconParts()) {
        painter.setPen(part.stroke
                           ? QPen(part.stroke->colour, part.stroke->width, Qt::SolidLine, part.stroke->cap)
                           : QPen(Qt::NoPen));
        painter.setBrush(part.fill ? QBrush(*part.fill) : QBrush(Qt::NoBrush));
        painter.drawPath(part.path);
    }
    return image;
}

QByteArray tileIconSvg()
{
    QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                                 "viewBox=\"0 0 %1 %1\">\n")
                      .arg(kBox);
    for (const Part& part : tileIconParts()) {
        svg += QStringLiteral("  <path d=\"%1\" fill=\"%2\"")
                   .arg(pathData(part.path), part.fill ? svgColour(*part.fill) : "none");
        if (part.fill && part.path.fillRule() == Qt::OddEvenFill)
            svg += QStringLiteral(" fill-rule=\"evenodd\"");
        if (part.stroke)
            svg += QStringLiteral(
                       " stroke=\"%1\" stroke-width=\"%2\" stroke-linecap=\"%3\" stroke-linejoin=\"bevel\"")
                       .arg(svgColour(part.stroke->colour), number(part.stroke->width),
                            part.stroke->cap == Qt::RoundCap ? "round" : "square");
        svg += QStringLiteral("/>\n");
    }
    return (svg + QStringLiteral("</svg>\n")).toUtf8();
}
