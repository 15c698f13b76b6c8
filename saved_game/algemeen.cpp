#include "algemeen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <fcntl.h>
#include <unistd.h>

namespace zorrimo {

namespace {

// An item as the line that listItems() gives back unchanged: as it is, or in double quotes when
// it holds a comma or a line end or begins with a blank or a quote. Only an item that was read in
// double quotes needs them; the game's own never do. An item that holds a double quote as well
// cannot be carried either way, and is written as it is.
QByteArray lineOf(const QString& item)
{
    const QByteArray text = item.toLatin1();
    const bool plain = !text.contains(',') && !text.contains('\r') && !text.contains('\n') &&
                       !text.startsWith(' ') && !text.startsWith('\t') && !text.startsWith('"');
    return (plain || text.contains('"') ? text : '"' + text + '"') + "\r\n";
}

bool isReadOnly(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && (!info.isWritable() || !(info.permissions() & QFileDevice::WriteOwner));
}

// The file a save replaces: the one at path, or the one it links to.
QString fileToReplace(const QString& path)
{
    const QFileInfo info(path);
    const QString target = info.isSymLink() ? info.canonicalFilePath() : QString();
    return target.isEmpty() ? path : target;
}

// A new file is written under this name beside the old one and renamed over it once it is
// complete. The name never changes, so a save killed halfway leaves at most this one file
// behind, and the next save clears it away.
QString temporaryFileFor(const QString& file) { return file + ".tmp"; }

// Writes bytes to a new file at path, with the permissions of `like` when that file exists, and
// waits until they are on the disk. What lies at path is removed first and the file made anew,
// so the bytes never go through a link or into a file of someone else's left there.
bool writeToDisk(const QString& path, const QByteArray& bytes, const QString& like)
{
    QFile::remove(path);
    QFile file(path);
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered) &&
                         (!QFile::exists(like) || file.setPermissions(QFile::permissions(like))) &&
                         file.write(bytes) == bytes.size() && fdatasync(file.handle()) == 0;
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

} // namespace

QStringList listItems(const QByteArray& bytes)
{
    QStringList items;
    qsizetype p = 0;
    const qsizetype size = bytes.size();
    auto atLineEnd = [&](qsizetype i) { return bytes[i] == '\r' || bytes[i] == '\n'; };
    while (p < size) {
        while (p < size && (bytes[p] == ' ' || bytes[p] == '\t'))
            ++p;
        QByteArray item;
        if (p < size && bytes[p] == '"') {
            const qsizetype close = bytes.indexOf('"', p + 1);
            const qsizetype end = close < 0 ? size : close;
            item = bytes.mid(p + 1, end - p - 1);
            p = end + 1;
            while (p < size && bytes[p] != ',' && !atLineEnd(p))
                ++p;
        } else {
            const qsizetype start = p;
            while (p < size && bytes[p] != ',' && !atLineEnd(p))
                ++p;
            item = bytes.mid(start, p - start);
        }
        // The comma or line end that closes the item goes with it.
        if (p < size) {
            if (bytes[p] == '\r' && p + 1 < size && bytes[p + 1] == '\n')
                ++p;
            ++p;
        }
        items.append(QString::fromLatin1(item));
    }
    return items;
}

QByteArray listLines(const QStringList& items)
{
    QByteArray lines;
    for (const QString& item : items)
        lines += lineOf(item);
    return lines;
}

bool BestandBestaat(const QString& path)
{
    if (path.isEmpty())
        return false;
    std::error_code error;
    const std::filesystem::path file(path.toStdString());
    if (!std::filesystem::is_regular_file(file, error))
        return false;
    return !QFileInfo(path).fileName().startsWith('.');
}

bool SchrijfLijst(const QString& path, const QStringList& list)
{
    if (isReadOnly(path))
        return false;
    const QByteArray lines = listLines(list);
    const QString target = fileToReplace(path);
    const QString temporary = temporaryFileFor(target);
    // A short write (a full disk) never replaces the old file. The new name is in the folder, which
    // is synced so that a crash of the machine cannot bring the old file back.
    const bool saved =
        writeToDisk(temporary, lines, target) &&
        std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData()) == 0 &&
        syncFolder(QFileInfo(target).absolutePath());
    if (!saved)
        QFile::remove(temporary);
    return saved;
}

bool LeesLijst(const QString& path, QStringList& list)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    list += listItems(bytes);
    return true;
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
