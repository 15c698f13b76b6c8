// The yardstick for the game's start and memory: a bare Qt Widgets window of the same kind,
// a menu bar over a line of bold Arial text, either a small panel like the intro or maximised
// like the game screen. What it costs, Qt and the X server cost any such program here.
//
//   bare_window panel       a 486 x 342 panel in the middle of the screen
//   bare_window maximised   a window the size of the screen

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <cstring>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const bool maximised = argc > 1 && std::strcmp(argv[1], "maximised") == 0;
    QMainWindow window;
    window.menuBar()
        ->addMenu(QStringLiteral("Menu : dit spel gebruiken"))
        ->addAction(QStringLiteral("Stoppen"));
    auto* text = new QLabel(QStringLiteral("Plimosa Puzzels Zorrimo"), &window);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(32.25);
    font.setBold(true);
    text->setFont(font);
    window.setCentralWidget(text);
    const QRect screen = QApplication::primaryScreen()->geometry();
    if (maximised) {
        window.setGeometry(screen);
        window.showMaximized();
    } else {
        window.resize(486, 342);
        window.move(screen.center() - window.rect().center());
        window.show();
    }
    return QApplication::exec();
}
