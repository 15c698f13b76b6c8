#include "pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

namespace {

const QColor kBackground(0xff, 0xe0, 0xc0); // the end screen's colour
const QColor kOutline(0x5a, 0x3a, 0x2a);
const QColor kFace(0xff, 0xf6, 0xee);
const QColor kHair(0xff, 0x70, 0x30);
const QColor kSuit(0x2e, 0x7d, 0xd2);
const QColor kRed(0xe5, 0x2b, 0x2b);

void disc(QPainter& painter, QPointF centre, double rx, double ry, const QColor& fill, double outline = 2.5)
{
    painter.setPen(outline > 0 ? QPen(kOutline, outline) : Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(centre, rx, ry);
}

void drawConfetti(QPainter& painter, QSize size)
{
    QRandomGenerator random(20240611); // the same confetti every time the picture is drawn
    const QColor colours[] = {QColor(0xe5, 0x39, 0x35), QColor(0x43, 0xa0, 0x47), QColor(0x1e, 0x88, 0xe5),
                              QColor(0xfb, 0xc0, 0x2d), QColor(0x8e, 0x24, 0xaa)};
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 46; ++i) {
        const QPointF at(random.bounded(size.width()), random.bounded(size.height() - 120));
        if (QLineF(at, QPointF(212, 190)).length() < 150)
            continue;
        QColor colour = colours[i % 5];
        colour.setAlpha(170);
        painter.setBrush(colour);
        painter.save();
        painter.translate(at);
        painter.rotate(random.bounded(180));
        if (i % 2 == 0)
            painter.drawEllipse(QPointF(0, 0), 5, 5);
        else
            painter.drawRect(QRectF(-7, -3, 14, 6));
        painter.restore();
    }
}

void drawBody(QPainter& painter)
{
    QPainterPath suit;
    suit.moveTo(70, 401);
    suit.cubicTo(80, 330, 130, 300, 212, 300);
    suit.cubicTo(294, 300, 344, 330, 354, 401);
    suit.closeSubpath();
    painter.setPen(QPen(kOutline, 3));
    painter.setBrush(kSuit);
    painter.drawPath(suit);

    painter.save();
    painter.setClipPath(suit);
    const QPointF dots[] = {{110, 360}, {150, 390}, {270, 385}, {315, 355}, {95, 400}, {330, 398}};
    for (const QPointF& dot : dots)
        disc(painter, dot, 11, 11, QColor(0xff, 0xd5, 0x4f), 0);
    painter.restore();

    disc(painter, QPointF(212, 345), 12, 12, kRed);
    disc(painter, QPointF(212, 382), 12, 12, kRed);
    for (double y : {345.0, 382.0})
        disc(painter, QPointF(208, y - 4), 3.5, 3.5, QColor(255, 255, 255, 200), 0);
}

void drawCollar(QPainter& painter)
{
    const QColor colours[] = {QColor(0xff, 0xff, 0xff), QColor(0xff, 0xb3, 0xc6)};
    for (int i = 0; i < 9; ++i) {
        const double x = 116 + i * 24;
        const double y = 292 + (i == 0 || i == 8 ? 6 : 0);
        disc(painter, QPointF(x, y), 20, 16, colours[i % 2]);
    }
}

void drawHair(QPainter& painter)
{
    const QPointF tufts[] = {{112, 150}, {96, 186},  {104, 224}, {128, 122},
                             {312, 150}, {328, 186}, {320, 224}, {296, 122}};
    for (const QPointF& tuft : tufts)
        disc(painter, tuft, 27, 25, kHair);
}

void drawHat(QPainter& painter)
{
    QPainterPath cone;
    cone.moveTo(170, 112);
    cone.lineTo(254, 112);
    cone.lineTo(218, 22);
    cone.closeSubpath();
    painter.setPen(QPen(kOutline, 3));
    painter.setBrush(QColor(0x43, 0xa0, 0x47));
    painter.drawPath(cone);
    painter.save();
    painter.setClipPath(cone);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xfb, 0xc0, 0x2d));
    for (int band = 0; band < 3; ++band)
        painter.drawRect(QRectF(150, 40 + band * 28, 140, 12));
    painter.restore();
    painter.setPen(QPen(kOutline, 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(cone);
    disc(painter, QPointF(218, 22), 14, 14, kRed);
}

void drawEye(QPainter& painter, double x)
{
    // The blue diamonds above and below the eye.
    QPainterPath diamond;
    diamond.moveTo(x, 140);
    diamond.lineTo(x + 9, 168);
    diamond.lineTo(x, 206);
    diamond.lineTo(x - 9, 168);
    diamond.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x64, 0xb5, 0xf6));
    painter.drawPath(diamond);

    disc(painter, QPointF(x, 176), 15, 19, Qt::white);
    disc(painter, QPointF(x + 2, 178), 8, 9, QColor(0x2b, 0x2b, 0x3a), 0);
    disc(painter, QPointF(x + 5, 174), 3, 3, Qt::white, 0);

    painter.setPen(QPen(kOutline, 4, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(x - 16, 138, 32, 20), 30 * 16, 120 * 16);
}

