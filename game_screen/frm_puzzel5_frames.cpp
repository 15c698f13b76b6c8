/*
 * Fits the frames and the picture beside the board to the board size, by a table looked up by n,
 * and shows a win: the banner appears, the picture takes its winning height and a timer keeps the
 * banner blinking.
 */
#include <QTimer>

#include "blink.h"
#include "frame_table.h"
#include "frm_puzzel5.h"

namespace zorrimo {

void frmPuzzel5::setFrameRow(int n)
{
    // A size without a row in the table leaves the frames as they stand.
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

void frmPuzzel5::ZetKaders()
{
    if (const std::optional<int> n = boardSize())
        setFrameRow(*n);
}

void frmPuzzel5::ToonGewonnen()
{
    Timer1->start(kBlinkInterval);
    lblGewonnen->showAndAnnounce();
    shpSpel->setHeightTwips(kPictureHeightWon);
    imgSpel->setHeightTwips(kPictureHeightWon);
}

void frmPuzzel5::Timer1_Timer() { blinkRedAndBlue(lblGewonnen); }

} // namespace zorrimo
