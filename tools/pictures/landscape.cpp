#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <cmath>
#include <numbers>

#include "pictures.h"

namespace {

// Drawn on a 720 x 800 design. The game stretches the picture to a frame of at most 603 x 497 px
// and decodes it at the size it shows it; the file holds twice that, so a screen of twice the
// pixel density shows it sharp, and a normal screen decodes the largest frame straight at half
// size.
constexpr int kWidth = 720;
constexpr int kHeight = 800;
constexpr int kFileWidth = 2 * 603;
constexpr int kFileHeight = 2 * 497;
constexpr double kTau = 2 * std::numbers::pi;

void paintSky(QPainter& painter)
{
    QLinearGradient sky(0, 0, 0, kHeight * 0.75);
    sky.setColorAt(0.0, QColor(0x2f, 0x9b, 0xea));
    sky.setColorAt(0.6, QColor(0x9f, 0xd8, 0xfb));
    sky.setColorAt(1.0, QColor(0xff, 0xee, 0xd2));
    painter.fillRect(0, 0, kWidth, kHeight, sky);
}

void paintSun(QPainter& painter)
{
    const QPointF centre(kWidth - 95, 105);
    QRadialGradient glow(centre, 190);
    glow.setColorAt(0.0, QColor(255, 244, 170, 230));
    glow.setColorAt(0.35, QColor(255, 230, 120, 120));
    glow.setColorAt(1.0, QColor(255, 230, 120, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(centre, 190, 190);
    painter.setBrush(QColor(0xff, 0xd3, 0x3d));
    painter.drawEllipse(centre, 60, 60);
}

void paintCloud(QPainter& painter, QPointF at, double scale)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 235));
    const struct {
        double dx, dy, rx, ry;
    } puffs[] = {{-60, 8, 42, 26}, {-20, -12, 46, 36}, {28, -4, 50, 34}, {68, 10, 36, 22}, {5, 14, 80, 22}};
    for (const auto& puff : puffs)
        painter.drawEllipse(at + QPointF(puff.dx, puff.dy) * scale, puff.rx * scale, puff.ry * scale);
}

void paintBalloon(QPainter& painter, QPointF c, double r, QColor main, QColor band)
{
    QPainterPath envelope;
    envelope.moveTo(c.x() - 0.28 * r, c.y() + 1.22 * r);
    envelope.cubicTo(c.x() - 0.6 * r, c.y() + 0.9 * r, c.x() - r, c.y() + 0.45 * r, c.x() - r, c.y());
    envelope.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 180, -180);
    envelope.cubicTo(c.x() + r, c.y() + 0.45 * r, c.x() + 0.6 * r, c.y() + 0.9 * r, c.x() + 0.28 * r,
                     c.y() + 1.22 * r);
    envelope.closeSubpath();

    // Ropes and basket first, so the envelope's neck covers the rope ends.
    const QRectF basket(c.x() - 0.2 * r, c.y() + 1.55 * r, 0.4 * r, 0.28 * r);
    painter.setPen(QPen(QColor(0x5a, 0x3d, 0x22), std::max(1.0, r / 45)));
    painter.drawLine(QPointF(c.x() - 0.26 * r, c.y() + 1.2 * r), basket.topLeft());
    painter.drawLine(QPointF(c.x() + 0.26 * r, c.y() + 1.2 * r), basket.topRight());
    painter.setBrush(QColor(0xb0, 0x78, 0x3c));
    painter.drawRoundedRect(basket, r * 0.04, r * 0.04);

    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(main);
    painter.drawPath(envelope);
    painter.setClipPath(envelope);
    painter.setBrush(band);
    painter.drawEllipse(QPointF(c.x(), c.y() + 0.2 * r), 0.62 * r, 1.5 * r);
    painter.setBrush(main);
    painter.drawEllipse(QPointF(c.x(), c.y() + 0.2 * r), 0.24 * r, 1.5 * r);
    QRadialGradient shade(c + QPointF(-0.35 * r, -0.45 * r), 1.9 * r);
    shade.setColorAt(0.0, QColor(255, 255, 255, 110));
    shade.setColorAt(0.45, QColor(255, 255, 255, 0));
    shade.setColorAt(1.0, QColor(0, 0, 40, 90));
    painter.setBrush(shade);
    painter.drawRect(envelope.boundingRect());
    painter.restore();
}

