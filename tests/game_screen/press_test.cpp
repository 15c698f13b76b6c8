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
    struct Case {
        Qt::MouseButton button;
        bool expert;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {Qt::LeftButton, false, {"2", "5", "3", "1", "4", "6", "7", "8", "9"}},
        {Qt::RightButton, false, {"4", "1", "3", "5", "2", "6", "7", "8", "9"}},
        {Qt::MiddleButton, false, {"4", "1", "3", "5", "2", "6", "7", "8", "9"}},
        {Qt::LeftButton, true, {"2", "3", "6", "1", "5", "9", "4", "7", "8"}},
        {Qt::RightButton, true, {"4", "1", "2", "7", "5", "3", "8", "9", "6"}},
        {Qt::MiddleButton, true, {"4", "1", "2", "7", "5", "3", "8", "9", "6"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.expert ? "expert" : "beginner") + " button " + std::to_string(c.button));
        PressedScreen game;
        if (c.expert)
            game.form->mnuMoeilijkheid(1)->trigger();
        game.setBoard(3, inOrder(3));
        game.press(1, c.button);

        EXPECT_EQ(game.captions(3), c.after);
        for (int i = 1; i <= 9; ++i) {
            const CellLabel* label = game.form->lblVakje(i);
            EXPECT_EQ(label->font().bold(), c.after[i - 1] == std::to_string(i)) << "cell " << i;
            EXPECT_EQ(label->leftTwips(), 480 + 660 * ((i - 1) % 3)) << "cell " << i;
            EXPECT_EQ(label->topTwips(), 480 + 660 * ((i - 1) / 3)) << "cell " << i;
            EXPECT_EQ(label->pos(), twipsToPoint(label->leftTwips(), label->topTwips())) << "cell " << i;
        }
        EXPECT_FALSE(game.bannerShown());
    }
}

TEST(Press, AssistiveToolsReadEveryCellByItsPlaceWithItsNewNumberAndWhetherItIsInPlace)
{
    PressedScreen game;
    game.setBoard(3, inOrder(3));
    game.press(5, Qt::LeftButton);

    const std::vector<std::string> after{"1", "2", "3", "4", "6", "9", "7", "5", "8"};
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
    struct Case {
        int n;
        bool expert;
        int cell;
        std::string message;
    };
    const Case cases[] = {
        {3, false, 5, "Prima ! Je slaagde op dit niveau. Probeer eens het volgende niveau ( 2 )"},
        {3, true, 1, "Prima ! Je slaagde op dit niveau. Probeer eens het volgende niveau ( 2 )"},
        {9, false, 81, "Prima ! Je slaagde op dit niveau. Probeer eens het volgende niveau ( 8 )"},
        {10, false, 100, "Je bent de beginnelingen-kampioen. Probeer nu eens als expert."},
        {10, true, 45, "Fantastisch ! Je slaagde als expert. Je hebt wereldklasse !"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message + " N=" + std::to_string(c.n));
        PressedScreen game;
        if (c.expert)
            game.form->mnuMoeilijkheid(1)->trigger();
        game.setBoard(c.n, inOrder(c.n));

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
    struct Case {
        int n;
        int cell;
        std::string caption;
        bool won;
    };
    const Case cases[] = {
        {3, 9, "09", true}, {3, 9, " 9", true}, {3, 9, "9.0", false},   {3, 9, "negen", false},
        {3, 9, "", false},  {3, 9, "H", false}, {10, 100, "100", true}, {10, 99, "H", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("cell " + std::to_string(c.cell) + " \"" + c.caption + "\"");
        PressedScreen game;
        std::vector<std::string> board = inOrder(c.n);
        board[static_cast<std::size_t>(c.cell - 1)] = c.caption;
        game.setBoard(c.n, board);
        game.turnAwayAndBack(1); // the block of cell 1 lies away from the cell under test
        EXPECT_EQ(game.bannerShown(), c.won);
    }
}

TEST(Press, APressAfterAWinTurnsAndKeepsTheOldBanner)
{
    PressedScreen game;
    game.setBoard(4, inOrder(4));
    game.turnAwayAndBack(6);
    ASSERT_TRUE(game.bannerShown());
    const QString message = game.form->lblGewonnen->text();
    game.press(6, Qt::LeftButton);
    EXPECT_NE(game.captions(4), inOrder(4));
    EXPECT_TRUE(game.bannerShown());
    EXPECT_EQ(game.form->lblGewonnen->text(), message);
    EXPECT_TRUE(game.form->Timer1->isActive());
}

TEST(Press, TakesTheSizeFromLabelZeroEveryTime)
{
    PressedScreen game;
    game.setBoard(3, inOrder(3));
    game.form->Grootte = 10;
    game.press(1, Qt::LeftButton);
    EXPECT_EQ(game.form->Grootte.toString().toStdString(), "3");
    EXPECT_EQ(game.captions(3), (std::vector<std::string>{"2", "5", "3", "1", "4", "6", "7", "8", "9"}));

    // A label 0 that names no size (only a damaged save can do that) leaves nothing to turn,
    // and the empty board is not taken for a won one.
    game.form->lblVakje(0)->setText(QStringLiteral("x"));
    const std::vector<std::string> before = game.captions(3);
    game.press(1, Qt::LeftButton);
    EXPECT_EQ(game.captions(3), before);
    EXPECT_FALSE(game.bannerShown());
}

TEST(Press, OtherButtonsAndReleasesDoNothing)
{
    PressedScreen game;
    game.setBoard(3, inOrder(3));
    QTest::mousePress(game.form->lblVakje(1), Qt::BackButton, Qt::NoModifier, QPoint(18, 18));
    QTest::mouseRelease(game.form->lblVakje(1), Qt::LeftButton, Qt::NoModifier, QPoint(18, 18));
    EXPECT_EQ(game.captions(3), inOrder(3));
}

// A turn runs its slide and the win test inside the press: no other event, timer tick or menu
// command runs in between, and the next press waits its turn.
TEST(Press, NoOtherEventRunsWhileATurnSlides)
{
    PressedScreen game;
    game.setBoard(3, inOrder(3));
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
