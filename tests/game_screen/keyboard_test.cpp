#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QtTest/QTest>

#include "game_screen_fixture.h"
#include "board_keys.h"

namespace zorrimo::test {
namespace {

// A loaded game screen on screen, played with keys sent to its window as the keyboard sends
// them: they reach whatever has the focus.
struct KeyboardScreen : GameScreen {
    KeyboardScreen()
    {
        form->Form_Load();
        form->show();
    }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(form->windowHandle(), key, modifiers);
    }

    void click(int cell, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(form->lblVakje(cell), button, Qt::NoModifier, QPoint(18, 18));
    }

    // The cell that holds the keyboard focus, 0 when none does.
    int focusedCell() const
    {
        const auto* cell = dynamic_cast<const CellLabel*>(form->focusWidget());
        return cell ? cell->index() : 0;
    }

    std::vector<int> framedCells() const
    {
        std::vector<int> framed;
        for (int i = 0; i <= 100; ++i) {
            if (form->lblVakje(i)->hasFocusFrame())
                framed.push_back(i);
        }
        return framed;
    }

    int cursor() const { return form->keyboardCursor().cell(); }
};

TEST(Keyboard, TheBoardHasTheFocusOnCellOneAndNoFrameAtTheStart)
{
    KeyboardScreen game;
    EXPECT_EQ(game.cursor(), 1);
    EXPECT_EQ(game.focusedCell(), 1);
    EXPECT_TRUE(game.framedCells().empty()) << "a mouse player sees the board as it always was";
}

TEST(Keyboard, CursorStepsOverTheBoardAndStopsAtItsEdges)
{
    struct Case {
        int n, from;
        CursorMove move;
        int to;
    };
    const Case cases[] = {
        {3, 1, CursorMove::Right, 2},    {3, 3, CursorMove::Right, 3},   {3, 4, CursorMove::Left, 4},
        {3, 5, CursorMove::Left, 4},     {3, 2, CursorMove::Up, 2},      {3, 5, CursorMove::Up, 2},
        {3, 8, CursorMove::Down, 8},     {3, 5, CursorMove::Down, 8},    {3, 5, CursorMove::First, 1},
        {3, 5, CursorMove::Last, 9},     {4, 4, CursorMove::Down, 8},    {4, 13, CursorMove::Right, 14},
        {10, 10, CursorMove::Right, 10}, {10, 11, CursorMove::Left, 11}, {10, 91, CursorMove::Down, 91},
        {10, 55, CursorMove::Up, 45},    {10, 1, CursorMove::Last, 100}, {10, 100, CursorMove::First, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "N=" << c.n << " from " << c.from << " move " << int(c.move));
        EXPECT_EQ(movedCell(c.from, c.n, c.move), c.to);
    }
}

TEST(Keyboard, ArrowsHomeAndEndMoveTheFocusedFramedCell)
{
    KeyboardScreen game;
    game.form->mnuNiveau(2)->trigger(); // 4 x 4
    const std::vector<std::string> board = game.captions(4);
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int cell;
    } steps[] = {
        {Qt::Key_Left, Qt::NoModifier, 1},     {Qt::Key_Up, Qt::NoModifier, 1},
        {Qt::Key_Right, Qt::NoModifier, 2},    {Qt::Key_Down, Qt::KeypadModifier, 6},
        {Qt::Key_Down, Qt::ShiftModifier, 10}, {Qt::Key_End, Qt::NoModifier, 16},
        {Qt::Key_Right, Qt::NoModifier, 16},   {Qt::Key_Down, Qt::NoModifier, 16},
        {Qt::Key_Home, Qt::KeypadModifier, 1}, {Qt::Key_Right, Qt::ControlModifier, 1},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(testing::Message() << "key " << step.key << " to cell " << step.cell);
        game.key(step.key, step.modifiers);
        EXPECT_EQ(game.cursor(), step.cell);
        EXPECT_EQ(game.focusedCell(), step.cell);
        EXPECT_EQ(game.framedCells(), std::vector<int>{step.cell});
    }
    EXPECT_EQ(game.captions(4), board) << "moving turns nothing";
}