// A kite of four coloured tiles, 2 x 2, standing on a corner, with its string and bows.
void paintKite(QPainter& painter, QPointF top, double tile)
{
    painter.save();
    painter.translate(top);
    painter.rotate(45);
    const QColor colours[] = {QColor(0xff, 0x5a, 0x5f), QColor(0xff, 0xc8, 0x3d), QColor(0x3d, 0xc4, 0x6b),
                              QColor(0x4a, 0x7d, 0xff)};
    painter.setPen(QPen(QColor(0x1f, 0x2a, 0x5a), 2));
    for (int i = 0; i < 4; ++i) {
        painter.setBrush(colours[i]);
        painter.drawRect(QRectF((i % 2) * tile, (i / 2) * tile, tile, tile));
    }
    painter.restore();

    const QPointF tail = top + QPointF(0, 2 * tile * std::numbers::sqrt2);
    QPainterPath string;
    string.moveTo(tail);
    for (int i = 1; i <= 40; ++i) {
        const double t = i / 40.0;
        string.lineTo(tail + QPointF(18 * std::sin(t * kTau * 1.5), t * 150));
    }
    painter.setPen(QPen(QColor(0x1f, 0x2a, 0x5a), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(string);
    painter.setPen(Qt::NoPen);
    for (int i = 1; i <= 3; ++i) {
        const QPointF bow = string.pointAtPercent(i / 4.0);
        painter.setBrush(colours[i % 4]);
        painter.drawPolygon(QPolygonF({bow, bow + QPointF(-10, -6), bow + QPointF(-10, 6)}));
        painter.drawPolygon(QPolygonF({bow, bow + QPointF(10, -6), bow + QPointF(10, 6)}));
    }
}

QPainterPath hill(double baseY, double amplitude, double wavelength, double phase)
{
    QPainterPath path;
    path.moveTo(0, kHeight);
    for (int x = 0; x <= kWidth; x += 4) {
        const double y = baseY - amplitude * std::sin(x / wavelength * kTau + phase) -
                         0.4 * amplitude * std::sin(x / (0.53 * wavelength) * kTau + 1.7 * phase);
        path.lineTo(x, y);
    }
    path.lineTo(kWidth, kHeight);
    path.closeSubpath();
    return path;
}

void paintHill(QPainter& painter, const QPainterPath& path, QColor top, QColor bottom)
{
    QLinearGradient shade(0, path.boundingRect().top(), 0, kHeight);
    shade.setColorAt(0.0, top);
    shade.setColorAt(1.0, bottom);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawPath(path);
}

void paintTree(QPainter& painter, QPointF foot, double size)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x7a, 0x4e, 0x2a));
    painter.drawRect(QRectF(foot.x() - size * 0.08, foot.y() - size * 0.7, size * 0.16, size * 0.7));
    painter.setBrush(QColor(0x2c, 0x8c, 0x3c));
    painter.drawEllipse(foot + QPointF(0, -size * 0.95), size * 0.42, size * 0.5);
    painter.setBrush(QColor(0x4c, 0xb0, 0x4e));
    painter.drawEllipse(foot + QPointF(-size * 0.1, -size * 1.05), size * 0.26, size * 0.3);
}

void paintFlowers(QPainter& painter, const QPainterPath& ground)
{
    QRandomGenerator random(49);
    const QColor petals[] = {Qt::white, QColor(0xff, 0xd8, 0x3b), QColor(0xff, 0x7e, 0xb6),
                             QColor(0xff, 0x55, 0x4f)};
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 90;) {
        const QPointF at(random.bounded(kWidth), random.bounded(kHeight * 84 / 100, kHeight));
        if (!ground.contains(at))
            continue;
        ++i;
        painter.setBrush(petals[random.bounded(4)]);
        painter.drawEllipse(at, 4.5, 4.5);
        painter.setBrush(QColor(0xff, 0xf2, 0x9e));
        painter.drawEllipse(at, 1.6, 1.6);
    }
}

void paintBirds(QPainter& painter)
{
    painter.setPen(QPen(QColor(0x25, 0x35, 0x60), 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    const QPointF birds[] = {{300, 90}, {335, 112}, {278, 126}};
    for (const QPointF& b : birds) {
        QPainterPath wings;
        wings.moveTo(b + QPointF(-12, -4));
        wings.quadTo(b + QPointF(-6, -9), b);
        wings.quadTo(b + QPointF(6, -9), b + QPointF(12, -4));
        painter.drawPath(wings);
    }
}

} // namespace

QImage paintLandscape()
{
    QImage image(kFileWidth, kFileHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(double(kFileWidth) / kWidth, double(kFileHeight) / kHeight);

    paintSky(painter);
    paintSun(painter);
    paintCloud(painter, {170, 230}, 1.0);
    paintCloud(painter, {560, 300}, 0.8);
    paintCloud(painter, {420, 60}, 0.6);
    paintBirds(painter);
    paintKite(painter, {110, 40}, 34);

    paintBalloon(painter, {520, 215}, 62, QColor(0xff, 0x4f, 0x5e), QColor(0xff, 0xd1, 0x3f));
    paintBalloon(painter, {330, 330}, 40, QColor(0x6a, 0x5a, 0xf0), QColor(0x5f, 0xe0, 0xd0));
    paintBalloon(painter, {620, 440}, 26, QColor(0xff, 0x9a, 0x2e), QColor(0xff, 0xff, 0xff));

    paintHill(painter, hill(560, 26, 520, 0.4), QColor(0x9c, 0xd6, 0xae), QColor(0x7e, 0xc0, 0x92));
    const QPainterPath middle = hill(620, 30, 610, 2.1);
    paintHill(painter, middle, QColor(0x6c, 0xc8, 0x6a), QColor(0x4f, 0xa8, 0x52));
    paintTree(painter, {150, 604}, 60);
    paintTree(painter, {190, 612}, 44);
    paintTree(painter, {585, 592}, 52);
    paintHill(painter, hill(690, 26, 700, 4.0), QColor(0x47, 0xb0, 0x44), QColor(0x35, 0x93, 0x37));
    const QPainterPath front = hill(755, 18, 480, 1.2);
    paintHill(painter, front, QColor(0x39, 0x9e, 0x38), QColor(0x2b, 0x80, 0x2d));
    paintFlowers(painter, front);
    return image;
}
