#include <QAccessible>
#include <QDir>
#include <QFile>

#include "game_screen_fixture.h"

namespace zorrimo::test {
namespace {

class NewGame : public GameScreenTest {};

TEST_F(NewGame, LoadStartsTheMusicAndShufflesA3x3BeginnerBoard)
{
    form->Form_Load();

    const std::string tune = (QDir::currentPath() + "/Geluid/daysof49.mid").toStdString();
    EXPECT_EQ(player->calls, (std::vector<std::string>{"setFileName " + tune, "play", "playState", "stop",
                                                       "playState", "playState", "play"}));
    EXPECT_EQ(random->seeds, 1);
    EXPECT_EQ(random->draws, 2 * 18);
    const Board expected = shuffledWith(random->values, 3, 18, Difficulty::Beginner);
    EXPECT_EQ(form->board(), expected);
    expectShown(expected);
    EXPECT_EQ(form->lblVakje(0)->text().toStdString(), "3");
    EXPECT_EQ(form->lblMoeilijkheid->text().toStdString(), "0");
    EXPECT_TRUE(form->lblGewonnen->isHidden());
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_EQ(form->shpSpel3->widthTwips(), 2105);
    EXPECT_EQ(form->shpSpel->leftTwips(), 2605);
    EXPECT_EQ(form->imgSpel->widthTwips(), 9050);
    EXPECT_EQ(form->shpSpel->heightTwips(), 7455);
    EXPECT_EQ(form->imgSpel->heightTwips(), 7455);
    EXPECT_EQ(form->shpSpel2->widthTwips(), 1335);
}

TEST_F(NewGame, LevelChangeBuildsAndShufflesEverySize)
{
    const int frames[] = {2105, 2755, 3405, 4060, 4720, 5380, 6040, 6700};
    form->Form_Load();
    for (int level = 1; level <= 8; ++level) {
        const int n = level + 2;
        SCOPED_TRACE(n);
        random->draws = 0;
        random->seeds = 0;
        form->mnuNiveau(level)->trigger();

        for (int i = 1; i <= 8; ++i)
            EXPECT_EQ(form->mnuNiveau(i)->isChecked(), i == level) << "level " << i;
        EXPECT_EQ(random->seeds, 1);
        EXPECT_EQ(random->draws, 2 * 2 * (n * n + 1));
        const Board expected = shuffledWith(random->values, n, 2 * (n * n + 1), Difficulty::Beginner);
        EXPECT_EQ(form->board(), expected);
        expectShown(expected);
        EXPECT_EQ(form->shpSpel3->widthTwips(), frames[level - 1]);
        EXPECT_EQ(form->lblMoeilijkheid->text().toStdString(), "0");
        EXPECT_EQ(form->shpSpel2->widthTwips(), 1335);
        EXPECT_EQ(form->shpSpel2->heightTwips(), 1335);
    }
}

TEST_F(NewGame, AnExpertLevelChangeShufflesWithRingTurns)
{
    form->Form_Load();
    form->mnuMoeilijkheid(1)->trigger();
    random->draws = 0;
    form->mnuNiveau(3)->trigger();

    EXPECT_EQ(form->board(), shuffledWith(random->values, 5, 52, Difficulty::Expert));
    EXPECT_EQ(form->lblMoeilijkheid->text().toStdString(), "1");
    EXPECT_EQ(form->shpSpel2->widthTwips(), 1935);
    EXPECT_EQ(form->shpSpel2->heightTwips(), 1935);
}

// A save may hold any number as its difficulty; a level change writes the menu's own.
TEST_F(NewGame, LevelChangeAfterAnOpenedExpertGameWritesTheMenusDifficulty)
{
    form->Form_Load();
    openBoard(4, inOrder(4), "2");
    random->draws = 0;
    form->mnuNiveau(4)->trigger();
    EXPECT_EQ(form->board().difficulty, "1");
    EXPECT_EQ(form->board(), shuffledWith(random->values, 6, 74, Difficulty::Expert));
}

TEST_F(NewGame, LevelChangeKeepsTheBannerOfAWin)
{
    form->Form_Load();
    form->lblGewonnen->setText(wonMessage(3, Difficulty::Beginner));
    form->ToonGewonnen();
    form->mnuNiveau(6)->trigger();

    EXPECT_FALSE(form->lblGewonnen->isHidden());
    EXPECT_TRUE(form->Timer1->isActive());
    EXPECT_EQ(form->lblGewonnen->text(), wonMessage(3, Difficulty::Beginner));
    EXPECT_EQ(form->shpSpel->heightTwips(), 6975);
    EXPECT_EQ(form->imgSpel->heightTwips(), 6975);
    EXPECT_EQ(form->shpSpel->leftTwips(), 5880);
    EXPECT_EQ(form->imgSpel->widthTwips(), 5775);
}

TEST_F(NewGame, GoingFromTenByTenToThreeByThreeHidesEveryCellButNine)
{
    form->Form_Load();
    form->mnuNiveau(8)->trigger();
    form->mnuNiveau(1)->trigger();
    for (int i = 1; i <= 100; ++i)
        EXPECT_EQ(form->lblVakje(i)->isHidden(), i > 9) << "cell " << i;
    EXPECT_EQ(form->lblVakje(100)->text().toStdString(), "0");
}

TEST_F(NewGame, CellsKeepTheirVisibleFlagWhileTheScreenIsHidden)
{
    form->show();
    form->Form_Load();
    form->hide();
    for (int i = 1; i <= 9; ++i)
        EXPECT_FALSE(form->lblVakje(i)->isHidden()) << "cell " << i;
    EXPECT_TRUE(form->lblVakje(10)->isHidden());
}

// The picture beside the board, from the program folder's Beeld/.
class Picture : public GameScreenTest {
protected:
    Picture() { QDir(folder.path()).mkpath("Beeld"); }

