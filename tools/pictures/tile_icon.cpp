#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <cmath>

#include "pictures.h"

QImage paintTileIcon(int size)
{
    // Drawn on a 128 px design, scaled to the size asked for.
    constexpr int kSize = 128;
    constexpr double kTile = 56;
    constexpr double kGap = 6;
    constexpr double kArcStart = 200; // degrees, counter-clockwise from three o'clock
    constexpr double kArcSweep = 270;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(double(size) / kSize, double(size) / kSize);

    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(36);
    font.setBold(true);
    painter.setFont(font);
    for (int i = 0; i < 4; ++i) {
        const QRectF tile(5 + (i % 2) * (kTile + kGap), 5 + (i / 2) * (kTile + kGap), kTile, kTile);
        painter.setPen(QPen(QColor(0x1f, 0x2a, 0x5a), 3));
        painter.setBrush(QColor(0x2e, 0xe0, 0x4a));
        painter.drawRoundedRect(tile, 9, 9);
        painter.setPen(QColor(0x00, 0x00, 0xc0));
        painter.drawText(tile, Qt::AlignCenter, QString::number(i + 1));
    }

    // A turning arrow over the middle, where the four tiles meet.
    const QPointF centre(kSize / 2.0, kSize / 2.0);
    QPainterPath arrow;
    const QRectF circle(centre - QPointF(12, 12), QSizeF(24, 24));
    arrow.arcMoveTo(circle, kArcStart);
    arrow.arcTo(circle, kArcStart, kArcSweep);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0xff, 0x8a, 0x00), 5, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(arrow);
    // The head points along the arc where it ends, turning left like the left button.
    const double end = qDegreesToRadians(kArcStart + kArcSweep);
    painter.translate(arrow.currentPosition());
    painter.rotate(qRadiansToDegrees(std::atan2(-std::cos(end), -std::sin(end))));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xff, 0x8a, 0x00));
    painter.drawPolygon(QPolygonF({QPointF(9, 0), QPointF(-3, -8), QPointF(-3, 8)}));
    return image;
}
