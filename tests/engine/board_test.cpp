#include <gtest/gtest.h>

#include <optional>

#include "board.h"
#include "board_printer.h"

namespace zorrimo {
namespace {

TEST(BoardSize, IsReadFromDigitsAloneAndRunsFromThreeToTen)
{
    const struct {
        const char* text;
        std::optional<int> size;
    } cases[] = {
        {"3", 3},  {"10", 10},           {"07", 7},           {"0010", 10},         {"2", std::nullopt},
        {"11", std::nullopt},            {"", std::nullopt},  {" 7", std::nullopt}, {"7 ", std::nullopt},
        {"7.0", std::nullopt},           {"+7", std::nullopt}, {"7a", std::nullopt}, {"H", std::nullopt},
        {"99999999999", std::nullopt},   {"-7", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(boardSizeOf(std::string(c.text)), c.size) << '"' << c.text << '"';
}

TEST(BoardSize, LevelItemsListEverySizeOnceInOrder)
{
    EXPECT_EQ(boardSizeOfLevel(1), kMinSize);
    EXPECT_EQ(boardSizeOfLevel(kLevelItems), kMaxSize);
    for (int item = 1; item <= kLevelItems; ++item)
        EXPECT_EQ(levelOfBoardSize(boardSizeOfLevel(item)), item);
}

// Read as a number, as a save file's last line may hold it: 0 is a beginner, any other finite
// number an expert.
TEST(DifficultyText, ZeroIsABeginnerAndAnyOtherFiniteNumberAnExpert)
{
    constexpr auto kBeginner = Difficulty::Beginner;
    constexpr auto kExpert = Difficulty::Expert;
    const struct {
        const char* text;
        std::optional<Difficulty> difficulty;
    } cases[] = {
        {"0", kBeginner},        {"-0", kBeginner},       {"0.0", kBeginner},     {"1", kExpert},
        {"2", kExpert},          {"-1", kExpert},         {"0.5", kExpert},       {".5", kExpert},
        {"1.", kExpert},         {"+1", kExpert},         {"1e3", kExpert},       {" 1 ", kExpert},
        {"\t0\r", kBeginner},    {"\xA0" "1", kExpert},   {"1\x85", kExpert},     {"", std::nullopt},
        {" ", std::nullopt},     {"H", std::nullopt},     {"expert", std::nullopt}, {"inf", std::nullopt},
        {"-inf", std::nullopt},  {"nan", std::nullopt},   {"1e999", std::nullopt}, {"0x1", std::nullopt},
        {"1,0", std::nullopt},   {"1e", std::nullopt},    {"+-1", std::nullopt},  {"1 1", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(difficultyOf(std::string_view(c.text)), c.difficulty) << '"' << c.text << '"';
}

TEST(DifficultyText, TheMenuWritesZeroOrOne)
{
    EXPECT_EQ(captionOf(Difficulty::Beginner), "0");
    EXPECT_EQ(captionOf(Difficulty::Expert), "1");
    Board board;
    board.difficulty = "expert";
    EXPECT_EQ(difficultyOf(board), Difficulty::Beginner) << "a board's text without a number is a beginner's";
}

TEST(CellNumber, IsTheCaptionAsAWholeDecimalNumberOrHForAHundred)
{
    const struct {
        const char* caption;
        std::optional<int> number;
    } cases[] = {
        {"5", 5},   {"05", 5},  {" 5", 5},           {"5 ", 5},           {"+5", 5},
        {"-5", -5}, {"H", 100}, {"100", 100},        {"h", std::nullopt}, {"5.0", std::nullopt},
        {"", std::nullopt},     {"\xA0" "5", std::nullopt}, {"99999999999", std::nullopt},
        {"5a", std::nullopt},   {"- 5", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cellNumber(c.caption), c.number) << '"' << c.caption << '"';
    // A cell shows its caption up to a NUL byte, which only a damaged save can bring.
    EXPECT_EQ(cellNumber(std::string("9\0\0", 3)), 9);
    EXPECT_EQ(cellNumber(std::string("\0" "9", 2)), std::nullopt);
}

TEST(MarkeerVakje, ComparesTextNotValue)
{
    const struct {
        int cell;
        const char* caption;
        bool bold;
    } cases[] = {
        {7, "7", true},    {7, "07", false},   {7, " 7", false}, {7, "8", false},  {7, "", false},
        {100, "H", false}, {100, "100", true}, {1, "0", false},  {12, "12", true},
    };
    for (const auto& c : cases) {
        Board board;
        board.captions[c.cell] = c.caption;
        board.bold[c.cell] = !c.bold;
        MarkeerVakje(board, c.cell);
        EXPECT_EQ(board.bold[c.cell], c.bold) << "cell " << c.cell << " caption '" << c.caption << "'";
        EXPECT_EQ(board.captions[c.cell], c.caption) << "marking never rewrites the caption";
    }
}

TEST(MarkeerVakje, IgnoresIndexesOutsideTheCells)
{
    const Board before;
    for (int i : {0, 101, -3}) {
        Board board;
        MarkeerVakje(board, i);
        EXPECT_EQ(board, before) << i;
    }
}

TEST(NewBoard, StandsInOrderAllBoldWithABoldHForAHundred)
{
    for (int n = kMinSize; n <= kMaxSize; ++n) {
        for (Difficulty difficulty : {Difficulty::Beginner, Difficulty::Expert}) {
            const Board board = newBoard(n, difficulty);
            EXPECT_EQ(board.captions[0], std::to_string(n));
            EXPECT_EQ(board.difficulty, captionOf(difficulty));
            for (int i = 1; i <= 100; ++i) {
                const std::string caption = i > n * n ? "0" : i == 100 ? "H" : std::to_string(i);
                EXPECT_EQ(board.captions[i], caption) << "N=" << n << " cell " << i;
                EXPECT_EQ(board.bold[i], i <= n * n) << "N=" << n << " cell " << i;
            }
            EXPECT_TRUE(isWon(board)) << "N=" << n;
        }
    }
}

TEST(CellPlace, WrapsAtTheRowEndNotBefore)
{
    const struct {
        int n, cell, left, top;
    } cases[] = {
        {3, 1, 480, 480},    {3, 3, 1800, 480},   {3, 4, 480, 1140},  {3, 9, 1800, 1800},
        {10, 10, 6420, 480}, {10, 11, 480, 1140}, {10, 100, 6420, 6420}, {7, 15, 480, 1800},
    };
    for (const auto& c : cases) {
        const GridPlace place = cellPlace(c.n, c.cell);
        EXPECT_EQ(place.left, c.left) << "N=" << c.n << " cell " << c.cell;
        EXPECT_EQ(place.top, c.top) << "N=" << c.n << " cell " << c.cell;
    }
}

// The numbers in order win; the test reads each caption as a number, so "07" in cell 7 and "H" or
// "100" in cell 100 count, though none of them is in place for the bold marking.
TEST(Win, EveryCellHoldsItsOwnNumber)
{
    const struct {
        int n, cell;
        const char* caption;
        bool won;
    } cases[] = {
        {3, 7, "07", true},  {10, 100, "H", true}, {10, 100, "100", true}, {10, 99, "H", false},
        {3, 9, "8", false},  {3, 1, "", false},    {4, 16, " 16", true},    {4, 16, "16.0", false},
        {3, 9, "x", false},
    };
    for (const auto& c : cases) {
        Board board = newBoard(c.n, Difficulty::Beginner);
        board.captions[c.cell] = c.caption;
        EXPECT_EQ(isWon(board), c.won) << "N=" << c.n << " cell " << c.cell << " '" << c.caption << "'";
    }
    Board noSize = newBoard(3, Difficulty::Beginner);
    noSize.captions[0] = "2";
    EXPECT_FALSE(isWon(noSize)) << "a board without a size is never won";
}

} // namespace
} // namespace zorrimo
