// Paints the game's own pictures into the assets folder given as the only argument.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "pictures.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: paint_pictures <assets folder>\n");
        return 2;
    }
    const QDir assets(QString::fromLocal8Bit(argv[1]));
    if (!assets.mkpath("Beeld") || !assets.mkpath("icons")) {
        std::fprintf(stderr, "paint_pictures: cannot make the folders under %s\n", argv[1]);
        return 1;
    }
    const QString landscape = assets.filePath("Beeld/fladoor5.jpg");
    const QString icon = assets.filePath("icons/icon.png");
    if (!paintLandscape().save(landscape, "JPG", 90) || !paintTileIcon().save(icon, "PNG")) {
        std::fprintf(stderr, "paint_pictures: cannot write the pictures\n");
        return 1;
    }
    std::printf("wrote %s and %s\n", qPrintable(landscape), qPrintable(icon));
    return 0;
}
