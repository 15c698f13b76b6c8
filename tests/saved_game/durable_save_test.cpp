#include <QDir>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

#include "saved_boards.h"
#include "saved_game.h"
#include "scratch_folder.h"
#include "temp_program_folder.h"

// A save the player was told about must survive a crash of the machine, not only of the program:
// the new file on the disk before it is renamed over the old one, the folder that holds the new
// name synced after the rename, and every folder a first save makes synced into the folder above
// it. This program runs with the shim of sync_calls_shim.cpp preloaded, which writes down the
// calls of each save in their order; a sync left out, or made too early, shows there. On a file
// system in memory a sync does nothing, so the order of the calls is what can be seen.

namespace zorrimo::test {
namespace {

// The calls of one save, as the shim wrote them down.
class Calls {
public:
    explicit Calls(QStringList lines) : lines_(std::move(lines)) {}

    // Where the first call `line` stands; -1 when it was not made.
    int first(const QString& line) const { return int(lines_.indexOf(line)); }
    int last(const QString& line) const { return int(lines_.lastIndexOf(line)); }
    const QStringList& lines() const { return lines_; }

private:
    QStringList lines_;
};

class DurableSaveTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(scratch.isValid());
        root = QDir(scratch.path()).canonicalPath();
        log = root + "/calls.log";
        qputenv("ZORRIMO_SYNC_LOG", QFile::encodeName(log));
        qunsetenv("ZORRIMO_FAIL_FOLDER_SYNC");
    }
    void TearDown() override
    {
        qunsetenv("ZORRIMO_SYNC_LOG");
        qunsetenv("ZORRIMO_FAIL_FOLDER_SYNC");
    }

    // Saves through the save command; returns the calls it made and what the player is told.
    std::pair<Calls, QString> save()
    {
        QFile::remove(log);
        const QString message = saveGame(boardOf(3, {"2", "1"}), folder);
        QFile file(log);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "no calls written down: is the shim preloaded?";
        return {Calls(QString::fromLocal8Bit(file.readAll()).split('\n', Qt::SkipEmptyParts)), message};
    }

    // The file's calls: every write to the new file, then its sync, the rename over the save file,
    // then the sync of the folder that holds it, each once the one before it is done.
    static void expectDurableReplace(const Calls& calls, const QString& data)
    {
        const QString file = data + "/puzzel5.dat";
        const QString temporary = file + ".tmp";
        const int lastWrite = calls.last("write " + temporary);
        const int fileSync = calls.last("file-sync " + temporary);
        const int rename = calls.first("rename " + temporary + " " + file);
        const int folderSync = calls.last("folder-sync " + data);
        SCOPED_TRACE(calls.lines().join('\n').toStdString());
        EXPECT_GE(lastWrite, 0) << "the new file is written";
        EXPECT_GT(fileSync, lastWrite) << "the new file is synced after its last write";
        EXPECT_GT(rename, fileSync) << "the new file is renamed once it is on the disk";
        EXPECT_GT(folderSync, rename) << "the folder is synced after the rename";
    }

    ScratchFolder scratch{"zorrimo-durable"};
    QString root, log;
    SaveFolder folder;
};

TEST_F(DurableSaveTest, SaveBesideTheProgramIsOnTheDiskBeforeTheMessage)
{
    const QString data = root + "/Data";
    ASSERT_TRUE(QDir().mkdir(data));
    folder = {root, false};
    for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE(time == 0 ? "a first save" : "a save over an old one");
        const auto [calls, message] = save();
        EXPECT_EQ(message, kSaved);
        expectDurableReplace(calls, data);
    }
}

TEST_F(DurableSaveTest, FirstSaveSyncsEveryFolderItMakes)
{
    const QString home = root + "/home";
    ASSERT_TRUE(QDir().mkdir(home));
    folder = {home + "/.local/share/zorrimo", true};
    const auto [calls, message] = save();
    EXPECT_EQ(message, kSaved);
    expectDurableReplace(calls, folder.path + "/Data");

    // Each new folder's name lives in the folder above it, which is synced after the folder is
    // made and before the save goes on.
    SCOPED_TRACE(calls.lines().join('\n').toStdString());
    const int firstWrite = calls.first("write " + folder.path + "/Data/puzzel5.dat.tmp");
    QString above = home;
    for (const char* made : {".local", "share", "zorrimo", "Data"}) {
        const QString folder = above + "/" + made;
        const int making = calls.first("mkdir " + folder);
        const int synced = calls.last("folder-sync " + above);
        EXPECT_GE(making, 0) << folder.toStdString() << " is made";
        EXPECT_GT(synced, making) << above.toStdString() << " is synced after " << made << " is made in it";
        EXPECT_LT(synced, firstWrite) << above.toStdString() << " is synced before the save is written";
        above = folder;
    }
}

// A sync that fails may leave the old game on the disk, so the player is told the save failed.
TEST_F(DurableSaveTest, AFolderThatCannotBeSyncedFailsTheSave)
{
    const QString home = root + "/home";
    const QString zorrimo = home + "/.local/share/zorrimo";
    struct Case {
        const char* what;
        QString folder; // the one whose sync fails
        bool firstSave; // the folders are made by this save
    };
    const Case cases[] = {
        {"the Data folder after the rename", zorrimo + "/Data", false},
        {"the Data folder on the first save", zorrimo + "/Data", true},
        {"the folder above a folder made", zorrimo, true},
        {"the folder above the first folder made", home, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(home).removeRecursively();
        ASSERT_TRUE(QDir().mkdir(home));
        if (!c.firstSave) {
            ASSERT_TRUE(QDir().mkpath(zorrimo + "/Data"));
        }
        folder = {zorrimo, true};
        qputenv("ZORRIMO_FAIL_FOLDER_SYNC", QFile::encodeName(c.folder));
        const auto [calls, message] = save();
        EXPECT_NE(calls.first("folder-sync " + c.folder), -1) << "the failing folder was synced";
        EXPECT_EQ(message, notSaved(zorrimo + "/Data"));
    }
}

} // namespace
} // namespace zorrimo::test
