#include "picture_file.h"

#include <QImage>

namespace zorrimo {

QPixmap readPicture(const QString& path) { return QPixmap::fromImage(QImage(path)); }

} // namespace zorrimo
