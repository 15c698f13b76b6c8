#include "maker_logo.h"

namespace zorrimo {

QString makerLogoPath() { return QStringLiteral(":/logo/kavlun.png"); }

QIcon makerIcon() { return QIcon(QStringLiteral(":/logo/kavlun-icon.png")); }

} // namespace zorrimo