// Each turn key against the board worked out by hand and against a mouse press of the button it
// stands for on the same board: the same numbers, weights and places afterwards. Cell 16 of a
// 4 x 4 board: the block or ring is pushed inward from the corner.
TEST(Keyboard, TurnKeysPressTheCursorsCellAsTheirMouseButtons)
{
    using Captions = std::vector<std::string>;
    const Captions reversed{"16", "15", "14", "13", "12", "11", "10", "9",
                         "8",  "7",  "6",  "5",  "4",  "3",  "2",  "1"};
    const Captions beginnerLeft{"16", "15", "14", "13", "12", "11", "10", "9",
                             "8",  "7",  "5",  "1",  "4",  "3",  "6",  "2"};
    const Captions beginnerRight{"16", "15", "14", "13", "12", "11", "10", "9",
                              "8",  "7",  "2",  "6",  "4",  "3",  "1",  "5"};
    const Captions expertLeft{"16", "15", "14", "13", "12", "10", "9", "5",
                           "8",  "11", "6",  "1",  "4",  "7",  "3", "2"};
    const Captions expertRight{"16", "15", "14", "13", "12", "7", "11", "10",
                            "8",  "3",  "6",  "9",  "4",  "2", "1",  "5"};
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        Qt::MouseButton button;
        bool expert;
        const Captions& after;
    };
    const Case cases[] = {
        {Qt::Key_L, Qt::NoModifier, Qt::LeftButton, false, beginnerLeft},
        {Qt::Key_L, Qt::ShiftModifier, Qt::LeftButton, false, beginnerLeft},
        {Qt::Key_Space, Qt::NoModifier, Qt::LeftButton, false, beginnerLeft},
        {Qt::Key_R, Qt::NoModifier, Qt::RightButton, false, beginnerRight},
        {Qt::Key_Space, Qt::ShiftModifier, Qt::RightButton, false, beginnerRight},
        {Qt::Key_L, Qt::NoModifier, Qt::LeftButton, true, expertLeft},
        {Qt::Key_Space, Qt::NoModifier, Qt::LeftButton, true, expertLeft},
        {Qt::Key_R, Qt::NoModifier, Qt::RightButton, true, expertRight},
        {Qt::Key_Space, Qt::ShiftModifier, Qt::RightButton, true, expertRight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.expert ? "expert" : "beginner") << " key " << c.key
                                        << " modifiers " << c.modifiers);
        KeyboardScreen byKey;
        KeyboardScreen byMouse;
        for (KeyboardScreen* game : {&byKey, &byMouse}) {
            game->openBoard(4, reversed, c.expert ? "1" : "0");
        }
        byKey.key(Qt::Key_End);
        byKey.key(c.key, c.modifiers);
        byMouse.click(16, c.button);

        EXPECT_EQ(byKey.captions(4), c.after);
        EXPECT_EQ(byMouse.captions(4), c.after);
        EXPECT_EQ(byKey.boldFlags(4), byMouse.boldFlags(4));
        for (int i = 1; i <= 16; ++i) {
            EXPECT_EQ(byKey.form->lblVakje(i)->leftTwips(), byMouse.form->lblVakje(i)->leftTwips()) << i;
            EXPECT_EQ(byKey.form->lblVakje(i)->topTwips(), byMouse.form->lblVakje(i)->topTwips()) << i;
        }
        EXPECT_EQ(byKey.cursor(), 16) << "the cursor stays on the turned cell";
    }
}

TEST(Keyboard, AKeyThatCompletesTheBoardShowsTheBanner)
{
    KeyboardScreen game;
    game.openBoard(3, inOrder(3));
    game.key(Qt::Key_R);
    EXPECT_NE(game.captions(3), inOrder(3));
    EXPECT_TRUE(game.form->lblGewonnen->isHidden());
    game.key(Qt::Key_Space);
    EXPECT_EQ(game.captions(3), inOrder(3));
    EXPECT_FALSE(game.form->lblGewonnen->isHidden());
    EXPECT_EQ(game.form->lblGewonnen->text().toStdString(),
              "Prima ! Je slaagde op dit niveau. Probeer eens het volgende niveau ( 2 )");
    EXPECT_TRUE(game.form->Timer1->isActive());
}

TEST(Keyboard, AHeldTurnKeyTurnsOnceAndKeysWithCtrlOrAltTurnNothing)
{
    KeyboardScreen game;
    game.openBoard(3, inOrder(3));
    QTest::keyPress(game.form->windowHandle(), Qt::Key_L);
    const std::vector<std::string> once = game.captions(3);
    EXPECT_NE(once, inOrder(3));
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_L, Qt::NoModifier, QStringLiteral("l"), true);
    QApplication::sendEvent(game.form->lblVakje(1), &repeat);
    QTest::keyRelease(game.form->windowHandle(), Qt::Key_L);
    EXPECT_EQ(game.captions(3), once);

    for (const Qt::KeyboardModifier modifier : {Qt::ControlModifier, Qt::AltModifier, Qt::MetaModifier}) {
        game.key(Qt::Key_L, modifier);
        game.key(Qt::Key_Space, modifier);
        EXPECT_EQ(game.captions(3), once);
    }
}

