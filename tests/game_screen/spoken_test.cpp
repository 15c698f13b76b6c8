#include <QAccessibleActionInterface>
#include <QtTest/QTest>
#include <functional>
#include <utility>

#include "game_screen_fixture.h"
#include "notice_appearances.h"
#include "spoken_notice.h"

namespace zorrimo::test {
namespace {

// The sentences of a turn: the numbers now in the turned cells in reading order, and which are
// home (bold).
TEST(SpokenText, SaysEachThingInAShortDutchSentence)
{
    const auto turn = [](std::vector<std::pair<const char*, bool>> cells) {
        Board board;
        std::vector<int> turned;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const int cell = static_cast<int>(i) + 1;
            board.captions[cell] = cells[i].first;
            board.bold[cell] = cells[i].second;
            turned.push_back(cell);
        }
        return spokenTurn(board, turned);
    };
    struct Case {
        QString spoken;
        const char* expected;
    };
    const Case cases[] = {
        {turn({{"3", false}, {"1", false}, {"4", false}, {"6", false}}), "Gedraaid: 3, 1, 4 en 6."},
        {turn({{"3", false}, {"2", true}, {"4", false}, {"6", false}}), "Gedraaid: 3, 2, 4 en 6. 2 staat op zijn plaats."},
        {turn({{"1", true}, {"2", true}, {"4", true}, {"5", true}}),
         "Gedraaid: 1, 2, 4 en 5. 1, 2, 4 en 5 staan op hun plaats."},
        {turn({{"1", true}, {"7", false}, {"3", true}, {"9", false}, {"5", false}, {"H", true}, {"2", false}, {"8", false}}),
         "Gedraaid: 1, 7, 3, 9, 5, 100, 2 en 8. 1, 3 en 100 staan op hun plaats."},
        {spokenBoard(3, Difficulty::Beginner), "Speelveld van 3 bij 3 vakjes, beginneling."},
        {spokenBoard(10, Difficulty::Expert), "Speelveld van 10 bij 10 vakjes, voor experts."},
        {spokenMusic(true), "Muziek aan."},
        {spokenMusic(false), "Muziek uit."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.spoken.toStdString(), c.expected);
}

// A cell reads by its place and number, "H" heard as 100, and whether it is home.
TEST(SpokenText, ACellReadsByItsPlaceAndNumber)
{
    GameScreen game;
    game.openBoard(10, inOrder(10));
    game.form->lblVakje_MouseDown(100, TurnDirection::Right);
    const struct {
        int cell;
        const char* name;
    } cases[] = {
        {1, "Vakje 1: 1, op zijn plaats"},
        {99, "Vakje 99: 100"},
        {100, "Vakje 100: 90"},
        {90, "Vakje 90: 89"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QAccessible::queryAccessibleInterface(game.form->lblVakje(c.cell))->text(QAccessible::Name).toStdString(),
                  c.name);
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
        openBoard(3, inOrder(3));
        heard();
        press();
        EXPECT_EQ(captions(3), (std::vector<std::string>{"1", "2", "3", "4", "6", "9", "7", "5", "8"}));
        EXPECT_EQ(heard(), turn);
    }
}

TEST_F(SpokenNotices, SayTheBannerWithTheTurnThatWonAndOnlyThen)
{
    openBoard(3, {"1", "2", "3", "4", "8", "5", "7", "9", "6"});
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
