#include "folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <fcntl.h>
#include <unistd.h>

namespace zorrimo {

QString programFolder() { return QCoreApplication::applicationDirPath(); }

QString currentFolder() { return QDir::currentPath(); }

QString playerDataFolder()
{
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    const QString base = QDir::isAbsolutePath(dataHome) ? dataHome : QDir::homePath() + "/.local/share";
    return base + "/zorrimo";
}

SaveFolder saveFolder()
{
#ifdef ZORRIMO_SYSTEM_INSTALL
    return {playerDataFolder(), true};
#else
    return {programFolder(), false};
#endif
}

bool makeOwnerOnlyFolder(const QString& path)
{
    const QFileInfo folder(path);
    if (folder.exists())
        return folder.isDir();
    constexpr auto kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    // Another program may make the same folder in the meantime; what counts is that it is there.
    // Its name lives in the folder above, which is synced to keep it.
    return makeOwnerOnlyFolder(folder.absolutePath()) &&
           (QDir().mkdir(folder.absoluteFilePath(), kOwnerOnly) || QFileInfo(path).isDir()) &&
           syncFolder(folder.absolutePath());
}

bool syncFolder(const QString& path)
{
    const int folder = open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return false;
    const bool synced = fsync(folder) == 0;
    return close(folder) == 0 && synced;
}

} // namespace zorrimo
