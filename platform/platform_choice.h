#pragma once

#include <QByteArray>
#include <QString>

namespace zorrimo {

// What the process's environment says about the desktop, as the platform choice reads it.
struct DesktopEnvironment {
    QByteArray chosenPlatform; // QT_QPA_PLATFORM: the player's own choice
    QByteArray currentDesktop; // XDG_CURRENT_DESKTOP, e.g. "GNOME" or "ubuntu:GNOME"
    QByteArray xDisplay;       // DISPLAY
};

// The window system platform the game asks Qt for; empty leaves the choice to Qt. GNOME's
// compositor gives a native Wayland window neither a title bar of its own nor a place of the
// program's choosing, so on GNOME the screens go through XWayland, where they get both. A
// player's own choice always wins.
QByteArray preferredPlatform(const DesktopEnvironment& desktop);

// Whether Qt draws the windows' title bars itself: a native Wayland window on GNOME, whose
// compositor draws none for its programs. Qt's title bar shows only the buttons the window's flags
// ask for. The second form asks the running application and its environment.
bool qtDrawsTitleBar(const QString& platformName, const QByteArray& currentDesktop);
bool qtDrawsTitleBar();

// Reads the environment and sets QT_QPA_PLATFORM to the preferred platform, if any. Call before
// the application object is made.
void choosePlatform();

} // namespace zorrimo