    QString picturePath() const { return folder.path() + "/Beeld/fladoor5.jpg"; }
    void copyPicture() const
    {
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZORRIMO_ASSETS "/Beeld/fladoor5.jpg"), picturePath()));
    }
};

TEST_F(Picture, IsLoadedFromBeeldInTheProgramFolder)
{
    copyPicture();
    form->Form_Load();
    ASSERT_FALSE(form->imgSpel->picture().isNull());
    const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(form->imgSpel);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Graphic) << "assistive tools see a picture";
}

// The mean colour of a small box around a spot given as shares of the picture's width and height.
QColor meanColour(const QImage& image, QPointF at)
{
    const int rx = std::max(1, image.width() / 50);
    const int ry = std::max(1, image.height() / 50);
    const QPoint centre(int(at.x() * image.width()), int(at.y() * image.height()));
    const QRect box = QRect(centre - QPoint(rx, ry), centre + QPoint(rx, ry)).intersected(image.rect());
    double red = 0, green = 0, blue = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            red += c.red();
            green += c.green();
            blue += c.blue();
        }
    }
    const double count = double(box.width()) * box.height();
    return QColor(int(red / count), int(green / count), int(blue / count));
}

TEST_F(Picture, IsStretchedToTheFrameAtEveryBoardSize)
{
    copyPicture();
    form->Form_Load();
    const QImage source(picturePath());
    ASSERT_FALSE(source.isNull());

    for (const int n : {3, 10}) {
        SCOPED_TRACE(n);
        form->ZetKaders(n);
        const QImage shown = form->imgSpel->grab().toImage();
        ASSERT_EQ(shown.size(), form->imgSpel->size());
        // The same spot of the picture at the same share of the frame: the sky, the sun, a balloon,
        // the hills and the flowers.
        for (const QPointF at : {QPointF(0.05, 0.05), QPointF(0.87, 0.1), QPointF(0.72, 0.22),
                                 QPointF(0.5, 0.8), QPointF(0.95, 0.97)}) {
            const QColor want = meanColour(source, at);
            const QColor got = meanColour(shown, at);
            EXPECT_NEAR(got.red(), want.red(), 40) << at.x() << ", " << at.y();
            EXPECT_NEAR(got.green(), want.green(), 40) << at.x() << ", " << at.y();
            EXPECT_NEAR(got.blue(), want.blue(), 40) << at.x() << ", " << at.y();
        }
    }
}

// The file holds twice the pixels a normal screen shows; the picture keeps only the pixels of the
// largest place it has been drawn in, whatever the board does to it since.
TEST_F(Picture, IsDecodedAtTheLargestSizeItIsDrawn)
{
    copyPicture();
    ASSERT_GT(QImage(picturePath()).width(), 2 * 600) << "a picture for screens of twice the density";
    form->Form_Load();
    form->ZetKaders(10);
    form->imgSpel->grab();
    const QSize besideTheLargestBoard = form->imgSpel->size();
    EXPECT_EQ(form->imgSpel->picture().size(), besideTheLargestBoard);

    form->ZetKaders(3);
    form->imgSpel->grab();
    const QSize widest = form->imgSpel->size();
    EXPECT_GT(widest.width(), besideTheLargestBoard.width());
    EXPECT_EQ(form->imgSpel->picture().size(), widest) << "decoded again for a larger place";

    for (const int n : {10, 6}) {
        form->ZetKaders(n);
        form->imgSpel->grab();
        EXPECT_EQ(form->imgSpel->picture().size(), widest) << "a smaller place draws the same pixels";
    }
    form->ToonGewonnen();
    EXPECT_EQ(form->imgSpel->picture().size(), widest);
}

TEST_F(Picture, MissingOrUnreadableLeavesTheAreaEmptyAndTheGameGoesOn)
{
    form->Form_Load();
    EXPECT_TRUE(form->imgSpel->picture().isNull());
    EXPECT_EQ(boardSizeOf(form->board()), 3);

    QFile garbage(picturePath());
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("not a picture");
    garbage.close();
    form->Form_Load();
    EXPECT_TRUE(form->imgSpel->picture().isNull());
    EXPECT_FALSE(form->lblVakje(9)->isHidden());
}

} // namespace
} // namespace zorrimo::test
