#include "click_label.h"
#include "colours.h"
#include "fingers.h"
#include "form_checks.h"
#include "frm_help.h"
#include "shape_control.h"
#include "spoken_notice.h"
#include "twips.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace zorrimo;

namespace {

const char* const kStartExplanation =
    "We beginnen in het rode 'vierkant' ( op het echte speelveld is dit echter niet zichtbaar ! )";
const char* const kStartBoard = "10 9 8 / 11 12 7 / 4 3 6 / 1 2 5";

// What the player sees of the example.
struct ExampleState {
    QString board; // row by row from the top, "*" before a bold number
    QStringList enabled;
    QPoint square;
    QString explanation;
    QString closingLine;
    bool blinking;
};

// Reads the board by place, not by label name: the visible cell at each place of the grid.
QString boardAsSeen(const frmHelp& form)
{
    QStringList rows;
    for (int top : {2520, 3120, 3720, 4320}) {
        QStringList row;
        for (int left : {480, 1080, 1680}) {
            QStringList shown;
            for (const ClickLabel* cell : form.findChildren<ClickLabel*>())
                if (cell->isVisibleTo(&form) && cell->geometry() == twipsToRect(left, top, 540, 540))
                    shown << (cell->font().bold() ? "*" : "") + cell->text();
            row << shown.join("+");
        }
        rows << row.join(" ");
    }
    return rows.join(" / ");
}

ExampleState stateOf(const frmHelp& form)
{
    QStringList enabled;
    for (const ClickLabel* cell : form.findChildren<ClickLabel*>())
        if (cell->isEnabled())
            enabled << cell->objectName();
    return {boardAsSeen(form),       enabled,
            form.shpVierkant->pos(), form.lblUitleg->text(),
            form.lblUitleg2->text(), form.Timer1->isActive()};
}

void expectSameState(const ExampleState& actual, const ExampleState& expected)
{
    EXPECT_EQ(actual.board, expected.board);
    EXPECT_EQ(actual.enabled, expected.enabled);
    EXPECT_EQ(actual.square, expected.square);
    EXPECT_EQ(actual.explanation, expected.explanation);
    EXPECT_EQ(actual.closingLine, expected.closingLine);
    EXPECT_EQ(actual.blinking, expected.blinking);
}

// A real left click through the window at the middle of the cell, so that whatever lies over
// the cell (the red square) is part of the test.
void clickOn(frmHelp& form, const QWidget* cell)
{
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, cell->geometry().center());
}

ClickLabel* visibleCellShowingOne(const frmHelp& form)
{
    for (ClickLabel* cell : form.findChildren<ClickLabel*>())
        if (cell->isVisibleTo(&form) && cell->text() == "1")
            return cell;
    return nullptr;
}

void playTheExample(frmHelp& form)
{
    for (int step = 0; step < 7; ++step)
        clickOn(form, visibleCellShowingOne(form));
}

class GuidedExample : public testing::Test {
protected:
    void SetUp() override
    {
        form = new frmHelp(showGame.action());
        form->show();
    }
    void TearDown() override { delete form; }

    CallCounter showGame;
    QPointer<frmHelp> form;
};

TEST_F(GuidedExample, StartsWithTheOneInTheBottomLeftSquare)
{
    expectSameState(stateOf(*form),
                    {kStartBoard, {"lblVakje1"}, twipsToPoint(480, 3720), kStartExplanation, "", false});
}

