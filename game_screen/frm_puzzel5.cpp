#include "frm_puzzel5.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QRegion>
#include <QStringList>
#include <QTimer>
#include <array>
#include <thread>
#include <utility>

#include "blink.h"
#include "media_player.h"
#include "message_box.h"
#include "muziek.h"
#include "rotatie.h"
#include "shuffle.h"
#include "side_screens.h"
#include "spoken_notice.h"

namespace zorrimo {

namespace {

// The board frame and the picture beside it, per board size, in twips. Measured values, not a
// formula: the steps between rows differ, and N = 7 puts the picture 10 twips right of its frame.
struct FrameRow {
    int n;
    int boardFrameSize;    // shpSpel3, square
    int pictureFrameLeft;  // shpSpel
    int pictureFrameWidth; // shpSpel
    int pictureLeft;       // imgSpel
    int pictureWidth;      // imgSpel
};
constexpr std::array<FrameRow, 8> kFrameTable{{
    {3, 2105, 2605, 9050, 2605, 9050},
    {4, 2755, 3255, 8400, 3255, 8400},
    {5, 3405, 3905, 7750, 3905, 7750},
    {6, 4060, 4560, 7095, 4560, 7095},
    {7, 4720, 5220, 6430, 5230, 6430},
    {8, 5380, 5880, 5775, 5880, 5775},
    {9, 6040, 6550, 5095, 6550, 5095},
    {10, 6700, 7200, 4450, 7200, 4450},
}};

// The picture and its frame are this high until a win, and this high after it, clearing the
// banner.
constexpr int kPictureHeight = 7455;
constexpr int kPictureHeightWon = 6975;

// The purple field is square and shows how large a group one press turns; its top-left corner
// never moves.
constexpr int purpleFieldSize(Difficulty difficulty) { return difficulty == Difficulty::Beginner ? 1335 : 1935; }

constexpr const char* kMessageTitle = "FLADOOR : een berichtje";

// "3", "3 en 6", "3, 1, 4 en 6".
QString spokenList(const QStringList& items)
{
    if (items.size() < 2)
        return items.join(QString());
    return items.first(items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" en ") + items.last();
}

} // namespace

QString wonMessage(int n, Difficulty difficulty)
{
    if (n != kMaxSize)
        return QStringLiteral("Prima ! Je slaagde op dit niveau. Probeer eens het volgende niveau ( %1 )").arg(n - 1);
    if (difficulty == Difficulty::Beginner)
        return QStringLiteral("Je bent de beginnelingen-kampioen. Probeer nu eens als expert.");
    return QStringLiteral("Fantastisch ! Je slaagde als expert. Je hebt wereldklasse !");
}

QString spokenTurn(const Board& board, const std::vector<int>& cells)
{
    QStringList numbers;
    QStringList home;
    for (const int i : cells) {
        const QString number = spokenNumber(QString::fromLatin1(board.captions[i]));
        numbers << number;
        if (board.bold[i])
            home << number;
    }
    QString sentence = QStringLiteral("Gedraaid: %1.").arg(spokenList(numbers));
    if (home.size() == 1)
        sentence += QStringLiteral(" %1 staat op zijn plaats.").arg(home.first());
    else if (home.size() > 1)
        sentence += QStringLiteral(" %1 staan op hun plaats.").arg(spokenList(home));
    return sentence;
}

QString spokenBoard(int n, Difficulty difficulty)
{
    return QStringLiteral("Speelveld van %1 bij %1 vakjes, %2.")
        .arg(n)
        .arg(difficulty == Difficulty::Beginner ? QStringLiteral("beginneling") : QStringLiteral("voor experts"));
}

QString spokenMusic(bool on) { return on ? QStringLiteral("Muziek aan.") : QStringLiteral("Muziek uit."); }

// The board drawn into the cells: each cell's caption and weight, the cells of an N x N board on
// their grid and shown, the others hidden; label 0 holds N and is never shown.
void frmPuzzel5::showBoard()
{
    const int n = boardSizeOf(board_).value_or(0);
    for (int i = 0; i < Board::kCells; ++i) {
        CellLabel* cell = lblVakje(i);
        cell->showCaption(board_.captions[i], board_.bold[i]);
        const bool onBoard = i >= 1 && i <= n * n;
        if (onBoard) {
            const GridPlace place = cellPlace(n, i);
            cell->setTwipsGeometry(place.left, place.top, kCellSize, kCellSize);
        }
        cell->setVisible(onBoard);
    }
}

// The difficulty menu's checks, whether "3 x 3 vakjes" may be chosen (an expert's ring fills a 3
// x 3 board whole) and the purple field's size follow the board's difficulty.
void frmPuzzel5::showDifficulty()
{
    const Difficulty difficulty = difficultyOf(board_);
    const bool beginner = difficulty == Difficulty::Beginner;
    mnuMoeilijkheid(0)->setChecked(beginner);
    mnuMoeilijkheid(1)->setChecked(!beginner);
    mnuNiveau(levelOfBoardSize(3))->setEnabled(beginner);
    shpSpel2->setHeightTwips(purpleFieldSize(difficulty));
    shpSpel2->setWidthTwips(purpleFieldSize(difficulty));
    lblMoeilijkheid->setText(QString::fromLatin1(board_.difficulty));
}

void frmPuzzel5::checkLevelOf(int n)
{
    for (QAction* item : mnuNiveau)
        item->setChecked(false);
    mnuNiveau(levelOfBoardSize(n))->setChecked(true);
}

void frmPuzzel5::Form_Load()
{
    // Two toggles after the start leave a playing tune playing.
    StartMuziek(*MediaPlayer1);
    WisselMuziek(*MediaPlayer1);
    WisselMuziek(*MediaPlayer1);

    // Without the picture its place stays empty and the game plays on.
    const QString picture = programFolder_ + "/Beeld" + "/fladoor5.jpg";
    if (!imgSpel->load(picture))
        qWarning("Zorrimo: the picture %s is missing or unreadable", qPrintable(picture));

    ZetKaders(kMinSize);
    shpSpel->setHeightTwips(kPictureHeight);
    imgSpel->setHeightTwips(kPictureHeight);

    random_->seedFromClock();
    board_ = shuffled(newBoard(kMinSize, Difficulty::Beginner), 2 * kMinSize * kMinSize, *random_);
    showBoard();

    Timer1->stop();
    lblGewonnen->setVisible(false);
    cursor_.returnToBoard();
}

void frmPuzzel5::mnuNiveau_Click(int index)
{
    const int n = boardSizeOfLevel(index);
    checkLevelOf(n);
    ZetKaders(n);
    random_->seedFromClock();
    // The board is laid out in order, then shuffled at the difficulty the menu shows.
    board_ = shuffled(newBoard(n, difficultyOf(board_)), 2 * (n * n + 1), *random_);
    showDifficulty();
    showBoard();
    cursor_.returnToBoard();
    sayBoard();
}

void frmPuzzel5::mnuMoeilijkheid_Click(int index)
{
    // An expert cannot stay on "3 x 3 vakjes": the check moves on to "4 x 4 vakjes", and the board
    // on screen stays until a level is chosen.
    if (index != 0 && mnuNiveau(levelOfBoardSize(3))->isChecked()) {
        mnuNiveau(levelOfBoardSize(3))->setChecked(false);
        mnuNiveau(levelOfBoardSize(4))->setChecked(true);
    }
    board_.difficulty = captionOf(index == 0 ? Difficulty::Beginner : Difficulty::Expert);
    showDifficulty();
    // The difficulty is chosen once a run.
    mnuMoeilijkheidsgraad->setEnabled(false);
    sayBoard();
}

void frmPuzzel5::lblVakje_MouseDown(int index, TurnDirection direction)
{
    const std::optional<int> n = boardSizeOf(board_);
    if (!n)
        return;
    const Turn turn = RoteerBlok(board_, index, direction);
    slide(turn.slide);
    board_ = turn.board;
    showBoard();

    // Whatever pressed the cell, the ear hears what moved, and the banner when it was won.
    QStringList spoken;
    if (!turn.cells.empty())
        spoken << spokenTurn(board_, turn.cells);
    if (isWon(board_)) {
        lblGewonnen->setText(wonMessage(*n, difficultyOf(board_)));
        ToonGewonnen();
        spoken << lblGewonnen->text();
    }
    if (!spoken.isEmpty())
        notice_->say(spoken.join(u' '));
}

// The turned cells glide toward the cells that receive their numbers, 48 steps of 10 twips. Each
// step is painted at once, with no event loop in between, and held a moment, so a turn takes
// about 0.2 s; a board that is not on screen is not painted. Then the numbers move on and every
// cell is back in its place.
void frmPuzzel5::slide(const std::vector<Glide>& glides)
{
    for (int step = 1; step <= kSlideSteps; ++step) {
        QRegion moved;
        for (const Glide& glide : glides) {
            CellLabel* cell = lblVakje(glide.cell);
            const int twips = glide.sign * kSlideStepTwips;
            if (glide.horizontal)
                cell->setLeftTwips(cell->leftTwips() + twips);
            else
                cell->setTopTwips(cell->topTwips() + twips);
            // A step moves a cell less than a pixel, so one pixel around it covers where it stood.
            moved += cell->geometry().adjusted(-1, -1, 1, 1);
        }
        if (clientArea_->isVisible())
            clientArea_->repaint(moved);
        if (slideHold_.count() > 0)
            std::this_thread::sleep_for(slideHold_);
    }
}

void frmPuzzel5::ZetKaders(int n)
{
    for (const FrameRow& row : kFrameTable) {
        if (row.n != n)
            continue;
        shpSpel3->setWidthTwips(row.boardFrameSize);
        shpSpel3->setHeightTwips(row.boardFrameSize);
        shpSpel->setLeftTwips(row.pictureFrameLeft);
        shpSpel->setWidthTwips(row.pictureFrameWidth);
        imgSpel->setLeftTwips(row.pictureLeft);
        imgSpel->setWidthTwips(row.pictureWidth);
    }
}

void frmPuzzel5::ToonGewonnen()
{
    Timer1->start(kBlinkInterval);
    lblGewonnen->showAndAnnounce();
    shpSpel->setHeightTwips(kPictureHeightWon);
    imgSpel->setHeightTwips(kPictureHeightWon);
}

void frmPuzzel5::Timer1_Timer() { blinkRedAndBlue(lblGewonnen); }

void frmPuzzel5::mnuOpslaan_Click() { tell(saveGame(board_, saveFolder_)); }

// The saved game takes the place of the one on screen, unshuffled, with the menus in line with it;
// the difficulty stays as it was saved for the rest of the run. A file that cannot be opened
// leaves the game on screen as it was.
void frmPuzzel5::mnuOpenen_Click()
{
    const OpenedGame opened = openGame(saveFolder_);
    if (opened.board) {
        board_ = *opened.board;
        const int n = *boardSizeOf(board_);
        checkLevelOf(n);
        ZetKaders(n);
        showDifficulty();
        showBoard();
        mnuMoeilijkheidsgraad->setEnabled(false);
    }
    tell(opened.message);
    cursor_.returnToBoard();
}

void frmPuzzel5::tell(const QString& text) { showMessage(this, QString::fromLatin1(kMessageTitle), text); }

// Help and info stand in for the game screen until their own button shows it again; the game
// stays as it is meanwhile. Without a screen to stand in, the game screen stays: the player is
// never left without a window.
void frmPuzzel5::standIn(QWidget* (SideScreens::*show)())
{
    if (!sideScreens_)
        return;
    AnderScherm = (sideScreens_->*show)();
    if (AnderScherm)
        hide();
}

void frmPuzzel5::mnuHelp_Click() { standIn(&SideScreens::showHelp); }

void frmPuzzel5::mnuInfo_Click() { standIn(&SideScreens::showInfo); }

// The intro stands over the game screen, which stays usable behind it.
void frmPuzzel5::mnuIntro_Click()
{
    if (sideScreens_)
        AnderScherm = sideScreens_->showIntro();
}

void frmPuzzel5::mnuMuziek_Click()
{
    WisselMuziek(*MediaPlayer1);
    notice_->say(spokenMusic(MediaPlayer1->playState() == MediaPlayer::kPlaying));
}

// The end screen says goodbye and ends the program; without it the program ends here.
void frmPuzzel5::mnuStoppen_Click()
{
    if (sideScreens_)
        AnderScherm = sideScreens_->showEnd();
    unload();
    if (!AnderScherm)
        QApplication::quit();
}

// Every close request, from the window manager, the compositor or the session, acts as
// "Stoppen". It arrives spontaneous on X11 but as the window's own close on Wayland, so it is not
// told apart by its source; once unloading, the screen simply goes.
void frmPuzzel5::closeEvent(QCloseEvent* event)
{
    if (unloading_) {
        event->accept();
        return;
    }
    event->ignore();
    mnuStoppen_Click();
}

// The game is dropped unsaved; the player and the timer go with the screen.
void frmPuzzel5::unload()
{
    if (unloading_)
        return;
    unloading_ = true;
    Timer1->stop();
    hide();
    emit unloaded();
    deleteLater();
}

// Every way onto a cell ends in the same press. The mouse hides the keyboard's frame, a key or an
// assistive tool shows it; either way the cursor follows to the pressed cell.
void frmPuzzel5::pressCell(int index, TurnDirection direction, CellLabel::PressedBy by)
{
    cursor_.showFrame(by == CellLabel::PressedBy::KeyOrAssistiveTool);
    cursor_.moveTo(index);
    lblVakje_MouseDown(index, direction);
}

void frmPuzzel5::keyPressEvent(QKeyEvent* event)
{
    const std::optional<BoardKey> key = boardKey(*event);
    const std::optional<int> n = boardSizeOf(board_);
    if (!key || !n) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (const auto* move = std::get_if<CursorMove>(&*key)) {
        cursor_.moveTo(movedCell(cursor_.cell(), *n, *move));
    } else if (!event->isAutoRepeat()) {
        // A key held down turns once, as a mouse button held down does.
        pressCell(cursor_.cell(), std::get<TurnDirection>(*key), CellLabel::PressedBy::KeyOrAssistiveTool);
    }
}

// A key pressed anywhere in the program, on the board, in the menu or in a message, shows the
// cursor's frame: the player is using the keyboard.
bool frmPuzzel5::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)
        cursor_.showFrame(true);
    return QWidget::eventFilter(watched, event);
}

// Back from help or info, or shown for the first time: the keyboard is on the board.
void frmPuzzel5::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    cursor_.returnToBoard();
}

// Help and info hide the screen; coming back, a listener hears which board it is.
void frmPuzzel5::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        boardToSay_ = true;
}

// The board is said once the screen reader has named the window, as the window turns active. The
// window manager may hand the screen the keyboard a moment while help or info hides it: not yet.
void frmPuzzel5::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isVisible() && isActiveWindow() &&
        std::exchange(boardToSay_, false))
        sayBoard();
}

void frmPuzzel5::sayBoard()
{
    if (const std::optional<int> n = boardSizeOf(board_))
        notice_->say(spokenBoard(*n, difficultyOf(board_)));
}

} // namespace zorrimo
