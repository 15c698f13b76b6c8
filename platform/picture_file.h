#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

namespace zorrimo {

// A picture file, decoded at `size`: the device pixels it is drawn on, whatever the size of the
// file, which may be twice the size shown, for screens of twice the pixel density. A screen keeps
// only the pixels it shows. A file within a pixel of `size` is read at its own size, to be drawn
// stretched. Read as an image rather than through QPixmap's
// cache, which would keep the picture in memory after the control showing it has gone. Null
// when the file is missing or unreadable, or the size is empty.
QPixmap readPicture(const QString& path, const QSize& size);

// The file to read for a screen of `ratio` device pixels a logical pixel: on a screen of a higher
// density, the picture's twin of twice the size beside it ("name@2x.gif" for "name.gif"), where
// there is one.
QString pictureForDensity(const QString& path, qreal ratio);

} // namespace zorrimo
