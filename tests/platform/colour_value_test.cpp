#include <QGuiApplication>
#include <QPalette>
#include <gtest/gtest.h>

#include "colour_value.h"

namespace zorrimo {
namespace {

TEST(ColourValue, BlueIsTheHighByte)
{
    EXPECT_EQ(colourValue(0x000000FF), QColor(255, 0, 0));
    EXPECT_EQ(colourValue(0x00FF0000), QColor(0, 0, 255));
    EXPECT_EQ(colourValue(0x00C0E0FF), QColor(0xFF, 0xE0, 0xC0));
    EXPECT_EQ(colourValue(0x00C00000), QColor(0, 0, 0xC0));
}

TEST(ColourValue, TopBitNamesTheSystemWindowColour)
{
    int argc = 1;
    char name[] = "platform_tests";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    EXPECT_EQ(colourValue(0x80000009), QGuiApplication::palette().color(QPalette::Base));
}

} // namespace
} // namespace zorrimo
