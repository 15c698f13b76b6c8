#include <map>

#include "save_file_cases.h"
#include "saved_boards.h"
#include "saved_game.h"
#include "temp_program_folder.h"

namespace zorrimo::test {
namespace {

class SaveFileTest : public DataFolderTest {
protected:
    const SaveFolder folder{QCoreApplication::applicationDirPath()};
    QString file() const { return savePath(folder.path); }

    // Opens the save, expecting a board.
    Board opened() const
    {
        const OpenedGame game = openGame(folder);
        EXPECT_EQ(game.message, kOpened);
        return game.board.value_or(Board());
    }
};

TEST_F(SaveFileTest, SavesTheGameByteForByte)
{
    EXPECT_EQ(saveGame(boardOf(3, {"2", "1"}), folder), kSaved);
    EXPECT_EQ(readBytes(file()), QByteArray("3\r\n2\r\n1\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n0\r\n"));

    Board tenByTen = boardOf(10, {}, "1");
    tenByTen.captions[99] = "H";
    tenByTen.captions[100] = "99";
    EXPECT_EQ(saveGame(tenByTen, folder), kSaved);
    QByteArray expected = "10\r\n";
    for (int i = 1; i <= 98; ++i)
        expected += QByteArray::number(i) + "\r\n";
    expected += "H\r\n99\r\n1\r\n";
    EXPECT_EQ(readBytes(file()), expected);
    EXPECT_EQ(expected.count("\r\n"), 102);
}

TEST_F(SaveFileTest, OpensWhatWasSaved)
{
    for (const auto& [n, difficulty] : {std::pair{10, "0"}, std::pair{4, "1"}, std::pair{3, "1"}}) {
        SCOPED_TRACE(testing::Message() << "N=" << n << " difficulty " << difficulty);
        const Board saved = boardOf(n, {"2", "1"}, difficulty);
        ASSERT_EQ(saveGame(saved, folder), kSaved);
        EXPECT_EQ(opened(), saved);
    }
}

// Bold means in place: an open marks every cell by what the file puts there, and changes no
// caption doing so.
TEST_F(SaveFileTest, OpenMarksBoldExactlyTheCellsInPlace)
{
    const struct {
        const char* what;
        int n;
        std::map<int, std::string> changed; // cells that do not show their own number
    } cases[] = {
        {"two cells swapped", 3, {{1, "2"}, {2, "1"}}},
        {"\"H\" in cell 100 is not its own number and stays \"H\"", 10, {{100, "H"}, {7, "07"}}},
        {"\"100\" in cell 100 is its own number and stays \"100\"", 10, {{100, "100"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList lines{QString::number(c.n)};
        for (int i = 1; i <= c.n * c.n; ++i)
            lines << QString::fromStdString(c.changed.contains(i) ? c.changed.at(i) : std::to_string(i));
        writeBytes(file(), listFile(lines << "0"));

        const Board board = opened();
        for (int i = 1; i <= c.n * c.n; ++i) {
            EXPECT_EQ(QString::fromStdString(board.captions[i]), lines[i]) << "cell " << i;
            EXPECT_EQ(board.bold[i], board.captions[i] == std::to_string(i)) << "cell " << i;
        }
        for (int i = c.n * c.n + 1; i <= 100; ++i)
            EXPECT_EQ(board.captions[i], "0") << "cell " << i;
    }
}

TEST_F(SaveFileTest, ShortAndLongFilesOpenAsTheyStand)
{
    for (const OddSaveFile& c : kOddSaveFiles) {
        SCOPED_TRACE(c.bytes.constData());
        writeBytes(file(), c.bytes);
        const Board board = opened();
        EXPECT_EQ(Strings(board.captions.begin() + 1, board.captions.begin() + 10), c.captions);
        EXPECT_EQ(QString::fromStdString(board.difficulty), c.difficulty);
    }
}

TEST_F(SaveFileTest, GameFromAQuotedFileIsSavedSoThatItOpensTheSame)
{
    for (const QByteArray& bytes : kQuotedSaveFiles) {
        SCOPED_TRACE(bytes.constData());
        writeBytes(file(), bytes);
        const Board first = opened();
        ASSERT_EQ(saveGame(first, folder), kSaved);
        EXPECT_EQ(opened(), first);
    }
}

TEST_F(SaveFileTest, BrokenOrMissingFileOpensNothingAndSaysWhy)
{
    for (const QByteArray& bytes : kBrokenSaveFiles) {
        writeBytes(file(), bytes);
        const OpenedGame game = openGame(folder);
        EXPECT_FALSE(game.board) << "file '" << bytes.constData() << "'";
        EXPECT_EQ(game.message, kNotOpened) << "file '" << bytes.constData() << "'";
    }
    QFile::remove(file());
    EXPECT_EQ(openGame(folder).message, kNothingSaved);
    QDir(dataFolder()).removeRecursively();
    EXPECT_EQ(openGame(folder).message, kNothingSaved);
    EXPECT_FALSE(openGame(folder).board);
}

TEST_F(SaveFileTest, SaveThatCannotBeWrittenSaysSoAndKeepsTheOldSave)
{
    const QByteArray oldSave = "3\r\n2\r\n1\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n0\r\n";
    writeBytes(file(), oldSave);
    ASSERT_TRUE(QFile::setPermissions(file(), QFile::ReadOwner));
    EXPECT_EQ(saveGame(boardOf(4), folder), notSaved(dataFolder()));
    EXPECT_EQ(readBytes(file()), oldSave);

    QFile::setPermissions(file(), QFile::ReadOwner | QFile::WriteOwner);
    QDir(dataFolder()).removeRecursively();
    EXPECT_EQ(saveGame(boardOf(4), folder), notSaved(dataFolder()));
    EXPECT_FALSE(QFile::exists(file()));
}

// A board without a size (none is ever saved) writes only what it has: caption 0 and the
// difficulty.
TEST(SavedLines, AreNTheCellsOfTheBoardAndTheDifficulty)
{
    Board board = boardOf(3, {"2", "1"}, "1");
    board.captions[10] = "left above the board";
    EXPECT_EQ(savedLines(board), QStringList({"3", "2", "1", "3", "4", "5", "6", "7", "8", "9", "1"}));
    board.captions[0] = "07";
    EXPECT_EQ(savedLines(board).size(), 7 * 7 + 2) << "N as text, read as a number";
    EXPECT_EQ(savedLines(board).first(), "07");
    board.captions[0] = "x";
    EXPECT_EQ(savedLines(board), QStringList({"x", "1"}));
}

} // namespace
} // namespace zorrimo::test
