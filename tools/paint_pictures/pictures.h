#pragma once

#include <QImage>

// The decoration picture beside the board: hills, balloons and a sunny sky. It is shown
// stretched to widths from about 0.6 to 1.2 times its height, so nothing in it relies on
// exact proportions.
QImage paintLandscape();

// The window icon: four number tiles, 2 x 2, around a turning arrow.
QImage paintTileIcon();
