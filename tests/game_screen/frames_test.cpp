#include <QCoreApplication>

#include "board_layout.h"
#include "colour_value.h"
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
        const int cellsRight = form->cells().left(n * n) + kCellSize;
        EXPECT_GE(form->cells().left(1) - frameLeft, kMarginMin);
        EXPECT_LE(form->cells().left(1) - frameLeft, kMarginMax);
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

TEST_F(Frames, ZetKadersReadsGrootteAsANumberAndIgnoresOtherValues)
{
    form->Form_Load();
    form->Grootte = QStringLiteral("10");
    form->ZetKaders();
    EXPECT_EQ(geometry(), (Geometry{6700, 7200, 4450, 7200, 4450}));

    const Geometry before = geometry();
    for (const QVariant& value : {QVariant(2), QVariant(11), QVariant(QStringLiteral("7.5")),
                                  QVariant(QStringLiteral("H")), QVariant(QString()), QVariant()}) {
        SCOPED_TRACE(value.toString().toStdString());
        form->Grootte = value;
        form->ZetKaders();
        EXPECT_EQ(geometry(), before);
        expectUntouched(7455);
    }
}

TEST_F(Frames, ControlsStandAtTheirTwipsInPixels)
{
    form->Form_Load();
    form->Grootte = 7;
    form->ZetKaders();
    EXPECT_EQ(form->imgSpel->geometry(), twipsToRect(5230, 360, 6430, 7455));
    EXPECT_EQ(form->shpSpel->geometry(), twipsToRect(5220, 360, 6430, 7455));
    EXPECT_EQ(form->shpSpel3->geometry(), twipsToRect(360, 360, 4720, 4720));
}

class Banner : public GameScreenTest {
protected:
    QColor colour() const { return form->lblGewonnen->palette().color(QPalette::WindowText); }
    void setColour(std::uint32_t value)
    {
        QPalette palette = form->lblGewonnen->palette();
        palette.setColor(QPalette::WindowText, colourValue(value));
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
         {wonMessage(3, true), wonMessage(9, false), wonMessage(10, true), wonMessage(10, false)}) {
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
    const QColor red = colourValue(0x000000FF);
    const QColor blue = colourValue(0x00FF0000);
    EXPECT_EQ(colour(), red);
    form->Timer1_Timer();
    EXPECT_EQ(colour(), blue);
    form->Timer1_Timer();
    EXPECT_EQ(colour(), red);
    setColour(0x0000FF00);
    form->Timer1_Timer();
    EXPECT_EQ(colour(), red);
}

TEST_F(Banner, TheTimerDrivesTheBlink)
{
    form->Form_Load();
    form->ToonGewonnen();
    form->Timer1->start(0); // tick on the next pass of the event loop instead of in 500 ms
    QCoreApplication::processEvents();
    EXPECT_EQ(colour(), colourValue(0x00FF0000));
}

} // namespace
} // namespace zorrimo::test
