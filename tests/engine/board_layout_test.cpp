#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "fake_cells.h"

namespace zorrimo::test {
namespace {

TEST(PlaatsVakjes, PutsEveryCellOnTheGridForEverySize)
{
    for (int n = kMinSize; n <= kMaxSize; ++n) {
        FakeCells cells;
        cells.newBoard(n);
        for (int i = 1; i <= n * n; ++i) {
            SCOPED_TRACE(testing::Message() << "N=" << n << " cell " << i);
            EXPECT_EQ(cells.left(i), 480 + 660 * ((i - 1) % n));
            EXPECT_EQ(cells.top(i), 480 + 660 * ((i - 1) / n));
            EXPECT_TRUE(cells.cells.at(i).visible);
        }
        for (int i = n * n + 1; i <= 100; ++i)
            EXPECT_FALSE(cells.cells.at(i).visible) << "N=" << n << " cell " << i;
    }
}

TEST(PlaatsVakjes, WrapsAtTheRowEndNotBefore)
{
    struct Case {
        int n, cell, left, top;
    };
    const Case cases[] = {
        {3, 3, 1800, 480},   {3, 4, 480, 1140},   {3, 9, 1800, 1800},
        {10, 10, 6420, 480}, {10, 11, 480, 1140}, {10, 100, 6420, 6420},
    };
    for (const Case& c : cases) {
        FakeCells cells;
        cells.newBoard(c.n);
        EXPECT_EQ(cells.left(c.cell), c.left) << "N=" << c.n << " cell " << c.cell;
        EXPECT_EQ(cells.top(c.cell), c.top) << "N=" << c.n << " cell " << c.cell;
    }
}

TEST(PlaatsVakjes, SmallBoardAfterALargeOneStandsInTheSmallGrid)
{
    FakeCells cells;
    cells.newBoard(10);
    for (int i = 1; i <= 9; ++i) {
        cells.setLeft(i, 9999);
        cells.setTop(i, -5);
    }
    PlaatsVakjes(cells, 3, Marking::Off);
    EXPECT_EQ(cells.left(4), 480);
    EXPECT_EQ(cells.top(4), 1140);
    EXPECT_EQ(cells.left(9), 1800);
    EXPECT_EQ(cells.top(9), 1800);
    EXPECT_EQ(cells.left(10), 6420) << "labels above N*N are not touched";
    EXPECT_EQ(cells.top(10), 480);
    EXPECT_TRUE(cells.cells.at(10).visible);
}

TEST(PlaatsVakjes, MarkingMakesAnInPlaceHundredABoldH)
{
    FakeCells cells;
    cells.newBoard(10);
    EXPECT_EQ(cells.caption(100), "H");
    EXPECT_TRUE(cells.bold(100));
    EXPECT_EQ(cells.caption(99), "99");
    for (int i = 1; i <= 100; ++i)
        EXPECT_TRUE(cells.bold(i)) << i;
}

TEST(PlaatsVakjes, WithoutMarkingKeepsBoldFlagsAndCaptions)
{
    FakeCells cells;
    cells.cells[1] = {"5", 0, 0, false, true};
    cells.cells[2] = {"2", 0, 0, false, false};
    for (int i = 3; i <= 100; ++i)
        cells.cells[i].caption = std::to_string(i);
    PlaatsVakjes(cells, 10, Marking::Off);
    EXPECT_TRUE(cells.bold(1)) << "a cell keeps the bold flag of the previous game";
    EXPECT_FALSE(cells.bold(2));
    EXPECT_EQ(cells.caption(100), "100");
    EXPECT_FALSE(cells.bold(100));
}

TEST(PlaatsVakjes, SizeOutsideTheBoardTouchesNothing)
{
    for (int n : {-1, 0, 2, 11, 1000}) {
        FakeCells cells;
        const FakeCells before = cells;
        PlaatsVakjes(cells, n, Marking::On);
        EXPECT_EQ(cells.cells, before.cells) << "N=" << n;
    }
}

TEST(MarkeerVakje, ComparesTextNotValue)
{
    struct Case {
        int cell;
        const char* caption;
        bool bold;
    };
    const Case cases[] = {
        {7, "7", true},    {7, "07", false},   {7, " 7", false}, {7, "8", false},  {7, "", false},
        {100, "H", false}, {100, "100", true}, {1, "0", false},  {12, "12", true},
    };
    for (const Case& c : cases) {
        FakeCells cells;
        cells.cells[c.cell] = {c.caption, 11, 22, true, !c.bold};
        MarkeerVakje(cells, c.cell);
        EXPECT_EQ(cells.bold(c.cell), c.bold) << "cell " << c.cell << " caption '" << c.caption << "'";
        EXPECT_EQ(cells.caption(c.cell), c.caption) << "marking never rewrites the caption";
        EXPECT_EQ(cells.left(c.cell), 11);
    }
}

TEST(MarkeerVakje, IgnoresIndexesOutsideTheLabels)
{
    FakeCells cells;
    const FakeCells before = cells;
    MarkeerVakje(cells, 0);
    MarkeerVakje(cells, 101);
    MarkeerVakje(cells, -3);
    EXPECT_EQ(cells.cells, before.cells);
}

TEST(BoardSize, OnlyWholeNumbersFromThreeToTen)
{
    const struct {
        double number;
        std::optional<int> size;
    } cases[] = {{3, 3},
                 {7.0, 7},
                 {10, 10},
                 {2, std::nullopt},
                 {11, std::nullopt},
                 {6.5, std::nullopt},
                 {-3, std::nullopt},
                 {0, std::nullopt},
                 {std::numeric_limits<double>::quiet_NaN(), std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(boardSizeOf(c.number), c.size) << c.number;
}

TEST(BoardSize, LevelItemsListEverySizeOnceInOrder)
{
    EXPECT_EQ(boardSizeOfLevel(1), kMinSize);
    EXPECT_EQ(boardSizeOfLevel(kLevelItems), kMaxSize);
    for (int item = 1; item <= kLevelItems; ++item)
        EXPECT_EQ(levelOfBoardSize(boardSizeOfLevel(item)), item);
}

} // namespace
} // namespace zorrimo::test
