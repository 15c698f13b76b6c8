#include <QAccessibleActionInterface>
#include <QtTest/QTest>
#include <functional>
#include <utility>

#include "game_screen_fixture.h"
#include "notice_appearances.h"
#include "spoken_notice.h"
#include "spoken_text.h"

namespace zorrimo::test {
namespace {

TEST(SpokenText, SaysEachThingInAShortDutchSentence)
{
    struct Case {
        QString spoken;
        const char* expected;
    };
    const Case cases[] = {
        {spokenCell(5, "9", false), "Vakje 5: 9"},
        {spokenCell(5, "5", true), "Vakje 5: 5, op zijn plaats"},
        {spokenCell(100, "H", true), "Vakje 100: 100, op zijn plaats"},
        {spokenCell(91, "H", false), "Vakje 91: 100"},
        {spokenExampleCell("1", true), "Vakje 1, nu aan de beurt"},
        {spokenExampleCell("12", false), "Vakje 12"},
        {spokenTurn({{"3", false}, {"1", false}, {"4", false}, {"6", false}}), "Gedraaid: 3, 1, 4 en 6."},
        {spokenTurn({{"3", false}, {"2", true}, {"4", false}, {"6", false}}),
         "Gedraaid: 3, 2, 4 en 6. 2 staat op zijn plaats."},
        {spokenTurn({{"1", true}, {"2", true}, {"4", true}, {"5", true}}),
         "Gedraaid: 1, 2, 4 en 5. 1, 2, 4 en 5 staan op hun plaats."},
        {spokenTurn({{"1", true},
                     {"7", false},
                     {"3", true},
                     {"9", false},
                     {"5", false},
                     {"H", true},
                     {"2", false},
                     {"8", false}}),
         "Gedraaid: 1, 7, 3, 9, 5, 100, 2 en 8. 1, 3 en 100 staan op hun plaats."},
        {spokenBoard(3, true), "Speelveld van 3 bij 3 vakjes, beginneling."},
        {spokenBoard(10, false), "Speelveld van 10 bij 10 vakjes, voor experts."},
        {spokenMusic(true), "Muziek aan."},
        {spokenMusic(false), "Muziek uit."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.spoken.toStdString(), c.expected);
}

// A loaded game screen on screen, with its notice for the ear.
class SpokenNotices : public GameScreenTest {
protected:
    void SetUp() override
    {
        form->Form_Load();
        ASSERT_TRUE(activate());
        notice = form->findChild<SpokenNotice*>();
        ASSERT_NE(notice, nullptr);
        appearances = std::make_unique<Appearances>(notice);
    }

    // What was said since the last look, or "" when nothing was.
    std::string heard()
    {
        const int said = std::exchange(appearances->count, 0);
        EXPECT_LE(said, 1) << "one press, one notice";
        return said == 1 ? notice->accessibleName().toStdString() : std::string();
    }

    SpokenNotice* notice = nullptr;
    std::unique_ptr<Appearances> appearances;
};

TEST_F(SpokenNotices, EveryWayOfPressingSaysTheSameTurnOnce)
{
    const std::string turn = "Gedraaid: 6, 9, 5 en 8.";
    const std::function<void()> presses[] = {
        [&] { QTest::mousePress(form->lblVakje(5), Qt::LeftButton, Qt::NoModifier, QPoint(18, 18)); },
        [&] {
            QTest::keyClick(form.get(), Qt::Key_Home);
            QTest::keyClick(form.get(), Qt::Key_Down);
            QTest::keyClick(form.get(), Qt::Key_Right);
            EXPECT_EQ(heard(), "") << "a move of the cursor is said by the focus";
            QTest::keyClick(form.get(), Qt::Key_L);
        },
        [&] {
            QAccessible::queryAccessibleInterface(form->lblVakje(5))
                ->actionInterface()
                ->doAction("Links draaien");
        },
    };
    for (const auto& press : presses) {
        setBoard(3, inOrder(3));
        heard();
        press();
        EXPECT_EQ(captions(3), (std::vector<std::string>{"1", "2", "3", "4", "6", "9", "7", "5", "8"}));
        EXPECT_EQ(heard(), turn);
    }
}

TEST_F(SpokenNotices, SayTheBannerWithTheTurnThatWonAndOnlyThen)
{
    setBoard(3, {"1", "2", "3", "4", "8", "5", "7", "9", "6"});
    heard();
    QTest::mousePress(form->lblVakje(5), Qt::LeftButton, Qt::NoModifier, QPoint(18, 18));
    ASSERT_FALSE(form->lblGewonnen->isHidden());
    EXPECT_EQ(heard(), "Gedraaid: 5, 6, 8 en 9. 5, 6, 8 en 9 staan op hun plaats. "
                       "Prima ! Je slaagde op dit niveau. Probeer eens het volgende niveau ( 2 )");

    // The banner stays on screen, but a board out of order is not won.
    QTest::mousePress(form->lblVakje(1), Qt::RightButton, Qt::NoModifier, QPoint(18, 18));
    EXPECT_FALSE(form->lblGewonnen->isHidden());
    EXPECT_EQ(heard(), "Gedraaid: 4, 1, 5 en 2.");
}

TEST_F(SpokenNotices, SayTheBoardAfterALevelOrDifficultyAndTheMusicAfterItsToggle)
{
    heard();
    form->mnuNiveau(2)->trigger();
    EXPECT_EQ(heard(), "Speelveld van 4 bij 4 vakjes, beginneling.");
    form->mnuMoeilijkheid(1)->trigger();
    EXPECT_EQ(heard(), "Speelveld van 4 bij 4 vakjes, voor experts.");
    form->mnuMuziek->trigger();
    EXPECT_EQ(heard(), "Muziek uit.");
    form->mnuMuziek->trigger();
    EXPECT_EQ(heard(), "Muziek aan.");
}

TEST_F(SpokenNotices, AreANotificationThatNothingOnScreenShows)
{
    EXPECT_EQ(QAccessible::queryAccessibleInterface(notice)->role(), QAccessible::Notification);
    EXPECT_TRUE(notice->testAttribute(Qt::WA_TransparentForMouseEvents));
    const QImage before = form->grab().toImage();
    notice->say(QStringLiteral("Gedraaid: 1, 2, 4 en 5."));
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(form->grab().toImage(), before);
}

} // namespace
} // namespace zorrimo::test
