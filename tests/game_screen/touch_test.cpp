#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QtTest/QTest>
#include <utility>

#include "fingers.h"
#include "game_screen_fixture.h"
#include "board_keys.h"
#include "rotatie.h"
#include "touch_press.h"

namespace zorrimo::test {
namespace {

using Turns = std::vector<std::pair<int, TurnDirection>>;

// A 3 x 3 board in order after these turns of a beginner, as the engine makes them.
std::vector<std::string> turnedInOrder(const Turns& turns)
{
    Board board = newBoard(3, Difficulty::Beginner);
    for (const auto& [cell, direction] : turns)
        board = RoteerBlok(board, cell, direction).board;
    return {board.captions.begin() + 1, board.captions.begin() + 10};
}

constexpr auto kHold = TouchPress::kHoldTime;
constexpr auto kLeft = TurnDirection::Left;
constexpr auto kRight = TurnDirection::Right;

// A loaded game screen on screen with a 3 x 3 board in order, played with fingers.
struct TouchedScreen : GameScreen {
    TouchedScreen() : fingers(form.get())
    {
        form->Form_Load();
        openBoard(3, inOrder(3));
        EXPECT_TRUE(activate());
    }

    CellLabel* cell(int i) const { return form->lblVakje(i); }
    std::vector<std::string> board() const { return captions(3); }

    // Lets the program run a while, as a finger stays down.
    static void wait(std::chrono::milliseconds time) { QTest::qWait(static_cast<int>(time.count())); }

