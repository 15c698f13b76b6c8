#include <map>

#include "fake_game_screen.h"
#include "messages.h"
#include "save_commands.h"
#include "save_file_cases.h"
#include "temp_program_folder.h"

namespace zorrimo::test {
namespace {

using Strings = std::vector<std::string>;

class SaveCommandsTest : public DataFolderTest {
protected:
    void expectMessage(const QString& text)
    {
        const ShownMessage shown = takeMessages();
        EXPECT_EQ(shown.count, 1);
        EXPECT_EQ(shown.title, "FLADOOR : een berichtje");
        EXPECT_EQ(shown.text, QString(text).replace("\r\n", "\n"));
    }

    FakeGameScreen screen;
};

TEST_F(SaveCommandsTest, SavesTheGameByteForByte)
{
    screen.board(3, {"2", "1", "3", "4", "5", "6", "7", "8", "9"});
    const auto before = screen.cells.cells;
    mnuOpslaan_Click(screen);
    expectMessage(messages::kSaved);
    EXPECT_EQ(readBytes(savePath(screen.saveFolder().path)),
              QByteArray("3\r\n2\r\n1\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n0\r\n"));
    EXPECT_EQ(screen.list.count(), 0);
    EXPECT_EQ(screen.cells.cells, before) << "saving changes nothing on screen";

    screen.board(10, {});
    screen.cells.setCaption(100, "99");
    screen.cells.setCaption(99, "H");
    screen.difficulty = "1";
    mnuOpslaan_Click(screen);
    expectMessage(messages::kSaved);
    QByteArray expected = "10\r\n";
    for (int i = 1; i <= 98; ++i)
        expected += QByteArray::number(i) + "\r\n";
    expected += "H\r\n99\r\n1\r\n";
    EXPECT_EQ(readBytes(savePath(screen.saveFolder().path)), expected);
    EXPECT_EQ(expected.count("\r\n"), 102);
}

TEST_F(SaveCommandsTest, OpensWhatWasSaved)
{
    struct Case {
        int n;
        QString difficulty;
        bool beginner;
        int purpleField;
    };
    for (const Case& c : {Case{10, "0", true, 1335}, Case{4, "1", false, 1935}, Case{3, "1", false, 1935}}) {
        SCOPED_TRACE(testing::Message() << "N=" << c.n << " difficulty " << c.difficulty.toStdString());
        screen.reset();
        screen.board(c.n, {}, c.difficulty);
        screen.cells.setCaption(1, "2");
        screen.cells.setCaption(2, "1");
        const Strings saved = screen.cells.captions(c.n * c.n);
        mnuOpslaan_Click(screen);
        takeMessages();

        // Another board on screen: the saved one must come back over it.
        screen.board(c.n == 10 ? 5 : 10, {});
        screen.niveau[1]->setChecked(false);
        screen.niveau[c.n == 10 ? 3 : 8]->setChecked(true);
        mnuOpenen_Click(screen);
        expectMessage(messages::kOpened);

        EXPECT_EQ(screen.cells.captions(c.n * c.n), saved);
        EXPECT_EQ(screen.cells.caption(0), std::to_string(c.n));
        EXPECT_EQ(screen.grootte, QString::number(c.n));
        EXPECT_EQ(screen.framesSetFor, QString::number(c.n));
        EXPECT_EQ(screen.difficulty, c.difficulty);
        EXPECT_EQ(screen.checkedLevel(), c.n - 2);
        EXPECT_EQ(screen.moeilijkheid[0]->isChecked(), c.beginner);
        EXPECT_EQ(screen.moeilijkheid[1]->isChecked(), !c.beginner);
        EXPECT_EQ(screen.niveau[1]->isEnabled(), c.beginner);
        EXPECT_EQ(screen.purpleField, c.purpleField);
        EXPECT_FALSE(screen.graad.isEnabled()) << "the difficulty menu is closed after an open";
        EXPECT_EQ(screen.list.count(), 0);
        for (int i = 1; i <= 100; ++i) {
            EXPECT_EQ(screen.cells.cells.at(i).visible, i <= c.n * c.n) << "cell " << i;
            if (i > c.n * c.n) {
                EXPECT_EQ(screen.cells.caption(i), "0") << "cell " << i;
            }
        }
        EXPECT_EQ(screen.cells.left(c.n + 1), 480) << "laid out on the grid of the opened size";
        EXPECT_EQ(screen.cells.top(c.n + 1), 1140);
    }
}

// Bold means in place: an open marks every cell by what the file puts there, whatever weight
// the game before left on it, and changes no caption doing so.
TEST_F(SaveCommandsTest, OpenMarksBoldExactlyTheCellsInPlace)
{
    struct Case {
        const char* what;
        int n;
        std::map<int, std::string> changed; // cells that do not show their own number
        std::vector<int> boldBefore, normalBefore;
    };
    const Case cases[] = {
        {"a bold cell that now shows another number, a normal one that now shows its own",
         3,
         {{1, "2"}, {2, "1"}},
         {1, 2},
         {3, 9}},
        {"\"H\" in cell 100 is not its own number and stays \"H\"",
         10,
         {{100, "H"}, {7, "07"}},
         {100, 7},
         {5}},
        {"\"100\" in cell 100 is its own number and stays \"100\"", 10, {{100, "100"}}, {}, {100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Strings lines{std::to_string(c.n)};
        for (int i = 1; i <= c.n * c.n; ++i)
            lines.push_back(c.changed.contains(i) ? c.changed.at(i) : std::to_string(i));
        lines.push_back("0");
        QByteArray bytes;
        for (const std::string& line : lines)
            bytes += QByteArray::fromStdString(line) + "\r\n";
        writeBytes(savePath(screen.saveFolder().path), bytes);

        screen.reset();
        screen.board(c.n, {});
        for (int i : c.boldBefore)
            screen.cells.setBold(i, true);
        for (int i : c.normalBefore)
            screen.cells.setBold(i, false);
        mnuOpenen_Click(screen);
        expectMessage(messages::kOpened);

        EXPECT_EQ(screen.cells.captions(c.n * c.n), Strings(lines.begin() + 1, lines.end() - 1));
        for (int i = 1; i <= c.n * c.n; ++i)
            EXPECT_EQ(screen.cells.bold(i), screen.cells.caption(i) == std::to_string(i)) << "cell " << i;
    }
}

TEST_F(SaveCommandsTest, ShortAndLongFilesOpenAsTheyStand)
{
    for (const OddSaveFile& c : kOddSaveFiles) {
        writeBytes(savePath(screen.saveFolder().path), c.bytes);
        screen.reset();
        screen.board(3, {});
        mnuOpenen_Click(screen);
        expectMessage(messages::kOpened);
        EXPECT_EQ(screen.cells.captions(9), c.captions) << c.bytes.constData();
        EXPECT_EQ(screen.difficulty, c.difficulty) << c.bytes.constData();
        EXPECT_EQ(screen.moeilijkheid[1]->isChecked(), c.difficulty != "0") << c.bytes.constData();
    }
}

TEST_F(SaveCommandsTest, GameFromAQuotedFileIsSavedSoThatItOpensTheSame)
{
    for (const QByteArray& bytes : kQuotedSaveFiles) {
        SCOPED_TRACE(bytes.constData());
        writeBytes(savePath(screen.saveFolder().path), bytes);
        screen.reset();
        mnuOpenen_Click(screen);
        expectMessage(messages::kOpened);
        const int n = std::stoi(screen.cells.caption(0));
        const Strings opened = screen.cells.captions(n * n);
        const QString difficulty = screen.difficulty;

        mnuOpslaan_Click(screen);
        expectMessage(messages::kSaved);
        screen.reset();
        mnuOpenen_Click(screen);
        expectMessage(messages::kOpened);
        EXPECT_EQ(screen.cells.caption(0), std::to_string(n));
        EXPECT_EQ(screen.cells.captions(n * n), opened);
        EXPECT_EQ(screen.difficulty, difficulty);
    }
}

TEST_F(SaveCommandsTest, BrokenFileIsRefusedAndTheBoardStays)
{
    for (const QByteArray& bytes : kBrokenSaveFiles) {
        writeBytes(savePath(screen.saveFolder().path), bytes);
        screen.reset();
        screen.board(5, {"3", "1", "2"}, "1");
        screen.purpleField = 1935;
        const FakeGameScreen::Snapshot before = screen.snapshot();
        mnuOpenen_Click(screen);
        expectMessage(messages::kNotOpened);
        EXPECT_TRUE(screen.snapshot() == before) << "the game changed for file '" << bytes.constData() << "'";
        EXPECT_EQ(screen.list.count(), 0);
    }
}

TEST_F(SaveCommandsTest, NothingSavedLeavesTheGameAlone)
{
    screen.board(4, {"2", "1"});
    const FakeGameScreen::Snapshot before = screen.snapshot();
    mnuOpenen_Click(screen);
    expectMessage(messages::kNothingSaved);
    EXPECT_TRUE(screen.snapshot() == before);

    QDir(dataFolder()).removeRecursively();
    mnuOpenen_Click(screen);
    expectMessage(messages::kNothingSaved);
    EXPECT_TRUE(screen.snapshot() == before);
}

TEST_F(SaveCommandsTest, SaveThatCannotBeWrittenSaysSoAndKeepsTheOldSave)
{
    const QByteArray oldSave = "3\r\n2\r\n1\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n0\r\n";
    // The message names the folder the save belongs in, so the player knows where to look.
    const QString notSaved = "Dit spel kon niet worden opgeslagen !\r\nControleer of de map " + dataFolder() +
                             " bestaat en of je er mag schrijven.";
    writeBytes(savePath(screen.saveFolder().path), oldSave);
    ASSERT_TRUE(QFile::setPermissions(savePath(screen.saveFolder().path), QFile::ReadOwner));
    screen.board(4, {});
    mnuOpslaan_Click(screen);
    expectMessage(notSaved);
    EXPECT_EQ(readBytes(savePath(screen.saveFolder().path)), oldSave);
    EXPECT_EQ(screen.list.count(), 0);

    QFile::setPermissions(savePath(screen.saveFolder().path), QFile::ReadOwner | QFile::WriteOwner);
    QDir(dataFolder()).removeRecursively();
    mnuOpslaan_Click(screen);
    expectMessage(notSaved);
    EXPECT_FALSE(QFile::exists(savePath(screen.saveFolder().path)));
}

} // namespace
} // namespace zorrimo::test
