// Draws every picture of the game into the folder given: Beeld/fladoor5.jpg, icons/icon.png
// and icons/icon@2x.png, logo/kavlun.png, logo/kavlun@2x.png, logo/kavlun-icon.png, clown.png and
// clown@2x.png (tools/make-pictures turns the clowns into Beeld/clown.gif and Beeld/clown@2x.gif
// and copies the rest into assets/). A picture "name@2x" is the one for screens of twice the
// pixel density.
#include "pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

// The logo's height on the screens that show it: the info screen's label is 148 px high.
constexpr int kLogoHeight = 148;
// The icon as the desktop shows it at most (its menu entry's 128 px); the window takes the one
// of twice that on a screen of twice the pixel density.
constexpr int kIconSize = 128;

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: draw_pictures <output folder>\n");
        return 2;
    }
    const QDir out(args[1]);
    if (!out.mkpath("Beeld") || !out.mkpath("icons") || !out.mkpath("logo")) {
        std::fprintf(stderr, "draw_pictures: cannot make the folders under %s\n", qPrintable(out.path()));
        return 1;
    }
    const bool written = paintLandscape().save(out.filePath("Beeld/fladoor5.jpg"), "JPG", 90) &&
                         paintTileIcon(kIconSize).save(out.filePath("icons/icon.png")) &&
                         paintTileIcon(2 * kIconSize).save(out.filePath("icons/icon@2x.png")) &&
                         drawKavlunLogo(kLogoHeight).save(out.filePath("logo/kavlun.png")) &&
                         drawKavlunLogo(2 * kLogoHeight).save(out.filePath("logo/kavlun@2x.png")) &&
                         drawKavlunIcon().save(out.filePath("logo/kavlun-icon.png")) &&
                         drawClown(1).save(out.filePath("clown.png")) &&
                         drawClown(2).save(out.filePath("clown@2x.png"));
    if (!written) {
        std::fprintf(stderr, "draw_pictures: cannot write the pictures into %s\n", qPrintable(out.path()));
        return 1;
    }
    return 0;
}
