#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "saved_boards.h"
#include "saved_game.h"

namespace zorrimo::test {
namespace {

constexpr auto kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr auto kOpenFolder =
    kOwnerOnly | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;

// The save kept in a player's own data folder, as the game installed under /usr keeps it: a home
// with nothing of the game's in it yet.
class PlayerFolderSaveTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(scratch.isValid());
        ASSERT_TRUE(QDir().mkdir(home()));
        ASSERT_TRUE(QFile::setPermissions(home(), kOpenFolder));
    }

    QString home() const { return scratch.path() + "/home"; }
    QString saveFile() const { return savePath(folder.path); }

    // The owner's, the group's and the others' bits, as the folder's mode holds them.
    static QFile::Permissions modeOf(const QString& path) { return QFileInfo(path).permissions() & 0x7077; }
    static QByteArray bytesOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

    QTemporaryDir scratch;
    const SaveFolder folder{home() + "/.local/share/zorrimo", true};
};

TEST_F(PlayerFolderSaveTest, FirstSaveMakesTheFoldersForTheOwnerAlone)
{
    EXPECT_EQ(saveGame(boardOf(3, {"2", "1"}), folder), kSaved);
    EXPECT_EQ(bytesOf(saveFile()), QByteArray("3\r\n2\r\n1\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n0\r\n"));
    for (const char* made :
         {"/.local", "/.local/share", "/.local/share/zorrimo", "/.local/share/zorrimo/Data"})
        EXPECT_EQ(modeOf(home() + made), kOwnerOnly) << made;
    EXPECT_EQ(modeOf(home()), kOpenFolder) << "a folder that was there is left as it was";
    EXPECT_EQ(QDir(home() + "/.local/share/zorrimo/Data").entryList(QDir::Files | QDir::Hidden),
              QStringList{"puzzel5.dat"});
}

TEST_F(PlayerFolderSaveTest, LaterSavesLeaveTheFoldersAsThePlayerSetThem)
{
    saveGame(boardOf(3), folder);
    const QString data = home() + "/.local/share/zorrimo/Data";
    ASSERT_TRUE(QFile::setPermissions(data, kOwnerOnly | QFile::ReadGroup | QFile::ExeGroup));

    EXPECT_EQ(saveGame(boardOf(4), folder), kSaved);
    EXPECT_TRUE(bytesOf(saveFile()).startsWith("4\r\n1\r\n2\r\n"));
    EXPECT_EQ(modeOf(data), kOwnerOnly | QFile::ReadGroup | QFile::ExeGroup);
}

TEST_F(PlayerFolderSaveTest, OpenBeforeAnySaveFindsNothingAndMakesNothing)
{
    const OpenedGame game = openGame(folder);
    EXPECT_EQ(game.message, kNothingSaved);
    EXPECT_FALSE(game.board);
    EXPECT_FALSE(QFileInfo::exists(home() + "/.local"));
}

TEST_F(PlayerFolderSaveTest, WhatWasSavedOpensAgain)
{
    const Board saved = boardOf(5, {"7", "1"}, "1");
    saveGame(saved, folder);
    const OpenedGame game = openGame(folder);
    EXPECT_EQ(game.message, kOpened);
    EXPECT_EQ(game.board, saved);
}

TEST_F(PlayerFolderSaveTest, AFolderThatCannotBeMadeIsASaveThatFailed)
{
    QFile inTheWay(home() + "/.local");
    ASSERT_TRUE(inTheWay.open(QIODevice::WriteOnly));
    inTheWay.write("not a folder");
    inTheWay.close();

    EXPECT_EQ(saveGame(boardOf(3), folder), notSaved(home() + "/.local/share/zorrimo/Data"));
    EXPECT_EQ(bytesOf(home() + "/.local"), QByteArray("not a folder"));
}

} // namespace
} // namespace zorrimo::test
