#include <gtest/gtest.h>

#include "colours.h"

namespace zorrimo {
namespace {

// The forms give their colours blue in the high byte.
TEST(Colours, BlueIsTheHighByte)
{
    EXPECT_EQ(colours::fromBgr(0x000000FF), QColor(255, 0, 0));
    EXPECT_EQ(colours::fromBgr(0x00FF0000), QColor(0, 0, 255));
    EXPECT_EQ(colours::kPeach, QColor(0xFF, 0xE0, 0xC0));
    EXPECT_EQ(colours::kDarkBlue, QColor(0, 0, 0xC0));
}

} // namespace
} // namespace zorrimo
