#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "fake_game_screen.h"
#include "messages.h"
#include "save_commands.h"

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
        screen.folder = {home() + "/.local/share/zorrimo", true};
        screen.board(3, {"2", "1", "3", "4", "5", "6", "7", "8", "9"});
    }

    QString home() const { return scratch.path() + "/home"; }
    QString saveFile() const { return savePath(screen.folder.path); }

    // The owner's, the group's and the others' bits, as the folder's mode holds them.
    static QFile::Permissions modeOf(const QString& path) { return QFileInfo(path).permissions() & 0x7077; }
    static QString message()
    {
        const ShownMessage shown = takeMessages();
        EXPECT_EQ(shown.count, 1);
        return shown.text;
    }
    static QString text(const char* message) { return QString(message).replace("\r\n", "\n"); }
    static QByteArray bytesOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

    QTemporaryDir scratch;
    FakeGameScreen screen;
};

TEST_F(PlayerFolderSaveTest, FirstSaveMakesTheFoldersForTheOwnerAlone)
{
    mnuOpslaan_Click(screen);
    EXPECT_EQ(message(), text(messages::kSaved));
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
    mnuOpslaan_Click(screen);
    takeMessages();
    const QString data = home() + "/.local/share/zorrimo/Data";
    ASSERT_TRUE(QFile::setPermissions(data, kOwnerOnly | QFile::ReadGroup | QFile::ExeGroup));

    screen.board(4, {});
    mnuOpslaan_Click(screen);
    EXPECT_EQ(message(), text(messages::kSaved));
    EXPECT_TRUE(bytesOf(saveFile()).startsWith("4\r\n1\r\n2\r\n"));
    EXPECT_EQ(modeOf(data), kOwnerOnly | QFile::ReadGroup | QFile::ExeGroup);
}

TEST_F(PlayerFolderSaveTest, OpenBeforeAnySaveFindsNothingAndMakesNothing)
{
    mnuOpenen_Click(screen);
    EXPECT_EQ(message(), text(messages::kNothingSaved));
    EXPECT_FALSE(QFileInfo::exists(home() + "/.local"));
    EXPECT_EQ(screen.cells.captions(9),
              (std::vector<std::string>{"2", "1", "3", "4", "5", "6", "7", "8", "9"}));
}

TEST_F(PlayerFolderSaveTest, WhatWasSavedOpensAgain)
{
    screen.board(5, {"7", "1"}, "1");
    const auto saved = screen.cells.captions(25);
    mnuOpslaan_Click(screen);
    takeMessages();
    screen.reset();
    screen.board(3, {});

    mnuOpenen_Click(screen);
    EXPECT_EQ(message(), text(messages::kOpened));
    EXPECT_EQ(screen.cells.captions(25), saved);
    EXPECT_EQ(screen.difficulty, "1");
}

TEST_F(PlayerFolderSaveTest, AFolderThatCannotBeMadeIsASaveThatFailed)
{
    QFile inTheWay(home() + "/.local");
    ASSERT_TRUE(inTheWay.open(QIODevice::WriteOnly));
    inTheWay.write("not a folder");
    inTheWay.close();

    mnuOpslaan_Click(screen);
    EXPECT_EQ(message(), "Dit spel kon niet worden opgeslagen !\nControleer of de map " + home() +
                             "/.local/share/zorrimo/Data bestaat en of je er mag schrijven.");
    EXPECT_EQ(bytesOf(home() + "/.local"), QByteArray("not a folder"));
    EXPECT_EQ(screen.list.count(), 0);
}

} // namespace
} // namespace zorrimo::test