TEST_F(GuidedExample, EachClickOnTheOneTurnsTheSquareToTheLeft)
{
    const struct {
        const char* clicked;
        const char* board;
        const char* enabled;
        int squareLeft, squareTop;
        const char* explanation;
    } steps[] = {
        {"lblVakje1", "10 9 8 / 11 12 7 / 3 2 6 / 4 1 5", "lblVakje2", 480, 3720,
         "Het 'vierkantje' draait. Vakje 1 werd verplaatst. Klik nog eens op vakje 1."},
        {"lblVakje2", "10 9 8 / 11 12 7 / 3 6 5 / 4 2 1", "lblVakje5", 1080, 3720,
         "Vakje 1 werd verplaatst, maar nu binnen het VOLGENDE 'vierkant'. Klik nog eens op vakje 1."},
        {"lblVakje5", "10 9 8 / 11 12 7 / 3 5 1 / 4 6 2", "lblVakje6", 1080, 3720,
         "Vakje 1 werd verplaatst, ook weer binnen HETZELFDE 'vierkant'. Klik nog eens op vakje 1."},
        {"lblVakje6", "10 9 8 / 11 7 1 / 3 12 5 / 4 6 2", "lblVakje7", 1080, 3120,
         "Vakje 1 werd verplaatst, maar binnen het VOLGENDE 'vierkant'. Klik nog eens op vakje 1."},
        {"lblVakje7", "10 8 1 / 11 9 7 / 3 12 5 / 4 6 2", "lblVakje8", 1080, 2520,
         "Vakje 1 werd verplaatst, maar weer eens binnen het VOLGENDE 'vierkant'. Klik nog eens op vakje 1."},
        {"lblVakje8", "10 1 7 / 11 8 9 / 3 12 5 / 4 6 2", "lblVakje9", 1080, 2520,
         "Vakje 1 werd verplaatst, ook weer binnen HETZELFDE 'vierkant'. Klik nog eens op vakje 1."},
        {"lblVakje9", "*1 8 7 / 10 11 9 / 3 12 5 / 4 6 2", nullptr, 480, 2520,
         "Vakje 1 werd verplaatst, binnen het VOLGENDE 'vierkant'. Vakje 1 staat op de juiste plaats en "
         "wordt nu "
         "in 'vette' (dikke) cijfers weergegegeven. Je kan dus beginnen om het volgende cijfer op de juiste "
         "plaats "
         "te krijgen."},
    };
    int number = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE("step " + std::to_string(++number));
        const ExampleState before = stateOf(*form);
        for (const ClickLabel* cell : form->findChildren<ClickLabel*>())
            if (cell->isVisible() && cell->text() != "1")
                clickOn(*form, cell);
        expectSameState(stateOf(*form), before);

        ClickLabel* one = visibleCellShowingOne(*form);
        ASSERT_NE(one, nullptr);
        EXPECT_EQ(one->objectName(), step.clicked);
        clickOn(*form, one);

        const ExampleState after = stateOf(*form);
        EXPECT_EQ(after.board, step.board);
        EXPECT_EQ(after.enabled, step.enabled ? QStringList{step.enabled} : QStringList{});
        EXPECT_EQ(after.square, twipsToPoint(step.squareLeft, step.squareTop));
        EXPECT_EQ(after.explanation, step.explanation);
        EXPECT_LE(form->lblUitleg->heightForWidth(form->lblUitleg->width()), form->lblUitleg->height())
            << "the explanation is cut off";
    }
}

TEST_F(GuidedExample, WhenTheOneIsHomeNoCellReactsAndTheClosingLineBlinks)
{
    playTheExample(*form);
    EXPECT_TRUE(form->lblVakje10->isHidden());
    EXPECT_TRUE(form->lblVakje13->isVisible());
    EXPECT_TRUE(form->lblVakje13->font().bold());
    EXPECT_EQ(form->lblUitleg2->text(), "Sluit dit scherm af en probeer het maar eens uit in het spel zelf.");
    EXPECT_TRUE(form->Timer1->isActive());
    EXPECT_EQ(form->Timer1->interval(), 500);

    const ExampleState done = stateOf(*form);
    for (const ClickLabel* cell : form->findChildren<ClickLabel*>())
        if (cell->isVisible())
            clickOn(*form, cell);
    expectSameState(stateOf(*form), done);

    const QColor red = colours::fromBgr(0x000000FF);
    const QColor blue = colours::fromBgr(0x00FF0000);
    EXPECT_EQ(form->lblUitleg2->palette().color(QPalette::WindowText), red);
    form->Timer1_Timer();
    EXPECT_EQ(form->lblUitleg2->palette().color(QPalette::WindowText), blue);
    form->Timer1_Timer();
    EXPECT_EQ(form->lblUitleg2->palette().color(QPalette::WindowText), red);
}

TEST_F(GuidedExample, ANewHelpScreenStartsOver)
{
    playTheExample(*form);
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    deleteClosedWindows();
    EXPECT_TRUE(form.isNull());

    frmHelp again(showGame.action());
    again.show();
    expectSameState(stateOf(again),
                    {kStartBoard, {"lblVakje1"}, twipsToPoint(480, 3720), kStartExplanation, "", false});
    EXPECT_TRUE(again.lblVakje10->isVisible());
    EXPECT_TRUE(again.lblVakje13->isHidden());
}

