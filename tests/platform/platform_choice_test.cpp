#include <gtest/gtest.h>

#include "platform_choice.h"

namespace zorrimo {
namespace {

struct Case {
    const char* what;
    DesktopEnvironment desktop;
    QByteArray expected;
};

TEST(PreferredPlatform, XWaylandOnGnomeOnlyWhenThePlayerChoseNothing)
{
    const Case cases[] = {
        {"GNOME with an X display", {"", "GNOME", ":0"}, "xcb"},
        {"GNOME as one of several names", {"", "ubuntu:GNOME", ":0"}, "xcb"},
        {"GNOME Classic", {"", "GNOME-Classic:GNOME", ":1"}, "xcb"},
        {"the player's own Wayland choice wins", {"wayland", "GNOME", ":0"}, ""},
        {"the player's own offscreen choice wins", {"offscreen", "GNOME", ":0"}, ""},
        {"GNOME without XWayland", {"", "GNOME", ""}, ""},
        {"KDE stays native", {"", "KDE", ":0"}, ""},
        {"sway stays native", {"", "sway", ":0"}, ""},
        {"a desktop that names none", {"", "", ":0"}, ""},
        {"a name that only contains GNOME", {"", "NOTGNOME", ":0"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(preferredPlatform(c.desktop), c.expected);
    }
}

TEST(QtDrawsTitleBar, OnlyForNativeWaylandWindowsOnGnome)
{
    struct TitleBarCase {
        const char* platform;
        QByteArray desktop;
        bool drawnByQt;
    };
    const TitleBarCase cases[] = {
        {"wayland", "GNOME", true},    {"wayland-egl", "ubuntu:GNOME", true},
        {"xcb", "GNOME", false},       {"wayland", "KDE", false},
        {"wayland", "sway", false},    {"wayland", "", false},
        {"offscreen", "GNOME", false},
    };
    for (const TitleBarCase& c : cases) {
        SCOPED_TRACE(std::string(c.platform) + " on " + c.desktop.toStdString());
        EXPECT_EQ(qtDrawsTitleBar(QString::fromLatin1(c.platform), c.desktop), c.drawnByQt);
    }
}

} // namespace
} // namespace zorrimo
