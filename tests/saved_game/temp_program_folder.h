#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

#include <ostream>

// Test messages show texts as text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace zorrimo::test {

inline QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A fresh Data folder beside the test program, removed again afterwards.
class DataFolderTest : public testing::Test {
protected:
    void SetUp() override
    {
        QDir(dataFolder()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(dataFolder()));
    }
    void TearDown() override
    {
        QFile::setPermissions(dataFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QDir(dataFolder()).removeRecursively();
    }

    static QString dataFolder() { return QCoreApplication::applicationDirPath() + "/Data"; }
    static QString dataFile(const QString& name) { return dataFolder() + "/" + name; }

    static void writeBytes(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Every file in the Data folder, so a test can see that no temporary file was left.
    static QStringList filesInData() { return QDir(dataFolder()).entryList(QDir::Files | QDir::Hidden); }
};

} // namespace zorrimo::test
