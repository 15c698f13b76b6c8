#include <QAction>

#include "board_layout.h"
#include "difficulty_caption.h"
#include "frame_table.h"
#include "frm_puzzel5.h"
#include "spoken_notice.h"

namespace zorrimo {

void frmPuzzel5::mnuMoeilijkheid_Click(int index)
{
    // An expert cannot stay on "3 x 3 vakjes": the check moves on to "4 x 4 vakjes".
    if (index != 0 && mnuNiveau(levelOfBoardSize(3))->isChecked()) {
        mnuNiveau(levelOfBoardSize(3))->setChecked(false);
        mnuNiveau(levelOfBoardSize(4))->setChecked(true);
    }

    lblMoeilijkheid->setText(captionOf(index == 0 ? Difficulty::Beginner : Difficulty::Expert));
    showDifficulty();

    // The difficulty is chosen once a run.
    mnuMoeilijkheidsgraad->setEnabled(false);
    sayBoard();
}

void frmPuzzel5::sayBoard()
{
    if (const std::optional<int> n = boardSize())
        notice_->say(spokenBoard(*n, difficulty() == Difficulty::Beginner));
}

void frmPuzzel5::showDifficulty()
{
    const bool beginner = difficulty() == Difficulty::Beginner;
    mnuMoeilijkheid(0)->setChecked(beginner);
    mnuMoeilijkheid(1)->setChecked(!beginner);
    // An expert's smallest board is 4 x 4: the ring fills a 3 x 3 board whole.
    mnuNiveau(levelOfBoardSize(3))->setEnabled(beginner);
    const int field = purpleFieldSize(difficulty());
    shpSpel2->setHeightTwips(field);
    shpSpel2->setWidthTwips(field);
}

} // namespace zorrimo
