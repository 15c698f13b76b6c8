#include <limits>

#include "turn_fixture.h"

namespace zorrimo::test {
namespace {

using Strings = std::vector<std::string>;

TEST_F(TurnTest, EveryPressOnAFourByFourBoardSelectsItsRing)
{
    const std::vector<int> a{1, 2, 3, 5, 7, 9, 10, 11};
    const std::vector<int> b{2, 3, 4, 6, 8, 10, 11, 12};
    const std::vector<int> c{5, 6, 7, 9, 11, 13, 14, 15};
    const std::vector<int> d{6, 7, 8, 10, 12, 14, 15, 16};
    const std::vector<std::vector<int>> rings = {{}, a, b, b, b, c, d, d, d, c, d, d, d, c, d, d, d};
    for (int k = 1; k <= 16; ++k)
        EXPECT_EQ(slotsFor(4, k, kExpert), rings[k]) << "k=" << k;
}

TEST_F(TurnTest, EveryPressOnAThreeByThreeBoardTurnsTheWholeRing)
{
    for (int k = 1; k <= 9; ++k)
        EXPECT_EQ(slotsFor(3, k, kExpert), (std::vector<int>{1, 2, 3, 4, 6, 7, 8, 9})) << "k=" << k;
}

TEST_F(TurnTest, EdgeFlagsOfARingTurn)
{
    struct Case {
        int k, lastColumn, secondLastColumn, lastRow, lastTwoRows;
    };
    const Case cases[] = {{1, 0, 0, 0, 0}, {4, 1, 0, 0, 0}, {3, 0, 1, 0, 0},
                          {9, 0, 0, 0, 1}, {13, 0, 0, 1, 1}, {16, 1, 0, 1, 1}};
    for (const Case& c : cases) {
        slotsFor(4, c.k, kExpert);
        const RotatieState& s = engine.state();
        EXPECT_EQ(s.InLaatsteKolom, c.lastColumn) << "k=" << c.k;
        EXPECT_EQ(s.InVoorlaatsteKolom, c.secondLastColumn) << "k=" << c.k;
        EXPECT_EQ(s.InLaatsteRij, c.lastRow) << "k=" << c.k;
        EXPECT_EQ(s.InLaatsteTweeRijen, c.lastTwoRows) << "k=" << c.k;
    }
}

TEST_F(TurnTest, ThreeByThreeRingTurns)
{
    struct Case {
        int code;
        Strings board;
    };
    const Case cases[] = {
        {1, {"2", "3", "6", "1", "5", "9", "4", "7", "8"}},
        {2, {"4", "1", "2", "7", "5", "3", "8", "9", "6"}},
        {7, {"4", "1", "2", "7", "5", "3", "8", "9", "6"}},
    };
    for (TurnMotion motion : {kInstant, kSlide}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << "direction code " << c.code << " slide " << (motion == kSlide));
            cells.newBoard(3);
            engine.RoteerBlok(directionOfCode(c.code), 3, 9, kExpert, motion);
            EXPECT_EQ(cells.captions(9), c.board);
            for (int i = 1; i <= 9; ++i)
                EXPECT_EQ(cells.bold(i), i == 5) << "cell " << i;
        }
    }
}

TEST_F(TurnTest, AnyNonZeroDifficultyTurnsARing)
{
    for (double number : {1.0, -1.0, 0.5, 7.0}) {
        ASSERT_EQ(difficultyOf(number), kExpert) << number;
        EXPECT_EQ(slotsFor(3, 1, *difficultyOf(number)), (std::vector<int>{1, 2, 3, 4, 6, 7, 8, 9}))
            << number;
        EXPECT_EQ(cells.caption(1), "2");
    }
    for (double number : {0.0, -0.0}) {
        ASSERT_EQ(difficultyOf(number), kBeginner) << number;
        EXPECT_EQ(slotsFor(3, 1, *difficultyOf(number)), (std::vector<int>{1, 2, 4, 5})) << number;
    }
    // A number that is not finite is no difficulty at all: the callers refuse it.
    for (double number : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::quiet_NaN()})
        EXPECT_EQ(difficultyOf(number), std::nullopt) << number;
}

TEST_F(TurnTest, RingThatBringsHHomeLeavesItInNormalWeight)
{
    cells.newBoard(10);
    engine.RoteerBlok(kLeft, 10, 100, kExpert, kInstant);
    EXPECT_EQ(cells.caption(90), "H");
    EXPECT_FALSE(cells.bold(90));
    engine.RoteerBlok(kRight, 10, 100, kExpert, kSlide);
    EXPECT_EQ(cells.caption(100), "H");
    EXPECT_FALSE(cells.bold(100));
    EXPECT_TRUE(cells.bold(90));
}

} // namespace
} // namespace zorrimo::test
