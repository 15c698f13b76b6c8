// Zorrimo: bring the numbers back in order by turning blocks of cells.
#include <QApplication>

#include "game_screen_host.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zorrimo"));
    zorrimo::showGameScreen();
    return QApplication::exec();
}
