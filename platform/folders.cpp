#include "folders.h"

#include <QCoreApplication>
#include <QDir>

namespace zorrimo {

QString programFolder() { return QCoreApplication::applicationDirPath(); }

QString currentFolder() { return QDir::currentPath(); }

} // namespace zorrimo