TEST(Keyboard, TheFrameShowsOnceAKeyIsUsedAndAMousePressHidesItAndTakesTheCursor)
{
    KeyboardScreen game;
    game.openBoard(3, inOrder(3));
    game.click(5);
    EXPECT_TRUE(game.framedCells().empty()) << "the mouse never shows the frame";
    EXPECT_EQ(game.cursor(), 5);
    EXPECT_EQ(game.focusedCell(), 5);

    game.key(Qt::Key_L);
    EXPECT_EQ(game.framedCells(), std::vector<int>{5}) << "a key turn shows it";

    game.click(2, Qt::RightButton);
    EXPECT_TRUE(game.framedCells().empty());
    EXPECT_EQ(game.cursor(), 2);

    game.key(Qt::Key_Down);
    EXPECT_EQ(game.framedCells(), std::vector<int>{5});
    game.click(9, Qt::MiddleButton);
    EXPECT_TRUE(game.framedCells().empty());
    EXPECT_EQ(game.focusedCell(), 9);

    // A key used anywhere else, in the menu say, also shows where the board's cursor stands.
    QTest::keyClick(game.form->menuBar, Qt::Key_Escape);
    EXPECT_EQ(game.framedCells(), std::vector<int>{9});
}

TEST(Keyboard, TheCursorStaysOnItsCellThroughALevelChangeUnlessTheCellIsGone)
{
    KeyboardScreen game;
    game.key(Qt::Key_End); // cell 9
    game.form->mnuNiveau(2)->trigger();
    EXPECT_EQ(game.cursor(), 9);
    EXPECT_EQ(game.focusedCell(), 9);
    EXPECT_EQ(game.framedCells(), std::vector<int>{9}) << "a keyboard player keeps seeing it";

    game.key(Qt::Key_End); // cell 16
    game.form->mnuNiveau(1)->trigger();
    EXPECT_EQ(game.cursor(), 1);
    EXPECT_EQ(game.focusedCell(), 1);
    EXPECT_EQ(game.framedCells(), std::vector<int>{1});
}

TEST(Keyboard, BackFromAnotherScreenTheBoardHasTheFocusAgain)
{
    KeyboardScreen game;
    game.click(6);
    game.form->hide();
    game.form->show();
    EXPECT_EQ(game.focusedCell(), 6);
    EXPECT_TRUE(game.framedCells().empty());
}

TEST(Keyboard, AfterAnOpenTheCursorIsOnTheOpenedBoard)
{
    KeyboardScreen game;
    game.writeSave("3\r\n9\r\n8\r\n7\r\n6\r\n5\r\n4\r\n3\r\n2\r\n1\r\n0\r\n");
    game.form->mnuNiveau(2)->trigger();
    game.key(Qt::Key_End); // cell 16, not on a 3 x 3 board
    game.form->mnuOpenen->trigger();
    for (QMessageBox* box : game.form->findChildren<QMessageBox*>())
        box->close();
    EXPECT_EQ(game.captions(3), (std::vector<std::string>{"9", "8", "7", "6", "5", "4", "3", "2", "1"}));
    EXPECT_EQ(game.cursor(), 1);
    EXPECT_EQ(game.focusedCell(), 1);
    EXPECT_EQ(game.framedCells(), std::vector<int>{1});

    game.key(Qt::Key_Right);
    game.form->mnuOpenen->trigger();
    for (QMessageBox* box : game.form->findChildren<QMessageBox*>())
        box->close();
    EXPECT_EQ(game.cursor(), 2) << "a cell still on the board keeps the cursor";
}

TEST(Keyboard, TabDoesNotTakeTheFocusOffTheBoard)
{
    KeyboardScreen game;
    game.key(Qt::Key_Right);
    game.key(Qt::Key_Tab);
    EXPECT_EQ(game.focusedCell(), 2);
    game.key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(game.focusedCell(), 2);
}

TEST(Keyboard, F10OpensTheMenu)
{
    KeyboardScreen game;
    ASSERT_TRUE(game.activate());
    game.key(Qt::Key_F10);
    EXPECT_EQ(game.form->menuBar->activeAction(), game.form->mnuMenu);
    EXPECT_TRUE(game.form->mnuMenu->menu()->isVisible());
    game.form->mnuMenu->menu()->close();
}

} // namespace
} // namespace zorrimo::test
