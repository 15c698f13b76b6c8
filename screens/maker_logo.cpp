#include "maker_logo.h"

#include <QImage>

namespace zorrimo {

QPixmap makerLogo(qreal devicePixelRatio)
{
    return QPixmap::fromImage(QImage(devicePixelRatio > 1 ? QStringLiteral(":/logo/kavlun@2x.png")
                                                          : QStringLiteral(":/logo/kavlun.png")));
}

QIcon makerIcon() { return QIcon(QStringLiteral(":/logo/kavlun-icon.png")); }

} // namespace zorrimo
