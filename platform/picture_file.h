#pragma once

#include <QPixmap>
#include <QString>

namespace zorrimo {

// A picture file, read as an image rather than through QPixmap's cache, which would keep the
// picture in memory after the control showing it has gone. Null when the file is missing or
// unreadable.
QPixmap readPicture(const QString& path);

} // namespace zorrimo
