#include "pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

const QColor kNavy(0x1c, 0x3d, 0x8c);

// Four rounded squares, two by two, tilted as if caught turning, with an arrow that runs round
// them to the left.
void drawEmblem(QPainter& painter, QPointF centre, double size)
{
    const double cell = size * 0.25;
    const double gap = size * 0.035;
    const QColor colours[4] = {QColor(0xe5, 0x39, 0x35), QColor(0xfb, 0xc0, 0x2d), QColor(0x1e, 0x88, 0xe5),
                               QColor(0x43, 0xa0, 0x47)};
    painter.save();
    painter.translate(centre);
    painter.rotate(-14);
    for (int i = 0; i < 4; ++i) {
        const double x = (i % 2 == 0 ? -cell - gap / 2 : gap / 2);
        const double y = (i / 2 == 0 ? -cell - gap / 2 : gap / 2);
        painter.setPen(QPen(colours[i].darker(130), size * 0.012));
        painter.setBrush(colours[i]);
        painter.drawRoundedRect(QRectF(x, y, cell, cell), cell * 0.2, cell * 0.2);
    }
    painter.restore();

    const double radius = size * 0.40;
    QPen arc(kNavy, size * 0.045, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(arc);
    painter.setBrush(Qt::NoBrush);
    const QRectF ring(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    painter.drawArc(ring, 40 * 16, 250 * 16);

    // The arrow head at the arc's end, pointing on to the left (counter-clockwise).
    const double end = (40 + 250) * M_PI / 180.0;
    const QPointF tip(centre.x() + radius * std::cos(end), centre.y() - radius * std::sin(end));
    const QPointF along(-std::sin(end), -std::cos(end)); // direction of travel, y pointing down
    const QPointF across(std::cos(end), -std::sin(end));
    const double head = size * 0.14;
    QPainterPath arrow;
    arrow.moveTo(tip + along * head);
    arrow.lineTo(tip + across * head * 0.55);
    arrow.lineTo(tip - across * head * 0.55);
    arrow.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(kNavy);
    painter.drawPath(arrow);
}

} // namespace

QImage drawKavlunLogo(int height)
{
    constexpr int kWidth = 440;
    constexpr int kHeight = 294;
    QImage image(height * kWidth / kHeight, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(double(image.width()) / kWidth, double(image.height()) / kHeight);

    const QRectF card = QRectF(0, 0, kWidth, kHeight).adjusted(4, 4, -4, -4);
    QLinearGradient paper(card.topLeft(), card.bottomLeft());
    paper.setColorAt(0, QColor(0xff, 0xff, 0xff));
    paper.setColorAt(1, QColor(0xe8, 0xf0, 0xff));
    painter.setPen(QPen(kNavy, 6));
    painter.setBrush(paper);
    painter.drawRoundedRect(card, 28, 28);

    drawEmblem(painter, QPointF(220, 92), 150);

    QFont name("Liberation Sans");
    name.setPixelSize(76);
    name.setBold(true);
    name.setLetterSpacing(QFont::AbsoluteSpacing, 4);
    painter.setFont(name);
    painter.setPen(kNavy);
    painter.drawText(QRectF(0, 160, kWidth, 84), Qt::AlignHCenter | Qt::AlignVCenter, "KAVLUN");

    QFont motto("Liberation Sans");
    motto.setPixelSize(25);
    motto.setItalic(true);
    painter.setFont(motto);
    painter.setPen(QColor(0x4a, 0x5f, 0x8f));
    painter.drawText(QRectF(0, 238, kWidth, 36), Qt::AlignHCenter | Qt::AlignVCenter, "educatieve software");
    return image;
}

QImage drawKavlunIcon()
{
    QImage image(128, 128, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawEmblem(painter, QPointF(64, 64), 140);
    return image;
}
