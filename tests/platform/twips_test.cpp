#include <gtest/gtest.h>

#include "twips.h"

namespace zorrimo {
namespace {

TEST(Twips, FifteenToAPixelRoundedToTheNearest)
{
    struct Case {
        double twips;
        int pixels;
    };
    const Case cases[] = {{0, 0}, {15, 1}, {480, 32}, {490, 33},   {497, 33},
                          {7, 0}, {8, 1},  {-10, -1}, {11775, 785}};
    for (const Case& c : cases)
        EXPECT_EQ(twipsToPixels(c.twips), c.pixels) << c.twips;
}

TEST(Twips, ARectKeepsItsSizeWhileItSlides)
{
    // A cell slides 10 twips a step; its 540 twips stay 36 pixels wherever it stands.
    for (int left = 480; left <= 960; left += 10) {
        const QRect r = twipsToRect(left, 480, 540, 540);
        EXPECT_EQ(r.size(), QSize(36, 36)) << left;
        EXPECT_EQ(r.left(), twipsToPixels(left));
    }
}

} // namespace
} // namespace zorrimo
