#include "game_screen_fixture.h"

namespace zorrimo::test {
namespace {

class DifficultyMenu : public GameScreenTest {
protected:
    DifficultyMenu() { form->Form_Load(); }

    void expectDifficulty(bool beginner) const
    {
        EXPECT_EQ(form->mnuMoeilijkheid(0)->isChecked(), beginner);
        EXPECT_EQ(form->mnuMoeilijkheid(1)->isChecked(), !beginner);
        EXPECT_EQ(form->board().difficulty, beginner ? "0" : "1");
        EXPECT_EQ(form->lblMoeilijkheid->text().toStdString(), beginner ? "0" : "1");
        const int purple = beginner ? 1335 : 1935;
        EXPECT_EQ(form->shpSpel2->widthTwips(), purple);
        EXPECT_EQ(form->shpSpel2->heightTwips(), purple);
        EXPECT_EQ(form->shpSpel2->leftTwips(), 360);
        EXPECT_EQ(form->shpSpel2->topTwips(), 360);
        EXPECT_FALSE(form->mnuMoeilijkheidsgraad->isEnabled());
    }

    int checkedLevel() const
    {
        int checked = 0;
        for (int i = 1; i <= 8; ++i) {
            if (form->mnuNiveau(i)->isChecked()) {
                EXPECT_EQ(checked, 0) << "two levels checked";
                checked = i;
            }
        }
        return checked;
    }
};

TEST_F(DifficultyMenu, ExpertOn3x3MovesTheLevelTo4x4AndKeepsTheBoard)
{
    const Strings board = captions(3);
    form->mnuMoeilijkheid(1)->trigger();

    expectDifficulty(false);
    EXPECT_EQ(checkedLevel(), 2);
    EXPECT_FALSE(form->mnuNiveau(1)->isEnabled());
    EXPECT_EQ(captions(3), board);
    EXPECT_EQ(form->lblVakje(0)->text().toStdString(), "3");
    EXPECT_TRUE(form->lblVakje(10)->isHidden());

    // The 3 x 3 board stays and is played with rings.
    form->lblVakje_MouseDown(1, TurnDirection::Left);
    Strings changed;
    for (int i = 1; i <= 9; ++i)
        if (captions(3)[std::size_t(i - 1)] != board[std::size_t(i - 1)])
            changed.push_back(std::to_string(i));
    EXPECT_EQ(changed.size(), 8u) << "a ring of eight turned";
}

TEST_F(DifficultyMenu, ExpertOnAnotherLevelLeavesItsCheck)
{
    form->mnuNiveau(4)->trigger();
    const Strings board = captions(6);
    form->mnuMoeilijkheid(1)->trigger();

    expectDifficulty(false);
    EXPECT_EQ(checkedLevel(), 4);
    EXPECT_FALSE(form->mnuNiveau(1)->isEnabled());
    EXPECT_EQ(captions(6), board);
}

TEST_F(DifficultyMenu, BeginnerAtStartOnlyClosesTheChoice)
{
    form->mnuMoeilijkheid(0)->trigger();

    expectDifficulty(true);
    EXPECT_EQ(checkedLevel(), 1);
    EXPECT_TRUE(form->mnuNiveau(1)->isEnabled());
}

TEST_F(DifficultyMenu, BeginnerAfterExpertOpens3x3Again)
{
    form->mnuMoeilijkheid(1)->trigger();
    form->mnuMoeilijkheid_Click(0);

    expectDifficulty(true);
    EXPECT_TRUE(form->mnuNiveau(1)->isEnabled());
    EXPECT_EQ(checkedLevel(), 2);
}

} // namespace
} // namespace zorrimo::test
