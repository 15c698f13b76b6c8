// Zorrimo: bring the numbers back in order by turning blocks of cells.
#include <QApplication>

#include "form_style.h"
#include "interface_font.h"
#include "platform_choice.h"
#include "screens.h"

int main(int argc, char** argv)
{
    zorrimo::choosePlatform();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zorrimo"));
    // The app id on Wayland: the desktop matches the windows with the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("zorrimo"));
    zorrimo::useFormStyle();
    zorrimo::useProportionalInterfaceFont();
    // The screens live as long as the program; the intro alone opens, and its tick loads and
    // shows the game screen.
    zorrimo::Screens screens;
    screens.showIntro();
    return QApplication::exec();
}
