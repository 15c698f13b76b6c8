#include <QFrame>
#include <QImage>
#include <QStyle>
#include <gtest/gtest.h>

#include "device_pixel_style.h"
#include "device_pixels.h"

namespace zorrimo {
namespace {

// A framed box (the info screen's text box has such a frame) drawn by the game's style at the
// scale the tests run at (CTest runs them at 1, 1.25, 1.5 and 2): the frame is as thick on every
// side wherever the box lies, however its edges fall on the device pixels.
TEST(FrameDrawing, AsThickOnEverySideWhereverTheBoxLies)
{
    QWidget window;
    window.resize(400, 300);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::white);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    auto* box = new QFrame(&window);
    box->setStyle(devicePixelStyle());
    box->setFrameShape(QFrame::StyledPanel);
    window.show();

    const qreal ratio = window.devicePixelRatio();
    const int thickness =
        lineThickness(box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box), ratio);
    ASSERT_GE(thickness, 1);
    struct Place {
        int x, y, width, height;
    };
    const Place places[] = {{25, 26, 120, 80},  {0, 0, 120, 80},    {1, 1, 121, 81},  {13, 7, 97, 53},
                            {24, 224, 150, 33}, {137, 91, 101, 99}, {250, 3, 77, 77}, {2, 139, 33, 45}};
    for (const Place& p : places) {
        SCOPED_TRACE(testing::Message() << "box at " << p.x << ", " << p.y << " size " << p.width << " x "
                                        << p.height << ", scale " << ratio);
        box->setGeometry(p.x, p.y, p.width, p.height);
        const QImage image = window.grab().toImage();
        const QRect outer(QPoint(qRound(p.x * ratio), qRound(p.y * ratio)),
                          QPoint(qRound((p.x + p.width) * ratio) - 1, qRound((p.y + p.height) * ratio) - 1));
        const QRgb frame = image.pixel(outer.topLeft());
        ASSERT_NE(frame, QColor(Qt::white).rgb());
        // How many pixels of the frame's colour lie in a row from `from` on, a step at a time.
        const auto band = [&](QPoint from, QPoint step) {
            int count = 0;
            for (QPoint at = from; image.rect().contains(at) && image.pixel(at) == frame; at += step)
                ++count;
            return count;
        };
        const QPoint middle = outer.center();
        EXPECT_EQ(band({outer.left(), middle.y()}, {1, 0}), thickness) << "left";
        EXPECT_EQ(band({outer.right(), middle.y()}, {-1, 0}), thickness) << "right";
        EXPECT_EQ(band({middle.x(), outer.top()}, {0, 1}), thickness) << "top";
        EXPECT_EQ(band({middle.x(), outer.bottom()}, {0, -1}), thickness) << "bottom";
        // Nothing of the frame outside the box.
        if (outer.left() > 0) {
            EXPECT_NE(image.pixel(outer.left() - 1, middle.y()), frame);
        }
        if (outer.top() > 0) {
            EXPECT_NE(image.pixel(middle.x(), outer.top() - 1), frame);
        }
        EXPECT_NE(image.pixel(outer.right() + 1, middle.y()), frame);
        EXPECT_NE(image.pixel(middle.x(), outer.bottom() + 1), frame);
    }
}

} // namespace
} // namespace zorrimo