std::vector<const ClickLabel*> framedCells(const frmHelp& form)
{
    std::vector<const ClickLabel*> framed;
    for (const ClickLabel* cell : form.findChildren<ClickLabel*>())
        if (cell->hasFocusFrame())
            framed.push_back(cell);
    return framed;
}

void key(frmHelp& form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(form.windowHandle(), key, modifiers);
}

// The keys of a left turn play the example as the clicks do: the keyboard follows the 1, framed,
// and ends on "Sluiten".
TEST_F(GuidedExample, LAndSpaceOnTheFocusedCellPlayTheExampleAsClicksDo)
{
    EXPECT_EQ(form->focusWidget(), form->lblVakje1);
    EXPECT_TRUE(framedCells(*form).empty());

    frmHelp clicked(showGame.action());
    clicked.show();
    for (int step = 1; step <= 7; ++step) {
        SCOPED_TRACE(step);
        key(*form, step % 2 ? Qt::Key_L : Qt::Key_Space);
        clickOn(clicked, visibleCellShowingOne(clicked));
        expectSameState(stateOf(*form), stateOf(clicked));
        if (step < 7) {
            ClickLabel* one = visibleCellShowingOne(*form);
            EXPECT_EQ(form->focusWidget(), one);
            EXPECT_EQ(framedCells(*form), std::vector<const ClickLabel*>{one});
        }
    }
    EXPECT_EQ(form->focusWidget(), form->Command1);
    EXPECT_TRUE(framedCells(*form).empty());
}

TEST_F(GuidedExample, OtherKeysOnlyShowTheFrameAndAClickHidesIt)
{
    const ExampleState start = stateOf(*form);
    key(*form, Qt::Key_R);
    key(*form, Qt::Key_Space, Qt::ShiftModifier);
    key(*form, Qt::Key_L, Qt::ControlModifier);
    key(*form, Qt::Key_Right);
    expectSameState(stateOf(*form), start);
    EXPECT_EQ(framedCells(*form), std::vector<const ClickLabel*>{form->lblVakje1});

    key(*form, Qt::Key_L, Qt::ShiftModifier);
    EXPECT_EQ(framedCells(*form), std::vector<const ClickLabel*>{form->lblVakje2});
    clickOn(*form, form->lblVakje2);
    EXPECT_EQ(boardAsSeen(*form), "10 9 8 / 11 12 7 / 3 6 5 / 4 2 1");
    EXPECT_EQ(form->focusWidget(), form->lblVakje5);
    EXPECT_TRUE(framedCells(*form).empty()) << "a click is a mouse player's";
}

QAccessibleInterface* accessibleOf(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    EXPECT_NE(face, nullptr);
    return face;
}

// A player with a switch or a screen reader finishes the example with the cells' one action, as
// with the keys: each cell tells its number and whether it is the one to click now.
TEST_F(GuidedExample, AssistiveToolsPlayTheExampleWithTheLeftTurnAction)
{
    frmHelp clicked(showGame.action());
    clicked.show();
    for (int step = 1; step <= 7; ++step) {
        SCOPED_TRACE(step);
        ClickLabel* one = visibleCellShowingOne(*form);
        ASSERT_NE(one, nullptr);
        for (ClickLabel* cell : form->findChildren<ClickLabel*>()) {
            if (!cell->isVisible())
                continue;
            QAccessibleInterface* face = accessibleOf(cell);
            const bool toClick = cell == one;
            // Screen readers speak a label's name, so the name says it all.
            EXPECT_EQ(face->text(QAccessible::Name),
                      "Vakje " + cell->text() + (toClick ? ", nu aan de beurt" : ""));
            EXPECT_EQ(face->text(QAccessible::Description), "");
            EXPECT_EQ(face->actionInterface()->actionNames(),
                      toClick ? QStringList{"Links draaien"} : QStringList{});
            // A cell that is not the one to click ignores the action, as it ignores a click.
            if (!toClick)
                face->actionInterface()->doAction("Links draaien");
        }
        EXPECT_EQ(accessibleOf(one)->actionInterface()->keyBindingsForAction("Links draaien"),
                  QStringList{"L"});
        accessibleOf(one)->actionInterface()->doAction("Rechts draaien");
        // The example only turns left.
        expectSameState(stateOf(*form), stateOf(clicked));

        accessibleOf(one)->actionInterface()->doAction("Links draaien");
        clickOn(clicked, visibleCellShowingOne(clicked));
        expectSameState(stateOf(*form), stateOf(clicked));
        // The ear hears the new guidance of each step, and the closing line with the last.
        const QString guidance = form->lblUitleg->text() + (step == 7 ? " " + form->lblUitleg2->text() : "");
        EXPECT_EQ(form->findChild<SpokenNotice*>()->accessibleName(), guidance);
        if (step < 7) {
            EXPECT_EQ(framedCells(*form), std::vector<const ClickLabel*>{visibleCellShowingOne(*form)})
                << "the keyboard's frame follows, as after a key";
        }
    }
    EXPECT_TRUE(form->lblVakje13->isVisible());
    EXPECT_EQ(accessibleOf(form->lblVakje13)->text(QAccessible::Name), "Vakje 1");
    EXPECT_TRUE(form->Timer1->isActive());
}

