#include "game_screen_fixture.h"

namespace zorrimo::test {
namespace {

class Difficulty : public GameScreenTest {
protected:
    Difficulty() { form->Form_Load(); }

    void expectDifficulty(bool beginner) const
    {
        EXPECT_EQ(form->mnuMoeilijkheid(0)->isChecked(), beginner);
        EXPECT_EQ(form->mnuMoeilijkheid(1)->isChecked(), !beginner);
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

TEST_F(Difficulty, ExpertOn3x3MovesTheLevelTo4x4AndKeepsTheBoard)
{
    const std::vector<std::string> board = captions(3);
    form->mnuMoeilijkheid(1)->trigger();

    expectDifficulty(false);
    EXPECT_EQ(checkedLevel(), 2);
    EXPECT_FALSE(form->mnuNiveau(1)->isEnabled());
    EXPECT_EQ(captions(3), board);
    EXPECT_EQ(form->lblVakje(0)->text().toStdString(), "3");
    EXPECT_TRUE(form->lblVakje(10)->isHidden());
}

TEST_F(Difficulty, ExpertOnAnotherLevelLeavesItsCheck)
{
    form->mnuNiveau(4)->trigger();
    const std::vector<std::string> board = captions(6);
    form->mnuMoeilijkheid(1)->trigger();

    expectDifficulty(false);
    EXPECT_EQ(checkedLevel(), 4);
    EXPECT_FALSE(form->mnuNiveau(1)->isEnabled());
    EXPECT_EQ(captions(6), board);
}

TEST_F(Difficulty, BeginnerAtStartOnlyClosesTheChoice)
{
    form->mnuMoeilijkheid(0)->trigger();

    expectDifficulty(true);
    EXPECT_EQ(checkedLevel(), 1);
    EXPECT_TRUE(form->mnuNiveau(1)->isEnabled());
}

TEST_F(Difficulty, BeginnerAfterExpertOpens3x3Again)
{
    form->mnuMoeilijkheid(1)->trigger();
    form->mnuMoeilijkheid_Click(0);

    expectDifficulty(true);
    EXPECT_TRUE(form->mnuNiveau(1)->isEnabled());
    EXPECT_EQ(checkedLevel(), 2);
}

} // namespace
} // namespace zorrimo::test
