#include <QAccessible>
#include <QApplication>
#include <QtTest/QTest>

#include "game_screen_fixture.h"
#include "twips.h"

namespace zorrimo::test {
namespace {

// A loaded game screen on screen, pressed through real mouse events.
struct PressedScreen : GameScreen {
    PressedScreen()
    {
        form->show();
        form->Form_Load();
    }

    void press(int cell, Qt::MouseButton button)
    {
        QTest::mousePress(form->lblVakje(cell), button, Qt::NoModifier, QPoint(18, 18));
    }

    // Presses right on cell k and then left on it: the board ends as it began.
    void turnAwayAndBack(int k)
    {
        press(k, Qt::RightButton);
        press(k, Qt::LeftButton);
    }

    bool bannerShown() const { return !form->lblGewonnen->isHidden(); }
};

TEST(Press, EachButtonTurnsItsWayOnButtonDown)
{
    const struct {
        Qt::MouseButton button;
        const char* difficulty;
        Strings after;
    } cases[] = {
        {Qt::LeftButton, "0", {"2", "5", "3", "1", "4", "6", "7", "8", "9"}},
        {Qt::RightButton, "0", {"4", "1", "3", "5", "2", "6", "7", "8", "9"}},
        {Qt::MiddleButton, "0", {"4", "1", "3", "5", "2", "6", "7", "8", "9"}},
        {Qt::LeftButton, "1", {"2", "3", "6", "1", "5", "9", "4", "7", "8"}},
        {Qt::RightButton, "1", {"4", "1", "2", "7", "5", "3", "8", "9", "6"}},
        {Qt::MiddleButton, "1", {"4", "1", "2", "7", "5", "3", "8", "9", "6"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " button " << c.button);
        PressedScreen game;
        game.openBoard(3, inOrder(3), c.difficulty);
        game.press(1, c.button);

        EXPECT_EQ(game.captions(3), c.after);
        game.expectShown(game.form->board());
        for (int i = 1; i <= 9; ++i) {
            const CellLabel* label = game.form->lblVakje(i);
            EXPECT_EQ(label->font().bold(), c.after[i - 1] == std::to_string(i)) << "cell " << i;
            EXPECT_EQ(label->pos(), twipsToPoint(label->leftTwips(), label->topTwips())) << "cell " << i;
        }
        EXPECT_FALSE(game.bannerShown());
    }
}

// The slide is seen: the turned cells glide away, one repaint a step, and stand in their places
// again when the numbers have moved on.
TEST(Press, TheTurnedCellsGlideAndComeBack)
{
    PressedScreen game;
    game.openBoard(3, inOrder(3));
    struct Recorder : QObject {
        std::vector<QPoint> positions;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Move)
                positions.push_back(static_cast<QMoveEvent*>(event)->pos());
            return false;
        }
    } recorder;
    game.form->lblVakje(1)->installEventFilter(&recorder);
    const QPoint home = game.form->lblVakje(1)->pos();
    game.press(1, Qt::RightButton); // cell 1 glides right, toward cell 2
    ASSERT_GE(recorder.positions.size(), 30u) << "a move for nearly every step of 10 twips";
    int furthest = 0;
    for (const QPoint& at : recorder.positions) {
        EXPECT_EQ(at.y(), home.y());
        furthest = std::max(furthest, at.x() - home.x());
    }
    EXPECT_EQ(furthest, twipsToPixels(480));
    EXPECT_EQ(game.form->lblVakje(1)->pos(), home);
}

TEST(Press, AssistiveToolsReadEveryCellByItsPlaceWithItsNewNumberAndWhetherItIsInPlace)
{
    PressedScreen game;
    game.openBoard(3, inOrder(3));
    game.press(5, Qt::LeftButton);

    const Strings after{"1", "2", "3", "4", "6", "9", "7", "5", "8"};
    for (int i = 1; i <= 9; ++i) {
        QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(game.form->lblVakje(i));
        ASSERT_NE(cell, nullptr);
        // Screen readers speak a label's name and not its description, so the name tells it all.
        const std::string place = after[i - 1] == std::to_string(i) ? ", op zijn plaats" : "";
        EXPECT_EQ(cell->text(QAccessible::Name).toStdString(),
                  "Vakje " + std::to_string(i) + ": " + after[i - 1] + place)
            << "cell " << i;
        EXPECT_EQ(cell->text(QAccessible::Description).toStdString(), "");
    }
}

TEST(Press, CompletingABoardWritesTheWonMessageAndBlinks)
{
    const struct {
        int n;
        const char* difficulty;
        int cell;
        std::string message;
    } cases[] = {
        {3, "0", 5, "Prima ! Je slaagde op dit niveau. Probeer eens het volgende niveau ( 2 )"},
        {3, "1", 1, "Prima ! Je slaagde op dit niveau. Probeer eens het volgende niveau ( 2 )"},
        {9, "0", 81, "Prima ! Je slaagde op dit niveau. Probeer eens het volgende niveau ( 8 )"},
        {10, "0", 100, "Je bent de beginnelingen-kampioen. Probeer nu eens als expert."},
        {10, "1", 45, "Fantastisch ! Je slaagde als expert. Je hebt wereldklasse !"},
        {10, "2", 45, "Fantastisch ! Je slaagde als expert. Je hebt wereldklasse !"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message + " N=" + std::to_string(c.n));
        PressedScreen game;
        game.openBoard(c.n, inOrder(c.n), c.difficulty);

        game.press(c.cell, Qt::RightButton);
        EXPECT_FALSE(game.bannerShown());
        game.press(c.cell, Qt::LeftButton);
        EXPECT_EQ(game.captions(c.n), inOrder(c.n));
        EXPECT_EQ(game.form->lblGewonnen->text().toStdString(), c.message);
        EXPECT_TRUE(game.bannerShown());
        EXPECT_TRUE(game.form->Timer1->isActive());
        EXPECT_EQ(game.form->imgSpel->heightTwips(), 6975);
        EXPECT_EQ(game.form->shpSpel->heightTwips(), 6975);
    }
}

TEST(Press, ReadsCaptionsAsWholeNumbersWithHForAHundred)
{
    const struct {
        int n;
        int cell;
        std::string caption;
        bool won;
    } cases[] = {
        {3, 9, "09", true}, {3, 9, " 9", true}, {3, 9, "9.0", false},   {3, 9, "negen", false},
        {3, 9, "", false},  {3, 9, "H", false}, {10, 100, "100", true}, {10, 99, "H", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("cell " + std::to_string(c.cell) + " \"" + c.caption + "\"");
        PressedScreen game;
        Strings board = inOrder(c.n);
        board[static_cast<std::size_t>(c.cell - 1)] = c.caption;
        game.openBoard(c.n, board);
        game.turnAwayAndBack(1); // the block of cell 1 lies away from the cell under test
        EXPECT_EQ(game.bannerShown(), c.won);
    }
}

TEST(Press, APressAfterAWinTurnsAndKeepsTheOldBanner)
{
    PressedScreen game;
    game.openBoard(4, inOrder(4));
    game.turnAwayAndBack(6);
    ASSERT_TRUE(game.bannerShown());
    const QString message = game.form->lblGewonnen->text();
    game.press(6, Qt::LeftButton);
    EXPECT_NE(game.captions(4), inOrder(4));
    EXPECT_TRUE(game.bannerShown());
    EXPECT_EQ(game.form->lblGewonnen->text(), message);
    EXPECT_TRUE(game.form->Timer1->isActive());
}

TEST(Press, OtherButtonsAndReleasesDoNothing)
{
    PressedScreen game;
    game.openBoard(3, inOrder(3));
    QTest::mousePress(game.form->lblVakje(1), Qt::BackButton, Qt::NoModifier, QPoint(18, 18));
    QTest::mouseRelease(game.form->lblVakje(1), Qt::LeftButton, Qt::NoModifier, QPoint(18, 18));
    EXPECT_EQ(game.captions(3), inOrder(3));
}

// Before the first board there is nothing to turn, and nothing won.
TEST(Press, BeforeTheFirstBoardNothingTurns)
{
    GameScreen game;
    game.form->lblVakje_MouseDown(1, TurnDirection::Left);
    EXPECT_EQ(game.form->board(), Board());
    EXPECT_TRUE(game.form->lblGewonnen->isHidden());
}

// A turn runs its slide and the win test inside the press: no other event, timer tick or menu
// command runs in between, and the next press waits its turn.
TEST(Press, NoOtherEventRunsWhileATurnSlides)
{
    PressedScreen game;
    game.openBoard(3, inOrder(3));
    bool ran = false;
    QMetaObject::invokeMethod(
        qApp, [&ran] { ran = true; }, Qt::QueuedConnection);
    game.press(5, Qt::LeftButton);
    EXPECT_NE(game.captions(3), inOrder(3)) << "the press turned";
    EXPECT_FALSE(ran) << "an event ran during the slide";
    QCoreApplication::processEvents();
    EXPECT_TRUE(ran) << "the event was waiting all along";
}

} // namespace
} // namespace zorrimo::test
