#pragma once

#include <QFont>
#include <QString>

namespace zorrimo {

enum FontStyle { kPlain = 0, kBold = 1, kUnderline = 2 };

// A font as the forms name it: family, size in points with its fraction (14.25), style flags.
QFont formFont(const QString& family, double points, int style = kPlain);

} // namespace zorrimo
