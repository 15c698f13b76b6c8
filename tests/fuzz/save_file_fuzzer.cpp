#include "fake_game_screen.h"
#include "frame_table.h"
#include "fuzz_check.h"
#include "game_screen_fixture.h"
#include "message_box.h"
#include "messages.h"
#include "save_commands.h"
#include "scratch_folder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <cstdint>

// Bytes as the save file, opened with the real open command over a small set of fake controls.
// A file it refuses leaves the game on screen as it was; a file it opens gives a board of N from 3
// to 10 with N x N cells, which a save and another open give back unchanged. The same file opened
// on the real game screen shows one difficulty: the checked menu item, the purple field and the
// turn a press makes all agree.

namespace zorrimo::test {
namespace {

struct Fuzzing {
    explicit Fuzzing(const QString& folder) : game(folder)
    {
        check(QDir(folder).mkdir("Data"), "a Data folder to fuzz in");
        screen.folder = {folder};
        // A form never shown looks for its screen at every placement of a label; told it, a press
        // costs a third less.
        game.form->setScreen(QGuiApplication::primaryScreen());
        game.form->Form_Load();
    }

    int argc = 1;
    char name[17] = "save_file_fuzzer";
    char* argv[2] = {name, nullptr};
    QApplication application{argc, argv};
    FakeGameScreen screen;
    GameScreen game;
};

Fuzzing* fuzzing = nullptr;

// A 5 x 5 expert game under way, with the difficulty menu still open: no open leaves it so.
void gameUnderWay(FakeGameScreen& screen)
{
    screen.reset();
    screen.board(5, {"3", "1", "2"}, "1");
    screen.niveau[1]->setChecked(false);
    screen.niveau[1]->setEnabled(false);
    screen.niveau[3]->setChecked(true);
    screen.moeilijkheid[0]->setChecked(false);
    screen.moeilijkheid[1]->setChecked(true);
    screen.purpleField = 1935;
}

// What the commands showed since the last look: the title and text of each message box.
std::vector<std::pair<QString, QString>> shownMessages;

// The one message the last command showed.
QString message()
{
    check(shownMessages.size() == 1, "every command ends with one message");
    check(shownMessages.front().first == messages::kTitle, "a message of the save and open commands");
    const QString text = shownMessages.front().second;
    shownMessages.clear();
    return text;
}

// What a save keeps of the game on screen, and what an open derives from it.
struct SavedGame {
    std::vector<std::string> captions; // label 0 (N), then cells 1 to N x N
    QString difficulty;
    int checkedLevel = 0, purpleField = 0;
    bool beginner = false, expert = false, level1Enabled = false;
    bool operator==(const SavedGame&) const = default;
};

SavedGame savedGame(const FakeGameScreen& screen, int n)
{
    SavedGame game{{},
                   screen.difficulty,
                   screen.checkedLevel(),
                   screen.purpleField,
                   screen.moeilijkheid[0]->isChecked(),
                   screen.moeilijkheid[1]->isChecked(),
                   screen.niveau[1]->isEnabled()};
    for (int i = 0; i <= n * n; ++i)
        game.captions.push_back(screen.cells.caption(i));
    return game;
}

// The board an open left: N from 3 to 10, cells 1 to N x N shown, the others hidden and "0", the
// menus in line with N. Returns N.
int checkOpenedBoard(const FakeGameScreen& screen)
{
    bool isNumber = false;
    const int n = QString::fromStdString(screen.cells.caption(0)).toInt(&isNumber);
    check(isNumber && n >= 3 && n <= 10, "an opened board is 3 x 3 to 10 x 10");
    check(screen.grootte == QString::fromStdString(screen.cells.caption(0)), "Grootte is the board's N");
    check(screen.framesSetFor == screen.grootte, "the frames are set for the opened board");
    for (int i = 1; i < CellLabels::kCount; ++i) {
        check(screen.cells.cells.at(i).visible == (i <= n * n), "the opened board shows N x N cells");
        check(i <= n * n || screen.cells.caption(i) == "0", "a cell off the board holds 0");
    }
    check(screen.checkedLevel() == n - 2, "the level of the opened board is the one checked");
    check(!screen.graad.isEnabled(), "the difficulty menu is closed after an open");
    check(screen.list.count() == 0, "List1 is empty after an open");
    return n;
}

// The file opened on the real game screen: when it opens, the difficulty the menu shows is the one
// the purple field shows and the one a press plays. A press on cell 1 turns the 2 x 2 block of a
// beginner (four cells) or the ring of eight cells of an expert.
void checkDifficultyOnTheGameScreen(frmPuzzel5& form)
{
    form.mnuOpenen_Click();
    if (message() != messages::kOpened)
        return;
    const bool expert = form.mnuMoeilijkheid(1)->isChecked();
    check(expert != form.mnuMoeilijkheid(0)->isChecked(), "exactly one difficulty is checked");
    check(form.shpSpel2->widthTwips() ==
                  purpleFieldSize(expert ? Difficulty::Expert : Difficulty::Beginner) &&
              form.shpSpel2->heightTwips() == form.shpSpel2->widthTwips(),
          "the purple field is that of the checked difficulty");
    const int n = form.boardSize().value_or(0);
    check(n >= 3, "an opened board has a size");
    for (int i = 1; i <= n * n; ++i)
        form.lblVakje(i)->setText(QString("c%1").arg(i));
    form.lblVakje_MouseDown(1, TurnDirection::Left);
    int turned = 0;
    for (int i = 1; i <= n * n; ++i)
        turned += form.lblVakje(i)->text() != QString("c%1").arg(i);
    check(turned == (expert ? 8 : 4),
          "a press plays the checked difficulty: the ring for experts, the block for beginners");
}

void fuzzOneFile(FakeGameScreen& screen, frmPuzzel5& form, const QByteArray& bytes)
{
    QFile file(savePath(screen.saveFolder().path));
    check(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size(),
          "the save file can be written");
    file.close();

    checkDifficultyOnTheGameScreen(form);
    gameUnderWay(screen);
    const FakeGameScreen::Snapshot before = screen.snapshot();
    mnuOpenen_Click(screen);
    const QString opened = message();
    if (opened == messages::kNotOpened) {
        check(screen.snapshot() == before, "a refused file leaves the game on screen as it was");
        check(screen.list.count() == 0, "List1 is empty after a refused open");
        return;
    }
    check(opened == messages::kOpened, "a file is either opened or refused");
    const int n = checkOpenedBoard(screen);
    const SavedGame game = savedGame(screen, n);

    mnuOpslaan_Click(screen);
    check(message() == messages::kSaved, "the opened game can be saved");
    gameUnderWay(screen);
    mnuOpenen_Click(screen);
    check(message() == messages::kOpened, "a saved game opens");
    check(checkOpenedBoard(screen) == n && savedGame(screen, n) == game,
          "saving an opened game and opening it again gives the same game");
}

} // namespace
} // namespace zorrimo::test

// A message box is recorded here rather than shown: building and closing a real one took most of
// an input's time, and the widget tests check the boxes themselves.
QMessageBox* zorrimo::showMessage(QWidget*, const QString& title, const QString& text)
{
    zorrimo::test::shownMessages.emplace_back(title, text);
    return nullptr;
}

// fontconfig keeps a little of its configuration, once Qt first loads the fonts, where
// LeakSanitizer cannot see it between two inputs.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static const zorrimo::test::ScratchFolder folder("zorrimo-fuzz");
    zorrimo::test::check(folder.isValid(), "a folder to fuzz in");
    // The application and its widgets are kept to the end of the process: Qt is gone before
    // static objects would be destroyed.
    zorrimo::test::fuzzing = new zorrimo::test::Fuzzing(folder.path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    zorrimo::test::fuzzOneFile(zorrimo::test::fuzzing->screen, *zorrimo::test::fuzzing->game.form, bytes);
    // What the commands left to Qt's event loop is done now, so that an input ends with the memory
    // it began with: libFuzzer looks for a leak, slowly, after any input that does not.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return 0;
}
