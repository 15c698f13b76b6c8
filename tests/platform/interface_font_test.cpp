#include <QApplication>
#include <QFontInfo>
#include <gtest/gtest.h>

#include "interface_font.h"

namespace zorrimo {
namespace {

// Fontconfig's fallback on an install without a default sans is a fixed-pitch font; the
// interface then gets the game's own sans, at the size it had.
TEST(InterfaceFont, AFixedPitchDefaultGivesWayToAProportionalSans)
{
    int argc = 1;
    char name[] = "platform_tests";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);

    QFont mono(QStringLiteral("Liberation Mono"));
    mono.setPointSizeF(10);
    QApplication::setFont(mono);
    ASSERT_TRUE(QFontInfo(QApplication::font()).fixedPitch()) << "the fixed-pitch font is not installed";
    useProportionalInterfaceFont();
    EXPECT_FALSE(QFontInfo(QApplication::font()).fixedPitch());
    EXPECT_EQ(QFontInfo(QApplication::font()).family().toStdString(), "Liberation Sans");
    EXPECT_DOUBLE_EQ(QApplication::font().pointSizeF(), 10);

    // A proportional font the desktop chose stays.
    QFont serif(QStringLiteral("Liberation Serif"));
    serif.setPointSizeF(11);
    QApplication::setFont(serif);
    useProportionalInterfaceFont();
    EXPECT_EQ(QApplication::font().family().toStdString(), "Liberation Serif");
}

} // namespace
} // namespace zorrimo
