#include "algemeen.h"

#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QSaveFile>
#include <QStringList>
#include <filesystem>
#include <system_error>

namespace zorrimo {

namespace {

// Splits the text of a list file into its items.
QStringList readItems(const QByteArray& bytes)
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

bool isReadOnly(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && (!info.isWritable() || !(info.permissions() & QFileDevice::WriteOwner));
}

} // namespace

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

bool SchrijfLijst(const QString& path, const QListWidget& list)
{
    if (isReadOnly(path))
        return false;
    QByteArray lines;
    const int count = list.count();
    for (int i = 0; i < count; ++i)
        lines += list.item(i)->text().toLatin1() + "\r\n";
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A short write (a full disk) must not be committed over the old file.
    if (file.write(lines) != lines.size() || !file.flush()) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

bool LeesLijst(const QString& path, QListWidget& list)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    list.addItems(readItems(bytes));
    return true;
}

} // namespace zorrimo
