#pragma once

#include <QByteArray>
#include <QImage>

// The decoration picture beside the board: hills, balloons and a sunny sky, at twice the largest
// size it is shown. It is shown stretched to widths from about 0.6 to 1.2 times its height, so
// nothing in it relies on exact proportions.
QImage paintLandscape();

// The game's icon, `size` pixels square: four number tiles, 2 x 2, around a turning arrow.
QImage paintTileIcon(int size);

// The same icon as a scalable SVG drawing, for the menus that draw icons at any size.
QByteArray tileIconSvg();

// The maker's logo, `height` pixels high: its emblem, two by two squares turning, over the name
// KAVLUN.
QImage drawKavlunLogo(int height);

// The emblem alone, square, as a window icon.
QImage drawKavlunIcon();

// A friendly clown waving goodbye, on the end screen's colour, at `density` times the size it is
// shown.
QImage drawClown(int density);
