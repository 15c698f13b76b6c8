#include <QGuiApplication>
#include <QPalette>
#include <gtest/gtest.h>

#include "colour_value.h"
#include "light_palette.h"

namespace zorrimo {
namespace {

TEST(ColourValue, BlueIsTheHighByte)
{
    EXPECT_EQ(colourValue(0x000000FF), QColor(255, 0, 0));
    EXPECT_EQ(colourValue(0x00FF0000), QColor(0, 0, 255));
    EXPECT_EQ(colourValue(0x00C0E0FF), QColor(0xFF, 0xE0, 0xC0));
    EXPECT_EQ(colourValue(0x00C00000), QColor(0, 0, 0xC0));
}

TEST(ColourValue, TopBitNamesTheSystemWindowColourOfTheLightPalette)
{
    int argc = 1;
    char name[] = "platform_tests";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    // A dark desktop scheme gives the application a dark palette; the forms stay light.
    QPalette dark(QColor(0x32, 0x32, 0x32), QColor(0x24, 0x24, 0x24));
    dark.setColor(QPalette::Base, QColor(0x24, 0x24, 0x24));
    QGuiApplication::setPalette(dark);
    EXPECT_EQ(colourValue(0x80000009), QColor(Qt::white));
    EXPECT_EQ(colourValue(0x8000000F), lightPalette().color(QPalette::Window));
}

} // namespace
} // namespace zorrimo
