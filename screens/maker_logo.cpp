#include "maker_logo.h"

#include <QImage>

#include "picture_file.h"

namespace zorrimo {

QPixmap makerLogo(qreal devicePixelRatio)
{
    return QPixmap::fromImage(
        QImage(pictureForDensity(QStringLiteral(":/logo/kavlun.png"), devicePixelRatio)));
}

QIcon makerIcon() { return QIcon(QStringLiteral(":/logo/kavlun-icon.png")); }

} // namespace zorrimo
