#include <gtest/gtest.h>

#include <cmath>

#include "device_pixels.h"

namespace zorrimo {
namespace {

const qreal kScales[] = {1.0, 1.25, 1.5, 2.0};

// The window puts a widget's logical edge e of a parent at logical offset o on the device pixel
// round((o + e) * ratio), and the parent's own origin on round(o * ratio).
int windowEdge(int parentOffset, int edge, qreal ratio) { return qRound((parentOffset + edge) * ratio); }

TEST(DevicePixels, EachEdgeIsItsTwipsScaledAndRounded)
{
    struct Case {
        qreal ratio;
        int left, width, deviceLeft, deviceWidth;
    };
    const Case cases[] = {
        {1.0, 480, 540, 32, 36},   {1.25, 480, 540, 40, 45},  {1.5, 480, 540, 48, 54},
        {2.0, 480, 540, 64, 72},   {2.0, 490, 540, 65, 72},   {1.5, 495, 540, 50, 54},
        {1.5, 360, 2105, 36, 211}, {2.0, 360, 2105, 48, 281}, {1.25, 5230, 6430, 436, 536},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ratio << ": " << c.left << " + " << c.width);
        const QRect device = twipsToDeviceRect(c.left, 0, c.width, 540, c.ratio);
        EXPECT_EQ(device.left(), c.deviceLeft);
        EXPECT_EQ(device.width(), c.deviceWidth);
    }
}

// Cells 660 twips apart stay the same number of device pixels apart at every scale, and 540 twips
// wide, wherever a turn's slide puts them in steps of 10 twips.
TEST(DevicePixels, AGridKeepsEvenGapsAndSizes)
{
    for (const qreal ratio : kScales) {
        SCOPED_TRACE(ratio);
        const int pitch = twipsToDevicePixels(660, ratio);
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(twipsToDeviceRect(480 + 660 * i, 480, 540, 540, ratio).left(),
                      twipsToDevicePixels(480, ratio) + pitch * i);
        for (int left = 480; left <= 1140; left += 10)
            EXPECT_EQ(twipsToDeviceRect(left, 480, 540, 540, ratio).width(), twipsToDevicePixels(540, ratio))
                << left;
    }
}

// The widget stands on every device pixel its twips own, wherever its parent's origin falls on
// the device pixels: at every scale, for every parent offset and every place of a slide.
TEST(DevicePixels, TheCoveringRectHoldsEveryDevicePixel)
{
    for (const qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5}) {
        for (int parent = 0; parent < 8; ++parent) {
            const int origin = qRound(parent * ratio);
            for (int twips = 360; twips <= 1200; twips += 5) {
                const QRect device = twipsToDeviceRect(twips, twips, 1335, 540, ratio);
                const QRect logical = coveringRect(device, ratio);
                SCOPED_TRACE(testing::Message() << ratio << ", parent at " << parent << ", twips " << twips);
                EXPECT_LE(windowEdge(parent, logical.left(), ratio), origin + device.left());
                EXPECT_GE(windowEdge(parent, logical.right() + 1, ratio), origin + device.right() + 1);
                EXPECT_LE(windowEdge(parent, logical.top(), ratio), origin + device.top());
                EXPECT_GE(windowEdge(parent, logical.bottom() + 1, ratio), origin + device.bottom() + 1);
                // Never more than a logical pixel past the twips.
                EXPECT_LE(device.left() / ratio - logical.left(), 1.0);
                EXPECT_LE(logical.right() + 1 - (device.right() + 1) / ratio, 1.0);
            }
        }
    }
    EXPECT_EQ(coveringRect(QRect(32, 32, 36, 36), 1.0), QRect(32, 32, 36, 36)) << "one to one at scale 1";
}

TEST(DevicePixels, LinesAreWholeDevicePixels)
{
    struct Case {
        int width;
        qreal ratio;
        int pixels;
    };
    const Case cases[] = {{1, 1.0, 1}, {1, 1.25, 1}, {1, 1.5, 2}, {1, 2.0, 2}, {5, 1.25, 6},
                          {5, 1.5, 8}, {3, 2.0, 6},  {0, 2.0, 0}, {1, 0.5, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(lineThickness(c.width, c.ratio), c.pixels) << c.width << " at " << c.ratio;
}

} // namespace
} // namespace zorrimo
