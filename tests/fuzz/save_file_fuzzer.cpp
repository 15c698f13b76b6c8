#include "fuzz_check.h"
#include "game_screen_fixture.h"
#include "message_box.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <cstdint>

// Bytes as the save file, opened with the real open command of the real game screen. A file it
// refuses leaves the game on screen as it was; a file it opens gives a board of N from 3 to 10 with
// N x N cells shown as the file has them and the menus in line with it, which a save and another
// open give back unchanged. The opened game shows one difficulty: the checked menu item, the purple
// field and the turn a press makes all agree.

namespace zorrimo::test {
namespace {

struct Fuzzing {
    Fuzzing()
    {
        // A form never shown looks for its screen at every placement of a label; told it, a press
        // costs a third less.
        game.form->setScreen(QGuiApplication::primaryScreen());
        game.form->Form_Load();
        underWay = game.form->board();
    }

    int argc = 1;
    char name[17] = "save_file_fuzzer";
    char* argv[2] = {name, nullptr};
    QApplication application{argc, argv};
    GameScreen game;
    Board underWay; // the 3 x 3 game the form loaded, which every input starts from
};

Fuzzing* fuzzing = nullptr;

// What the commands showed since the last look: the title and text of each message box.
std::vector<std::pair<QString, QString>> shownMessages;

// The text of the one message the last command showed.
QString message()
{
    check(shownMessages.size() == 1, "every command ends with one message");
    check(shownMessages.front().first == "FLADOOR : een berichtje", "a message of the save and open commands");
    const QString text = shownMessages.front().second;
    shownMessages.clear();
    return text;
}

bool says(const QString& text, const char* start) { return text.startsWith(QString::fromLatin1(start)); }

void writeSave(const QByteArray& bytes)
{
    QFile file(fuzzing->game.savePath());
    check(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size(),
          "the save file can be written");
}

// Opens a save of these lines; false when it is refused.
bool open(frmPuzzel5& form, const QStringList& lines)
{
    writeSave(listLines(lines));
    form.mnuOpenen_Click();
    return says(message(), "Het opgeslagen spel uit een vorige beurt is geopend !");
}

// The cells show the board: its captions, the cells of the board shown, the others hidden.
void checkShown(const frmPuzzel5& form)
{
    const Board& board = form.board();
    const int n = boardSizeOf(board).value_or(0);
    for (int i = 1; i < Board::kCells; ++i) {
        const CellLabel* cell = form.lblVakje(i);
        check(cell->text() == QString::fromLatin1(board.captions[i]), "a cell shows its caption");
        check(cell->isHidden() == (i > n * n), "the board shows N x N cells");
        check(cell->isHidden() || cell->font().bold() == board.bold[i], "a cell shows its weight");
    }
}

void fuzzOneFile(frmPuzzel5& form, const QByteArray& bytes)
{
    writeSave(bytes);
    form.mnuOpenen_Click();
    const QString opened = message();
    if (says(opened, "Het opgeslagen spel kon niet worden geopend !")) {
        check(form.board() == fuzzing->underWay, "a refused file leaves the game on screen as it was");
        checkShown(form);
        return;
    }
    check(says(opened, "Het opgeslagen spel uit een vorige beurt is geopend !"), "a file is opened or refused");
    const Board game = form.board();
    const int n = boardSizeOf(game).value_or(0);
    check(n >= kMinSize && n <= kMaxSize, "an opened board is 3 x 3 to 10 x 10");
    checkShown(form);
    check(form.mnuNiveau(levelOfBoardSize(n))->isChecked(), "the level of the opened board is checked");
    check(!form.mnuMoeilijkheidsgraad->isEnabled(), "the difficulty menu is closed after an open");

    form.mnuOpslaan_Click();
    check(says(message(), "Dit spel werd met de huidige stand opgeslagen !"), "the opened game can be saved");
    form.mnuOpenen_Click();
    check(says(message(), "Het opgeslagen spel uit een vorige beurt is geopend !") && form.board() == game,
          "saving an opened game and opening it again gives the same game");

    // The same board with a caption of its own in every cell: a press on cell 1 turns the 2 x 2
    // block of a beginner (four cells) or the ring of eight cells of an expert, as the checked item
    // and the purple field say.
    QStringList lines{QString::fromLatin1(game.captions[0])};
    for (int i = 1; i <= n * n; ++i)
        lines << QStringLiteral("c%1").arg(i);
    check(open(form, lines << QString::fromLatin1(game.difficulty)), "the board with captions of its own opens");
    const bool expert = form.mnuMoeilijkheid(1)->isChecked();
    check(expert != form.mnuMoeilijkheid(0)->isChecked(), "exactly one difficulty is checked");
    check(form.shpSpel2->widthTwips() == (expert ? 1935 : 1335) &&
              form.shpSpel2->heightTwips() == form.shpSpel2->widthTwips(),
          "the purple field is that of the checked difficulty");
    form.lblVakje_MouseDown(1, TurnDirection::Left);
    int turned = 0;
    for (int i = 1; i <= n * n; ++i)
        turned += form.lblVakje(i)->text() != QStringLiteral("c%1").arg(i);
    check(turned == (expert ? 8 : 4),
          "a press plays the checked difficulty: the ring for experts, the block for beginners");
    checkShown(form);

    // The next input starts from the same game.
    check(open(form, savedLines(fuzzing->underWay)), "the game under way opens again");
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
    // The application and its widgets are kept to the end of the process: Qt is gone before
    // static objects would be destroyed.
    zorrimo::test::fuzzing = new zorrimo::test::Fuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    zorrimo::test::fuzzOneFile(*zorrimo::test::fuzzing->game.form, bytes);
    // What the commands left to Qt's event loop is done now, so that an input ends with the memory
    // it began with: libFuzzer looks for a leak, slowly, after any input that does not.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return 0;
}
