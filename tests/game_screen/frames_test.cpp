#include <QCoreApplication>

#include "game_screen_fixture.h"
#include "twips.h"

namespace zorrimo::test {
namespace {

struct Geometry {
    int boardFrame, pictureFrameLeft, pictureFrameWidth, pictureLeft, pictureWidth;
    bool operator==(const Geometry&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Geometry& g)
{
    return out << "{" << g.boardFrame << ", " << g.pictureFrameLeft << ", " << g.pictureFrameWidth << ", "
               << g.pictureLeft << ", " << g.pictureWidth << "}";
}

class Frames : public GameScreenTest {
protected:
    Geometry geometry() const
    {
        return {form->shpSpel3->widthTwips(), form->shpSpel->leftTwips(), form->shpSpel->widthTwips(),
                form->imgSpel->leftTwips(), form->imgSpel->widthTwips()};
    }

    // Everything ZetKaders must leave alone.
    void expectUntouched(int pictureHeight) const
    {
        EXPECT_EQ(form->shpSpel3->heightTwips(), form->shpSpel3->widthTwips()) << "the board frame is square";
        EXPECT_EQ(form->shpSpel3->topTwips(), 360);
        EXPECT_EQ(form->shpSpel->topTwips(), 360);
        EXPECT_EQ(form->imgSpel->topTwips(), 360);
        EXPECT_EQ(form->shpSpel->heightTwips(), pictureHeight);
        EXPECT_EQ(form->imgSpel->heightTwips(), pictureHeight);
        EXPECT_EQ(form->shpSpel2->widthTwips(), 1335);
        EXPECT_EQ(form->shpSpel2->heightTwips(), 1335);
    }
};

// What the frames are for, on screen, for every size a level brings: the board frame hugs the
// cells with a narrow margin on every side, and the picture with its frame fills the room between
// the board frame and the right edge of the play field, narrower as the board grows.
TEST_F(Frames, EveryLevelFramesItsCellsAndGivesThePictureTheRest)
{
    constexpr int kPlayFieldRight = 11655;            // twips: where the picture ends at every size
    constexpr int kMarginMin = 100, kMarginMax = 125; // twips between the outer cells and the frame
    constexpr int kGapMin = 140, kGapMax = 150;       // twips between the board frame and the picture
    form->Form_Load();
    form->ToonGewonnen();
    int widerPicture = kPlayFieldRight;
    for (int n = kMinSize; n <= kMaxSize; ++n) {
        SCOPED_TRACE(n);
        form->mnuNiveau(levelOfBoardSize(n))->trigger();
        const int frameLeft = form->shpSpel3->leftTwips();
        const int frameRight = frameLeft + form->shpSpel3->widthTwips();
        const int cellsRight = form->lblVakje(n * n)->leftTwips() + kCellSize;
        EXPECT_GE(form->lblVakje(1)->leftTwips() - frameLeft, kMarginMin);
        EXPECT_LE(form->lblVakje(1)->leftTwips() - frameLeft, kMarginMax);
        EXPECT_GE(frameRight - cellsRight, kMarginMin);
        EXPECT_LE(frameRight - cellsRight, kMarginMax);
        EXPECT_EQ(form->shpSpel3->topTwips(), frameLeft);

        const int gap = form->shpSpel->leftTwips() - frameRight;
        EXPECT_GE(gap, kGapMin);
        EXPECT_LE(gap, kGapMax);
        // The picture lies in its frame, but for N = 7, where it stands 10 twips right of it.
        EXPECT_EQ(form->imgSpel->leftTwips() - form->shpSpel->leftTwips(), n == 7 ? 10 : 0);
        EXPECT_EQ(form->imgSpel->widthTwips(), form->shpSpel->widthTwips());
        const int pictureRight = form->imgSpel->leftTwips() + form->imgSpel->widthTwips();
        EXPECT_GE(pictureRight, kPlayFieldRight - 10);
        EXPECT_LE(pictureRight, kPlayFieldRight + 5);
        EXPECT_LT(form->imgSpel->widthTwips(), widerPicture) << "a larger board leaves a narrower picture";
        widerPicture = form->imgSpel->widthTwips();
        expectUntouched(6975);
    }
}

TEST_F(Frames, ZetKadersTakesItsRowOfTheTableAndIgnoresOtherSizes)
{
    form->Form_Load();
    form->ZetKaders(10);
    EXPECT_EQ(geometry(), (Geometry{6700, 7200, 4450, 7200, 4450}));
    form->ZetKaders(9);
    EXPECT_EQ(geometry(), (Geometry{6040, 6550, 5095, 6550, 5095}));

    const Geometry before = geometry();
    for (const int n : {2, 11, 0, -7}) {
        SCOPED_TRACE(n);
        form->ZetKaders(n);
        EXPECT_EQ(geometry(), before);
        expectUntouched(7455);
    }
}

TEST_F(Frames, ControlsStandAtTheirTwipsInPixels)
{
    form->Form_Load();
    form->ZetKaders(7);
    EXPECT_EQ(form->imgSpel->geometry(), twipsToRect(5230, 360, 6430, 7455));
    EXPECT_EQ(form->shpSpel->geometry(), twipsToRect(5220, 360, 6430, 7455));
    EXPECT_EQ(form->shpSpel3->geometry(), twipsToRect(360, 360, 4720, 4720));
}

class Banner : public GameScreenTest {
protected:
    QColor colour() const { return form->lblGewonnen->palette().color(QPalette::WindowText); }
    void setColour(const QColor& value)
    {
        QPalette palette = form->lblGewonnen->palette();
        palette.setColor(QPalette::WindowText, value);
        form->lblGewonnen->setPalette(palette);
    }
    void expectShown() const
    {
        EXPECT_FALSE(form->lblGewonnen->isHidden());
        EXPECT_TRUE(form->Timer1->isActive());
        EXPECT_EQ(form->Timer1->interval(), 500);
        EXPECT_EQ(form->shpSpel->heightTwips(), 6975);
        EXPECT_EQ(form->imgSpel->heightTwips(), 6975);
    }
};

TEST_F(Banner, ToonGewonnenShowsItBlinkingAboveAShorterPicture)
{
    form->Form_Load();
    EXPECT_TRUE(form->lblGewonnen->isHidden());
    EXPECT_FALSE(form->Timer1->isActive());
    form->ToonGewonnen();
    expectShown();
    EXPECT_LE(360 + form->imgSpel->heightTwips(), form->lblGewonnen->topTwips());
    form->ToonGewonnen();
    expectShown();
}

TEST_F(Banner, HoldsEveryWonMessageWhole)
{
    // The longest message runs wider than the banner and takes a second line.
    for (const QString& message :
         {wonMessage(3, Difficulty::Beginner), wonMessage(9, Difficulty::Expert), wonMessage(10, Difficulty::Beginner),
          wonMessage(10, Difficulty::Expert)}) {
        form->lblGewonnen->setText(message);
        EXPECT_LE(form->lblGewonnen->heightForWidth(form->lblGewonnen->width()), form->lblGewonnen->height())
            << message.toStdString();
    }
    EXPECT_EQ(form->lblGewonnen->leftTwips(), 360);
    EXPECT_EQ(form->lblGewonnen->topTwips(), 7440);
    EXPECT_EQ(form->lblGewonnen->widthTwips(), 11415);
}

TEST_F(Banner, BlinksBetweenRedAndBlueAndTurnsAnyOtherColourRed)
{
    const QColor red(255, 0, 0);
    const QColor blue(0, 0, 255);
    EXPECT_EQ(colour(), red);
    form->Timer1_Timer();
    EXPECT_EQ(colour(), blue);
    form->Timer1_Timer();
    EXPECT_EQ(colour(), red);
    setColour(QColor(0, 255, 0));
    form->Timer1_Timer();
    EXPECT_EQ(colour(), red);
}

TEST_F(Banner, TheTimerDrivesTheBlink)
{
    form->Form_Load();
    form->ToonGewonnen();
    form->Timer1->start(0); // tick on the next pass of the event loop instead of in 500 ms
    QCoreApplication::processEvents();
    EXPECT_EQ(colour(), QColor(0, 0, 255));
}

} // namespace
} // namespace zorrimo::test
