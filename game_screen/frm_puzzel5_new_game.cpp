/*
 * Starts a game, when the screen loads and again at each choice of a level. Both ways write the
 * board size to label 0, number the cells in order, place them and then mix them with random
 * turns. The mixing goes through the same RoteerBlok as the player's own turns, only without the
 * slide.
 */
#include <QAction>
#include <QTimer>
#include <cmath>

#include "board_layout.h"
#include "difficulty_caption.h"
#include "frame_table.h"
#include "frm_puzzel5.h"
#include "keyboard_cursor.h"
#include "media_player.h"
#include "muziek.h"
#include "random_source.h"
#include "rotatie.h"

namespace zorrimo {

namespace {

// The picture beside the board. Without it the area stays empty and the game plays on.
void loadPicture(StretchedPicture* image, const QString& path)
{
    if (!image->load(path))
        qWarning("Zorrimo: the picture %s is missing or unreadable", qPrintable(path));
}

} // namespace

void frmPuzzel5::Form_Load()
{
    // Two toggles after the start leave a playing tune playing.
    StartMuziek(*MediaPlayer1);
    WisselMuziek(*MediaPlayer1);
    WisselMuziek(*MediaPlayer1);

    loadPicture(imgSpel, programFolder_ + "/Beeld" + "/fladoor5.jpg");

    lblVakje(0)->setText(QString::number(kMinSize));
    copyBoardSize();
    setFrameRow(kMinSize);
    shpSpel->setHeightTwips(kPictureHeight);
    imgSpel->setHeightTwips(kPictureHeight);

    random_->seedFromClock();
    numberCells(kMinSize);
    PlaatsVakjes(cellLabels_, kMinSize, Marking::On);
    shuffle(kMinSize, kMinSize * kMinSize);

    lblMoeilijkheid->setText(QStringLiteral("0"));
    Timer1->stop();
    Timer1->setInterval(0);
    lblGewonnen->setVisible(false);
    cursor_->returnToBoard();
}

void frmPuzzel5::mnuNiveau_Click(int index)
{
    // All hundred cells are hidden and cleared first: a 4 x 4 board after a 10 x 10 one would
    // otherwise leave cells 17 to 100 behind.
    for (int i = 1; i <= 100; ++i) {
        lblVakje(i)->setVisible(false);
        lblVakje(i)->setText(QStringLiteral("0"));
    }

    const int n = boardSizeOfLevel(index);
    // Label 0 holds the board size, so it is written before showBoardSize and ZetKaders, which
    // work from it.
    lblVakje(0)->setText(QString::number(n));
    showBoardSize();
    ZetKaders();

    random_->seedFromClock();
    numberCells(n);
    PlaatsVakjes(cellLabels_, n, Marking::On);

    // The difficulty menu is the authority here.
    lblMoeilijkheid->setText(
        captionOf(mnuMoeilijkheid(0)->isChecked() ? Difficulty::Beginner : Difficulty::Expert));
    showDifficulty();

    // Each random turn is made under difficulty(), so the difficulty has to be settled before the
    // shuffle.
    shuffle(n, n * n + 1);
    cursor_->returnToBoard();
    sayBoard();
}

void frmPuzzel5::copyBoardSize() { Grootte = lblVakje(0)->text(); }

void frmPuzzel5::showBoardSize()
{
    copyBoardSize();
    // The items are in no action group, so the old mark has to be cleared by hand. A label that
    // names no board size leaves every level unchecked.
    for (QAction* item : mnuNiveau)
        item->setChecked(false);
    if (const std::optional<int> n = boardSize())
        mnuNiveau(levelOfBoardSize(*n))->setChecked(true);
}

// Puts the board in the order that inOrder counts as won; a shuffle has to follow.
void frmPuzzel5::numberCells(int n)
{
    for (int i = 1; i <= n * n; ++i)
        lblVakje(i)->setText(QString::number(i));
}

// Each step makes two turns: a 4 x 4 board chosen in the menu gets 4 * 4 + 1 = 17 steps, so 34
// turns.
void frmPuzzel5::shuffle(int n, int steps)
{
    for (int step = 0; step < steps; ++step) {
        randomTurn(n);
        randomTurn(n);
    }
}

void frmPuzzel5::randomTurn(int n)
{
    // The first draw is the direction's code, 1 or 2, the second the cell.
    const int code = static_cast<int>(std::floor(random_->next() * 2 + 1));
    // next() stays below 1, so the cell runs from 1 to n * n: with n = 4, a draw of 0.5 gives cell
    // 9 and 0.999 gives cell 16.
    const int cell = static_cast<int>(std::floor(random_->next() * n * n + 1));
    rotatie_->RoteerBlok(directionOfCode(code), n, cell, difficulty(), TurnMotion::Instant);
}

} // namespace zorrimo
