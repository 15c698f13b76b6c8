#include "picture_file.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <cstdlib>

namespace zorrimo {

QPixmap readPicture(const QString& path, const QSize& size)
{
    if (size.isEmpty())
        return {};
    QImageReader reader(path);
    // Resampling to a pixel more or less than the file holds would keep the picture twice while
    // it is read, for a difference nobody sees.
    const QSize file = reader.size();
    const bool nearlyTheFile = file.isValid() && std::abs(file.width() - size.width()) <= 1 &&
                               std::abs(file.height() - size.height()) <= 1;
    if (!nearlyTheFile)
        reader.setScaledSize(size);
    return QPixmap::fromImage(reader.read());
}

QString pictureForDensity(const QString& path, qreal ratio)
{
    if (ratio <= 1)
        return path;
    const QFileInfo file(path);
    const QString twin = file.path() + '/' + file.completeBaseName() + "@2x." + file.suffix();
    return QFileInfo::exists(twin) ? twin : path;
}

} // namespace zorrimo