    Fingers fingers;
};

TEST(Touch, ATapTurnsLeftOnceAsTheFingerLifts)
{
    TouchedScreen game;
    game.fingers.down(game.cell(1));
    EXPECT_EQ(game.board(), inOrder(3)) << "a tap turns at the lift";
    game.fingers.up(game.cell(1));
    EXPECT_EQ(game.board(), turnedInOrder({{1, kLeft}}));
    // Neither a mouse press made of the touch nor the hold's timer turns again.
    TouchedScreen::wait(kHold * 2);
    EXPECT_EQ(game.board(), turnedInOrder({{1, kLeft}}));
}

TEST(Touch, AFingerHeldHalfASecondTurnsRightOnceWhileItIsStillDown)
{
    TouchedScreen game;
    QElapsedTimer held;
    held.start();
    game.fingers.down(game.cell(5));
    ASSERT_TRUE(QTest::qWaitFor([&] { return game.board() != inOrder(3); }, 5000));
    EXPECT_GE(held.elapsed(), kHold.count());
    EXPECT_EQ(game.board(), turnedInOrder({{5, kRight}}));

    TouchedScreen::wait(kHold * 2);
    game.fingers.up(game.cell(5));
    EXPECT_EQ(game.board(), turnedInOrder({{5, kRight}})) << "the lift of a hold does nothing";
}

// While a turn slides the program takes no events: the touches of that moment wait, and the hold's
// timer cannot run. A finger that went down and up in that time was held as long as the events'
// own times say.
TEST(Touch, AFingerHeldWhileTheProgramWasBusyTurnsRightAtTheLift)
{
    TouchedScreen game;
    game.fingers.down(game.cell(2));
    QTest::qSleep(static_cast<int>(kHold.count()) + 100);
    game.fingers.up(game.cell(2));
    EXPECT_EQ(game.board(), turnedInOrder({{2, kRight}}));
    TouchedScreen::wait(kHold * 2);
    EXPECT_EQ(game.board(), turnedInOrder({{2, kRight}})) << "the hold's timer turned again";
}

TEST(Touch, QuickTapsTurnOnceEach)
{
    TouchedScreen game;
    const int cells[] = {1, 5, 1, 2, 4, 4, 5};
    Turns turns;
    for (int cell : cells) {
        game.fingers.tap(game.cell(cell));
        turns.emplace_back(cell, kLeft);
    }
    EXPECT_EQ(game.board(), turnedInOrder(turns));
    TouchedScreen::wait(kHold * 2);
    EXPECT_EQ(game.board(), turnedInOrder(turns));
}

TEST(Touch, AFingerThatLeavesItsCellTurnsNothing)
{
    const QPoint middle(18, 18), inside(30, 4), outside(60, 18), justOutside(18, -2), none(-1, -1);
    struct Case {
        const char* what;
        std::chrono::milliseconds keptDown;
        QPoint movedTo; // within cell 1's own places
        std::chrono::milliseconds keptThere;
        QPoint liftedAt;
        Turns turns;
    };
    const Case cases[] = {
        {"moved off and lifted", {}, outside, {}, outside, {}},
        {"moved off and kept there past the hold", {}, outside, kHold * 2, outside, {}},
        {"moved off and back before the lift", {}, justOutside, {}, middle, {}},
        {"lifted off the cell", {}, none, {}, outside, {}},
        {"moved within the cell", {}, inside, {}, inside, {{1, kLeft}}},
        {"held, then moved off", kHold * 2, outside, {}, outside, {{1, kRight}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TouchedScreen game;
        game.fingers.down(game.cell(1), middle);
        TouchedScreen::wait(c.keptDown);
        if (c.movedTo != none)
            game.fingers.move(game.cell(1), c.movedTo);
        TouchedScreen::wait(c.keptThere);
        game.fingers.up(game.cell(1), c.liftedAt);
        EXPECT_EQ(game.board(), turnedInOrder(c.turns));
        // The next tap is a tap again.
        game.fingers.tap(game.cell(5));
        Turns after = c.turns;
        after.emplace_back(5, kLeft);
        EXPECT_EQ(game.board(), turnedInOrder(after));
    }
}

// The program follows the first finger; any other finger put down while it is down does nothing,
// on another cell or on the same one.
TEST(Touch, ASecondFingerTurnsNothing)
{
    struct Case {
        const char* what;
        int firstCell, secondCell;
        bool firstLiftsFirst;
        std::chrono::milliseconds kept;
        Turns turns;
    };
    const Case cases[] = {
        {"on another cell, lifted first", 1, 5, false, {}, {{1, kLeft}}},
        {"on another cell, lifted last", 1, 5, true, {}, {{1, kLeft}}},
        {"on the same cell", 4, 4, false, {}, {{4, kLeft}}},
        {"both held", 1, 5, false, kHold * 2, {{1, kRight}}},
        {"both held, the second lifted last", 1, 5, true, kHold * 2, {{1, kRight}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TouchedScreen game;
        game.fingers.down(game.cell(c.firstCell), 1);
        game.fingers.down(game.cell(c.secondCell), {30, 30}, 2);
        TouchedScreen::wait(c.kept);
        for (int finger : c.firstLiftsFirst ? std::vector{1, 2} : std::vector{2, 1})
            game.fingers.up(game.cell(finger == 1 ? c.firstCell : c.secondCell), {30, 30}, finger);
        TouchedScreen::wait(c.kept);
        EXPECT_EQ(game.board(), turnedInOrder(c.turns));
    }
}

// A finger is one more way onto the same press as the mouse: it hides the keyboard's frame and
// takes the cursor. The mouse still turns as its button goes down, and the keys turn at the
// cursor, once each.
TEST(Touch, AFingerPressesAsTheMouseAndLeavesTheMouseAndKeysAsTheyWere)
{
    TouchedScreen game;
    QTest::keyClick(game.form->windowHandle(), Qt::Key_Right);
    EXPECT_TRUE(game.cell(2)->hasFocusFrame());

    game.fingers.tap(game.cell(5));
    EXPECT_EQ(game.form->keyboardCursor().cell(), 5);
    EXPECT_FALSE(game.cell(5)->hasFocusFrame());
    EXPECT_FALSE(game.cell(2)->hasFocusFrame());

    QTest::mousePress(game.cell(1), Qt::RightButton, Qt::NoModifier, QPoint(18, 18));
    EXPECT_EQ(game.board(), turnedInOrder({{5, kLeft}, {1, kRight}})) << "the mouse turns at button-down";
    QTest::mouseRelease(game.cell(1), Qt::RightButton, Qt::NoModifier, QPoint(18, 18));
    QTest::keyClick(game.form->windowHandle(), Qt::Key_Space);
    EXPECT_EQ(game.board(), turnedInOrder({{5, kLeft}, {1, kRight}, {1, kLeft}}));
    EXPECT_TRUE(game.cell(1)->hasFocusFrame());
}

// A finger that stays on a cell while the menu or a message box opens (by the keyboard), or while
// a level change takes the cell off the board, turns nothing then or later; and the next finger
// is followed again.
TEST(Touch, AHeldFingerTurnsNothingBehindAMenuOrAMessageOrOnACellTakenAway)
{
    const std::pair<const char*, std::function<void(frmPuzzel5&)>> cases[] = {
        {"the menu", [](frmPuzzel5& form) { form.menuBar->setActiveAction(form.mnuMenu); }},
        {"a message box", [](frmPuzzel5& form) { form.mnuOpslaan->trigger(); }},
        {"a smaller board", [](frmPuzzel5& form) { form.mnuNiveau(1)->trigger(); }},
    };
    for (const auto& [what, open] : cases) {
        SCOPED_TRACE(what);
        TouchedScreen game;
        game.openBoard(4, inOrder(4));
        game.fingers.down(game.cell(16));
        open(*game.form);
        const std::vector<std::string> opened = game.captions(10);
        TouchedScreen::wait(kHold * 2);
        game.fingers.up(game.cell(16));
        EXPECT_EQ(game.captions(10), opened);
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window != game.form.get())
                window->close();
        }
        const std::vector<std::string> before = game.captions(3);
        game.fingers.tap(game.cell(1));
        EXPECT_NE(game.captions(3), before) << "the next tap turned nothing";
    }
}

// The menu, its submenus and the message boxes take a finger as Qt's mouse press.
TEST(Touch, TheMenuItsSubmenusAndAMessageBoxTakeTaps)
{
    TouchedScreen game;
    QMenuBar* bar = game.form->menuBar;
    QMenu* menu = game.form->mnuMenu->menu();
    game.fingers.down(bar, bar->actionGeometry(game.form->mnuMenu).center());
    game.fingers.up(bar, bar->actionGeometry(game.form->mnuMenu).center());
    ASSERT_TRUE(menu->isVisible());

    QMenu* levels = game.form->mnuNiveau0->menu();
    Fingers(menu).tap(menu, menu->actionGeometry(game.form->mnuNiveau0).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return levels->isVisible(); }, 2000));
    Fingers(levels).tap(levels, levels->actionGeometry(game.form->mnuNiveau(2)).center());
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(game.form->lblVakje(0)->text(), "4");

    game.fingers.tap(bar, bar->actionGeometry(game.form->mnuMenu).center());
    ASSERT_TRUE(menu->isVisible());
    Fingers(menu).tap(menu, menu->actionGeometry(game.form->mnuOpenen).center());
    // The box deletes itself once closed.
    QPointer<QMessageBox> box = game.form->findChild<QMessageBox*>();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isVisible());
    Fingers(box).tap(box->button(QMessageBox::Ok));
    EXPECT_TRUE(QTest::qWaitFor([&] { return box.isNull() || !box->isVisible(); }, 2000));
}

} // namespace
} // namespace zorrimo::test