// On a touch screen a tap is the click: a tap on the 1 takes the step, a tap on another cell or a
// finger that slides off the 1 before it lifts does nothing; "Menu", its message's OK and
// "Sluiten" take taps too.
TEST_F(GuidedExample, TapsPlayTheExampleAndPressTheButtons)
{
    frmHelp clicked(showGame.action());
    clicked.show();
    zorrimo::test::Fingers fingers(form);
    for (int step = 1; step <= 7; ++step) {
        SCOPED_TRACE(step);
        const ExampleState before = stateOf(*form);
        for (ClickLabel* cell : form->findChildren<ClickLabel*>())
            if (cell->isVisible() && cell->text() != "1")
                fingers.tap(cell);
        ClickLabel* one = visibleCellShowingOne(*form);
        ASSERT_NE(one, nullptr);
        const QPoint offTheCell(one->width() + 10, one->height() / 2);
        fingers.down(one);
        fingers.move(one, offTheCell);
        fingers.up(one, offTheCell);
        expectSameState(stateOf(*form), before);

        fingers.tap(one);
        clickOn(clicked, visibleCellShowingOne(clicked));
        expectSameState(stateOf(*form), stateOf(clicked));
    }

    fingers.tap(form->cmdMenu);
    // The box deletes itself once closed.
    QPointer<QMessageBox> box = form->findChild<QMessageBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), "Hulp bij het menu.");
    zorrimo::test::Fingers(box).tap(box->button(QMessageBox::Ok));
    EXPECT_TRUE(QTest::qWaitFor([&] { return box.isNull() || !box->isVisible(); }, 2000));
    deleteClosedWindows();
    EXPECT_EQ(showGame.calls, 0);

    fingers.tap(form->Command1);
    EXPECT_EQ(showGame.calls, 1);
}

TEST_F(GuidedExample, MenuExplainsTheMenuAndLeavesTheExampleWhereItWas)
{
    for (int step = 0; step < 3; ++step)
        clickOn(*form, visibleCellShowingOne(*form));
    const ExampleState before = stateOf(*form);

    QTest::mouseClick(form->cmdMenu, Qt::LeftButton);
    QMessageBox* box = form->findChild<QMessageBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->isModal());
    EXPECT_EQ(box->windowTitle(), "Hulp bij het menu.");
    EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
    EXPECT_EQ(box->buttons().size(), 1);
    EXPECT_EQ(box->text(), "1. Voor dit spel lees je de uitleg hierboven.\n"
                           "\n"
                           "2. Je kan de huidige stand van het spel 'Bewaren' en later weer 'Openen'.\n"
                           "      -> zo hoef je niet telkens weer opnieuw te beginnen.\n"
                           "\n"
                           "3. De achtergrondmuziek kan je in- en uitschakelen.\n"
                           "\n"
                           "4. Met 'Stoppen' beëindig je het spel.");
    box->accept();
    deleteClosedWindows();

    expectSameState(stateOf(*form), before);
    EXPECT_EQ(showGame.calls, 0);
    clickOn(*form, visibleCellShowingOne(*form));
    EXPECT_EQ(boardAsSeen(*form), "10 9 8 / 11 7 1 / 3 12 5 / 4 6 2") << "the example goes on";
}

} // namespace
