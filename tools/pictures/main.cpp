// Writes the pictures into the folder given: logo/kavlun.png, logo/kavlun-icon.png and
// clown.png (tools/make-pictures turns the clown into Beeld/clown.gif).
#include "pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: draw_pictures <output folder>\n");
        return 2;
    }
    const QDir out(args[1]);
    if (!out.mkpath("logo")) {
        std::fprintf(stderr, "draw_pictures: cannot make %s/logo\n", qPrintable(out.path()));
        return 1;
    }
    const bool written = drawKavlunLogo().save(out.filePath("logo/kavlun.png")) &&
                         drawKavlunIcon().save(out.filePath("logo/kavlun-icon.png")) &&
                         drawClown().save(out.filePath("clown.png"));
    if (!written) {
        std::fprintf(stderr, "draw_pictures: cannot write the pictures into %s\n", qPrintable(out.path()));
        return 1;
    }
    return 0;
}
