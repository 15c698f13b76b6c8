// Draws every picture of the game into the folder given: Beeld/fladoor5.jpg; icons/icon.png (the
// window icon, 128 px) with icon-48.png, icon-64.png, icon-256.png and icon.svg beside it for the
// menus; logo/kavlun.png, logo/kavlun@2x.png and logo/kavlun-icon.png; clown.png and clown@2x.png
// (tools/make-pictures turns the clowns into Beeld/clown.gif and Beeld/clown@2x.gif and copies the
// rest into assets/). A picture "name@2x" is the one for screens of twice the pixel density.
#include "pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

// The logo's height on the screens that show it: the info screen's label is 148 px high.
constexpr int kLogoHeight = 148;
// The window icon; on a screen of twice the pixel density the window takes the menus' 256 px one.
constexpr int kIconSize = 128;

// The sizes of the icon that menus and software centres look for, besides the window icon's.
constexpr int kMenuIconSizes[] = {48, 64, 2 * kIconSize};

bool writeMenuIcons(const QDir& out)
{
    for (const int size : kMenuIconSizes) {
        if (!paintTileIcon(size).save(out.filePath(QStringLiteral("icons/icon-%1.png").arg(size))))
            return false;
    }
    QFile svg(out.filePath("icons/icon.svg"));
    const QByteArray drawing = tileIconSvg();
    return svg.open(QIODevice::WriteOnly) && svg.write(drawing) == drawing.size() && svg.flush();
}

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
                         paintTileIcon(kIconSize).save(out.filePath("icons/icon.png")) && writeMenuIcons(out) &&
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
