#include "turn_fixture.h"

namespace zorrimo::test {
namespace {

using Strings = std::vector<std::string>;

TEST_F(TurnTest, EveryPressOnAFourByFourBoardSelectsItsBlock)
{
    const std::vector<std::vector<int>> blocks = {
        {},              {1, 2, 5, 6},     {2, 3, 6, 7},     {3, 4, 7, 8},     {3, 4, 7, 8},
        {5, 6, 9, 10},   {6, 7, 10, 11},   {7, 8, 11, 12},   {7, 8, 11, 12},   {9, 10, 13, 14},
        {10, 11, 14, 15}, {11, 12, 15, 16}, {11, 12, 15, 16}, {9, 10, 13, 14},  {10, 11, 14, 15},
        {11, 12, 15, 16}, {11, 12, 15, 16},
    };
    for (int k = 1; k <= 16; ++k)
        EXPECT_EQ(slotsFor(4, k, kBeginner), blocks[k]) << "k=" << k;
}

TEST_F(TurnTest, EdgeFlagsOfABlockTurn)
{
    struct Case {
        int k, lastColumn, lastRow;
    };
    for (const Case& c : {Case{1, 0, 0}, Case{4, 1, 0}, Case{13, 0, 1}, Case{16, 1, 1}, Case{12, 1, 0}}) {
        slotsFor(4, c.k, kBeginner);
        EXPECT_EQ(engine.state().InLaatsteKolom, c.lastColumn) << "k=" << c.k;
        EXPECT_EQ(engine.state().InLaatsteRij, c.lastRow) << "k=" << c.k;
    }
}

TEST_F(TurnTest, ThreeByThreeTurnsAtTheFirstCell)
{
    struct Case {
        TurnDirection direction;
        Strings board;
    };
    const Case cases[] = {
        {kRight, {"4", "1", "3", "5", "2", "6", "7", "8", "9"}},
        {kMiddle, {"4", "1", "3", "5", "2", "6", "7", "8", "9"}},
        {kLeft, {"2", "5", "3", "1", "4", "6", "7", "8", "9"}},
    };
    for (TurnMotion motion : {kInstant, kSlide}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << "left " << (c.direction == kLeft) << " slide " << (motion == kSlide));
            cells.newBoard(3);
            engine.RoteerBlok(c.direction, 3, 1, kBeginner, motion);
            EXPECT_EQ(cells.captions(9), c.board);
            for (int i : {1, 2, 4, 5})
                EXPECT_FALSE(cells.bold(i)) << i;
            for (int i : {3, 6, 7, 8, 9})
                EXPECT_TRUE(cells.bold(i)) << i;
        }
    }
}

TEST_F(TurnTest, BlockCarriesAnyTextAndHIsNeverInPlace)
{
    cells.newBoard(10);
    ASSERT_EQ(cells.caption(100), "H");
    engine.RoteerBlok(kRight, 10, 100, kBeginner, kInstant);
    EXPECT_EQ(cells.caption(99), "H");
    EXPECT_EQ(cells.caption(100), "90");
    engine.RoteerBlok(kLeft, 10, 100, kBeginner, kInstant);
    EXPECT_EQ(cells.caption(100), "H");
    EXPECT_FALSE(cells.bold(100)) << "H back home is not in place";
    EXPECT_TRUE(cells.bold(99));

    cells.setCaption(1, "");
    cells.setCaption(2, "07");
    engine.RoteerBlok(kLeft, 10, 1, kBeginner, kSlide);
    EXPECT_EQ(cells.caption(1), "07");
    EXPECT_EQ(cells.caption(11), "");
}

} // namespace
} // namespace zorrimo::test
