#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "board_printer.h"
#include "rotatie.h"

namespace zorrimo {
namespace {

using Strings = std::vector<std::string>;
constexpr Difficulty kBeginner = Difficulty::Beginner;
constexpr Difficulty kExpert = Difficulty::Expert;
constexpr TurnDirection kLeft = TurnDirection::Left;
constexpr TurnDirection kRight = TurnDirection::Right;

Strings captions(const Board& board, int count)
{
    return {board.captions.begin() + 1, board.captions.begin() + 1 + count};
}

// The cells a press at k turns on a board in order.
std::vector<int> slotsFor(int n, int k, Difficulty difficulty)
{
    return RoteerBlok(newBoard(n, difficulty), k, kLeft).cells;
}

TEST(BlockTurn, EveryPressOnAFourByFourBoardSelectsItsBlock)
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

TEST(RingTurn, EveryPressOnAFourByFourBoardSelectsItsRing)
{
    const std::vector<int> a{1, 2, 3, 5, 7, 9, 10, 11};
    const std::vector<int> b{2, 3, 4, 6, 8, 10, 11, 12};
    const std::vector<int> c{5, 6, 7, 9, 11, 13, 14, 15};
    const std::vector<int> d{6, 7, 8, 10, 12, 14, 15, 16};
    const std::vector<std::vector<int>> rings = {{}, a, b, b, b, c, d, d, d, c, d, d, d, c, d, d, d};
    for (int k = 1; k <= 16; ++k)
        EXPECT_EQ(slotsFor(4, k, kExpert), rings[k]) << "k=" << k;
}

TEST(RingTurn, EveryPressOnAThreeByThreeBoardTurnsTheWholeRing)
{
    for (int k = 1; k <= 9; ++k)
        EXPECT_EQ(slotsFor(3, k, kExpert), (std::vector<int>{1, 2, 3, 4, 6, 7, 8, 9})) << "k=" << k;
}

// On a 3 x 3 board in order: the block at cell 1 turned right and left (the middle button turns
// right too), and the ring at cell 9 turned left and right. Only the centre and the cells the turn
// left alone stay bold.
TEST(Turn, ThreeByThreeTurnsInBothDirections)
{
    const struct {
        Difficulty difficulty;
        int k;
        int code;
        Strings board;
        std::set<int> bold;
    } cases[] = {
        {kBeginner, 1, 2, {"4", "1", "3", "5", "2", "6", "7", "8", "9"}, {3, 6, 7, 8, 9}},
        {kBeginner, 1, 4, {"4", "1", "3", "5", "2", "6", "7", "8", "9"}, {3, 6, 7, 8, 9}},
        {kBeginner, 1, 1, {"2", "5", "3", "1", "4", "6", "7", "8", "9"}, {3, 6, 7, 8, 9}},
        {kExpert, 9, 1, {"2", "3", "6", "1", "5", "9", "4", "7", "8"}, {5}},
        {kExpert, 9, 2, {"4", "1", "2", "7", "5", "3", "8", "9", "6"}, {5}},
        {kExpert, 9, 7, {"4", "1", "2", "7", "5", "3", "8", "9", "6"}, {5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "k=" << c.k << " code " << c.code);
        const Board board = RoteerBlok(newBoard(3, c.difficulty), c.k, directionOfCode(c.code)).board;
        EXPECT_EQ(captions(board, 9), c.board);
        for (int i = 1; i <= 9; ++i)
            EXPECT_EQ(board.bold[i], c.bold.count(i) == 1) << "cell " << i;
    }
}

TEST(Turn, AnyNonZeroDifficultyTurnsARing)
{
    for (const char* text : {"1", "-1", "0.5", "7", "2", "1.0"}) {
        Board board = newBoard(3, kBeginner);
        board.difficulty = text;
        EXPECT_EQ(RoteerBlok(board, 1, kLeft).cells, (std::vector<int>{1, 2, 3, 4, 6, 7, 8, 9})) << text;
    }
    for (const char* text : {"0", "-0", "0.0"}) {
        Board board = newBoard(3, kExpert);
        board.difficulty = text;
        EXPECT_EQ(RoteerBlok(board, 1, kLeft).cells, (std::vector<int>{1, 2, 4, 5})) << text;
    }
}

TEST(Turn, CarriesAnyTextAndHIsNeverInPlace)
{
    Board board = newBoard(10, kBeginner);
    board = RoteerBlok(board, 100, kRight).board;
    EXPECT_EQ(board.captions[99], "H");
    EXPECT_EQ(board.captions[100], "90");
    board = RoteerBlok(board, 100, kLeft).board;
    EXPECT_EQ(board.captions[100], "H");
    EXPECT_FALSE(board.bold[100]) << "H back home is not in place";
    EXPECT_TRUE(board.bold[99]);

    board.captions[1] = "";
    board.captions[2] = "07";
    board = RoteerBlok(board, 1, kLeft).board;
    EXPECT_EQ(board.captions[1], "07");
    EXPECT_EQ(board.captions[11], "");

    board = newBoard(10, kExpert);
    board = RoteerBlok(board, 100, kLeft).board;
    EXPECT_EQ(board.captions[90], "H");
    EXPECT_FALSE(board.bold[90]);
    board = RoteerBlok(board, 100, kRight).board;
    EXPECT_EQ(board.captions[100], "H");
    EXPECT_FALSE(board.bold[100]) << "a ring that brings H home leaves it in normal weight";
    EXPECT_TRUE(board.bold[90]);
}

TEST(Turn, PressOffTheBoardTurnsNothing)
{
    for (Difficulty difficulty : {kBeginner, kExpert}) {
        const Board board = newBoard(4, difficulty);
        for (int k : {0, 17, -1, 101}) {
            const Turn turn = RoteerBlok(board, k, kLeft);
            EXPECT_EQ(turn.board, board) << "k=" << k;
            EXPECT_TRUE(turn.cells.empty() && turn.slide.empty()) << "k=" << k;
        }
        for (const char* size : {"2", "11", "", "H"}) {
            Board sizeless = board;
            sizeless.captions[0] = size;
            EXPECT_EQ(RoteerBlok(sizeless, 1, kLeft).board, sizeless) << "N '" << size << "'";
        }
    }
}

// The sweeps: every N, every cell, both difficulties, on a board in order.
template <typename Body> void forEveryPress(Body body)
{
    for (Difficulty difficulty : {kBeginner, kExpert}) {
        for (int n = kMinSize; n <= kMaxSize; ++n) {
            for (int k = 1; k <= n * n; ++k) {
                SCOPED_TRACE(testing::Message() << (difficulty == kBeginner ? "block" : "ring") << " N=" << n
                                                << " k=" << k);
                body(newBoard(n, difficulty), n, k);
            }
        }
    }
}

TEST(TurnSweep, SelectsASquareOnTheBoardAroundThePressedCell)
{
    forEveryPress([](const Board& board, int n, int k) {
        const int side = difficultyOf(board) == kBeginner ? 2 : 3;
        const int r = (k - 1) / n, c = (k - 1) % n;
        const int top = std::min(r, n - side), left = std::min(c, n - side);
        std::vector<int> expected;
        for (int dr = 0; dr < side; ++dr)
            for (int dc = 0; dc < side; ++dc)
                if (side == 2 || dr != 1 || dc != 1)
                    expected.push_back((top + dr) * n + left + dc + 1);
        EXPECT_EQ(RoteerBlok(board, k, kLeft).cells, expected) << "the turned cells, in reading order";
        EXPECT_TRUE(r >= top && r < top + side && c >= left && c < left + side);
    });
}

TEST(TurnSweep, TurnsUndoAndComeFullCircle)
{
    forEveryPress([](const Board& start, int, int k) {
        const Board left = RoteerBlok(start, k, kLeft).board;
        EXPECT_NE(left.captions, start.captions);
        EXPECT_EQ(RoteerBlok(left, k, kRight).board.captions, start.captions);
        const int fullCircle = difficultyOf(start) == kBeginner ? 4 : 8;
        for (TurnDirection direction : {kLeft, kRight}) {
            Board board = start;
            for (int i = 1; i <= fullCircle; ++i) {
                board = RoteerBlok(board, k, direction).board;
                EXPECT_EQ(board.captions == start.captions, i == fullCircle) << "turn " << i;
            }
        }
    });
}

TEST(TurnSweep, MarksExactlyTheTurnedCellsAndChangesOnlyTheirCaptions)
{
    forEveryPress([](Board board, int, int k) {
        // Flip every bold flag, so any cell the turn marks shows, and any it should not touch keeps
        // its wrong flag.
        for (bool& bold : board.bold)
            bold = !bold;
        const Turn turn = RoteerBlok(board, k, kRight);
        const std::set<int> turned(turn.cells.begin(), turn.cells.end());
        for (int i = 0; i <= 100; ++i) {
            if (turned.count(i)) {
                EXPECT_EQ(turn.board.bold[i], turn.board.captions[i] == std::to_string(i)) << "turned cell " << i;
                EXPECT_NE(turn.board.captions[i], board.captions[i]) << "turned cell " << i;
            } else {
                EXPECT_EQ(turn.board.bold[i], board.bold[i]) << "untouched cell " << i;
                EXPECT_EQ(turn.board.captions[i], board.captions[i]) << "untouched cell " << i;
            }
        }
        EXPECT_EQ(turn.board.difficulty, board.difficulty);
    });
}

// Each turned cell glides 480 twips, toward the cell that receives its number.
TEST(TurnSweep, SlideGlidesEveryTurnedCellTowardTheCellThatReceivesItsNumber)
{
    forEveryPress([](const Board& board, int n, int k) {
        for (TurnDirection direction : {kLeft, kRight}) {
            const Turn turn = RoteerBlok(board, k, direction);
            std::vector<int> gliding;
            for (const Glide& glide : turn.slide) {
                gliding.push_back(glide.cell);
                int receiver = 0;
                for (int i = 1; i <= n * n; ++i)
                    if (turn.board.captions[i] == board.captions[glide.cell])
                        receiver = i;
                const GridPlace from = cellPlace(n, glide.cell);
                const GridPlace to = cellPlace(n, receiver);
                const int travel = kSlideSteps * kSlideStepTwips * glide.sign;
                const int dx = glide.horizontal ? travel : 0;
                const int dy = glide.horizontal ? 0 : travel;
                EXPECT_EQ(dx * (to.left - from.left) + dy * (to.top - from.top), 480 * 660)
                    << "cell " << glide.cell << " glides astray";
            }
            std::sort(gliding.begin(), gliding.end());
            EXPECT_EQ(gliding, turn.cells) << "every turned cell glides, once";
        }
    });
}

} // namespace
} // namespace zorrimo