void drawMouth(QPainter& painter)
{
    QPainterPath makeup;
    makeup.moveTo(148, 228);
    makeup.cubicTo(160, 300, 264, 300, 276, 228);
    makeup.cubicTo(250, 250, 174, 250, 148, 228);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xff, 0xd6, 0xd6));
    painter.drawPath(makeup);

    QPainterPath smile;
    smile.moveTo(160, 236);
    smile.cubicTo(172, 288, 252, 288, 264, 236);
    smile.cubicTo(236, 252, 188, 252, 160, 236);
    painter.setPen(QPen(kOutline, 2.5));
    painter.setBrush(kRed);
    painter.drawPath(smile);

    painter.save();
    painter.setClipPath(smile);
    disc(painter, QPointF(212, 282), 26, 16, QColor(0xff, 0x8a, 0x9a), 0);
    painter.restore();
}

void drawFace(QPainter& painter)
{
    disc(painter, QPointF(212, 192), 96, 100, kFace, 3);
    disc(painter, QPointF(150, 228), 17, 12, QColor(255, 140, 160, 120), 0);
    disc(painter, QPointF(274, 228), 17, 12, QColor(255, 140, 160, 120), 0);
    drawEye(painter, 178);
    drawEye(painter, 246);
    drawMouth(painter);

    QRadialGradient shine(QPointF(206, 206), 26, QPointF(202, 200));
    shine.setColorAt(0, QColor(0xff, 0x9a, 0x9a));
    shine.setColorAt(0.35, kRed);
    shine.setColorAt(1, kRed.darker(130));
    painter.setPen(QPen(kOutline, 2.5));
    painter.setBrush(shine);
    painter.drawEllipse(QPointF(212, 214), 22, 21);
}

// The right hand in a white glove, raised to wave goodbye, with two strokes of motion.
void drawWave(QPainter& painter)
{
    QPainterPath sleeve;
    sleeve.moveTo(318, 340);
    sleeve.cubicTo(340, 320, 350, 300, 352, 282);
    sleeve.lineTo(378, 288);
    sleeve.cubicTo(376, 312, 364, 340, 340, 366);
    sleeve.closeSubpath();
    painter.setPen(QPen(kOutline, 3));
    painter.setBrush(kSuit);
    painter.drawPath(sleeve);
    disc(painter, QPointF(366, 284), 18, 10, Qt::white);

    painter.save();
    painter.translate(368, 246);
    painter.rotate(12);
    painter.setPen(QPen(kOutline, 2.5));
    painter.setBrush(Qt::white);
    for (int finger = 0; finger < 4; ++finger)
        painter.drawRoundedRect(QRectF(-24 + finger * 12, -40 + (finger == 0 || finger == 3 ? 8 : 0), 12, 36),
                                6, 6);
    painter.drawRoundedRect(QRectF(-26, -14, 52, 40), 16, 16);
    painter.save();
    painter.translate(-24, 6);
    painter.rotate(-40);
    painter.drawRoundedRect(QRectF(-18, -6, 24, 12), 6, 6);
    painter.restore();
    painter.restore();

    painter.setPen(QPen(kOutline, 3, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(388, 196, 26, 50), -50 * 16, 100 * 16);
    painter.drawArc(QRectF(394, 188, 24, 70), -40 * 16, 80 * 16);
}

} // namespace

QImage drawClown(int density)
{
    // Drawn on the 425 x 401 px the end screen shows it at.
    const QSize design(425, 401);
    QImage image(design * density, QImage::Format_RGB32);
    image.fill(kBackground);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(density, density);

    QRadialGradient glow(QPointF(212, 200), 200);
    glow.setColorAt(0, QColor(0xff, 0xf4, 0xe4));
    glow.setColorAt(1, kBackground);
    painter.fillRect(QRect(QPoint(0, 0), design), glow);
    drawConfetti(painter, design);

    drawBody(painter);
    drawWave(painter);
    drawCollar(painter);
    drawHair(painter);
    drawFace(painter);
    drawHat(painter);
    return image;
}
