#pragma once

#include <QIcon>
#include <QString>

namespace zorrimo {

// The maker's logo, a picture stored in the program.
QString makerLogoPath();

// The maker's emblem as a window icon.
QIcon makerIcon();

} // namespace zorrimo
