// Zorrimo: bring the numbers back in order by turning blocks of cells.
#include <QApplication>

#include "game_screen_host.h"
#include "interface_font.h"
#include "platform_choice.h"
#include "screen_opener.h"

int main(int argc, char** argv)
{
    zorrimo::choosePlatform();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zorrimo"));
    // The app id on Wayland: the desktop matches the windows with the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("zorrimo"));
    zorrimo::useProportionalInterfaceFont();
    zorrimo::ScreenOpener screens;
    zorrimo::setSideScreens(&screens);
    // The intro alone; its tick loads and shows the game screen.
    screens.showIntro();
    return QApplication::exec();
}
