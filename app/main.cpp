// Zorrimo: bring the numbers back in order by turning blocks of cells.
#include <QApplication>

#include "game_screen_host.h"
#include "screen_opener.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zorrimo"));
    zorrimo::ScreenOpener screens;
    zorrimo::setSideScreens(&screens);
    // The intro alone; its tick loads and shows the game screen.
    screens.showIntro();
    return QApplication::exec();
}
