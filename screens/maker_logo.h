#pragma once

#include <QIcon>
#include <QPixmap>

namespace zorrimo {

// The maker's logo, a picture stored in the program, drawn for the pixel density of a screen
// with this device pixel ratio: the intro shows it first thing, so a normal screen does not wait
// for a picture four times the pixels it shows.
QPixmap makerLogo(qreal devicePixelRatio);

// The maker's emblem as a window icon.
QIcon makerIcon();

} // namespace zorrimo
