#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QtTest/QTest>

#include "game_screen_fixture.h"
#include "board_keys.h"

namespace zorrimo::test {
namespace {

// A loaded game screen on screen, in the active window, as assistive tools read it. What they
// are told as it changes (focus, name and description events) reaches them only through a
// real accessibility bus: the real-window tests listen to that.
class Accessibility : public testing::Test, public GameScreen {
protected:
    void SetUp() override
    {
        form->Form_Load();
        form->show();
        ASSERT_TRUE(activate());
    }

    static QAccessibleInterface* face(QObject* object)
    {
        return QAccessible::queryAccessibleInterface(object);
    }
    static QAccessibleActionInterface* actions(QObject* object)
    {
        QAccessibleInterface* interface = face(object);
        return interface ? interface->actionInterface() : nullptr;
    }
};

TEST_F(Accessibility, EveryCellOnScreenOffersItsTwoTurnsAndNoOtherCellDoes)
{
    const QStringList turns{"Links draaien", "Rechts draaien"};
    for (int i = 1; i <= 9; ++i) {
        QAccessibleActionInterface* cell = actions(form->lblVakje(i));
        ASSERT_NE(cell, nullptr) << i;
        EXPECT_EQ(cell->actionNames(), turns) << i;
        EXPECT_EQ(cell->keyBindingsForAction("Links draaien"), QStringList{"L"});
        EXPECT_EQ(cell->keyBindingsForAction("Rechts draaien"), QStringList{"R"});
        EXPECT_EQ(face(form->lblVakje(i))->role(), QAccessible::StaticText);
        EXPECT_TRUE(face(form->lblVakje(i))->state().focusable);
    }
    EXPECT_TRUE(actions(form->lblVakje(10))->actionNames().isEmpty()) << "not on a 3 x 3 board";
    form->mnuNiveau(8)->trigger();
    EXPECT_EQ(actions(form->lblVakje(100))->actionNames(), turns);

    // A hidden game screen cannot be pressed, and its cells' actions do nothing.
    const std::vector<std::string> board = captions(10);
    form->hide();
    EXPECT_TRUE(actions(form->lblVakje(1))->actionNames().isEmpty());
    actions(form->lblVakje(1))->doAction("Links draaien");
    EXPECT_EQ(captions(10), board);
}

TEST_F(Accessibility, AnActionIsThePressOfItsButtonAndTakesTheCursorWithItsFrame)
{
    const std::vector<std::string> reversed{"16", "15", "14", "13", "12", "11", "10", "9",
                                            "8",  "7",  "6",  "5",  "4",  "3",  "2",  "1"};
    for (const auto& [action, button] :
         {std::pair{"Links draaien", Qt::LeftButton}, std::pair{"Rechts draaien", Qt::RightButton}}) {
        SCOPED_TRACE(action);
        GameScreen byMouse;
        byMouse.form->Form_Load();
        byMouse.form->show();
        for (GameScreen* game : {static_cast<GameScreen*>(this), &byMouse})
            game->openBoard(4, reversed);

        actions(form->lblVakje(7))->doAction(action);
        QTest::mousePress(byMouse.form->lblVakje(7), button, Qt::NoModifier, QPoint(18, 18));

        EXPECT_NE(captions(4), reversed);
        EXPECT_EQ(captions(4), byMouse.captions(4));
        EXPECT_EQ(boldFlags(4), byMouse.boldFlags(4));
        EXPECT_EQ(form->keyboardCursor().cell(), 7);
        EXPECT_TRUE(form->lblVakje(7)->hasFocusFrame());
        EXPECT_EQ(QApplication::focusWidget(), form->lblVakje(7));
    }
}

TEST_F(Accessibility, TheFocusIsOnTheKeyboardCursorsCell)
{
    EXPECT_TRUE(face(form->lblVakje(1))->state().focused);
    for (const auto& [key, cell] : {std::pair{Qt::Key_Right, 2}, std::pair{Qt::Key_Down, 5},
                                    std::pair{Qt::Key_End, 9}, std::pair{Qt::Key_Up, 6}}) {
        SCOPED_TRACE(cell);
        QTest::keyClick(form->windowHandle(), key);
        for (int i = 1; i <= 9; ++i)
            EXPECT_EQ(face(form->lblVakje(i))->state().focused, i == cell) << i;
    }
}

TEST_F(Accessibility, OnlyTheCellsOfferToTakeTheFocus)
{
    for (QWidget* control : form->findChildren<QWidget*>()) {
        const bool cell = dynamic_cast<CellLabel*>(control) && control != form->lblVakje(0);
        EXPECT_EQ(face(control)->state().focusable, cell) << control->objectName().toStdString();
    }
}

TEST_F(Accessibility, TheBannerReadsAsAnAlertWithItsMessage)
{
    QAccessibleInterface* banner = face(form->lblGewonnen);
    EXPECT_EQ(banner->role(), QAccessible::AlertMessage);
    openBoard(3, inOrder(3));
    QTest::mousePress(form->lblVakje(1), Qt::RightButton, Qt::NoModifier, QPoint(18, 18));
    QTest::mousePress(form->lblVakje(1), Qt::LeftButton, Qt::NoModifier, QPoint(18, 18));
    EXPECT_FALSE(banner->state().invisible);
    EXPECT_EQ(banner->text(QAccessible::Name),
              "Prima ! Je slaagde op dit niveau. Probeer eens het volgende niveau ( 2 )");
}

} // namespace
} // namespace zorrimo::test
