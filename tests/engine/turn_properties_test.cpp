#include <algorithm>
#include <map>
#include <set>

#include "turn_fixture.h"

namespace zorrimo::test {
namespace {

// Counts the slide's steps and keeps where each moved label stood at the last one.
struct SlideRecorder final : SlideObserver {
    explicit SlideRecorder(const FakeCells& c) : cells(c) {}
    void slideStepped(std::span<const int> moved) override
    {
        ++steps;
        lastMoved.assign(moved.begin(), moved.end());
        for (int cell : moved)
            positionAtLastStep[cell] = {cells.left(cell), cells.top(cell)};
    }
    const FakeCells& cells;
    int steps = 0;
    std::vector<int> lastMoved;
    std::map<int, std::pair<int, int>> positionAtLastStep;
};

// Runs body for every N, every k and both difficulties on a fresh board in order.
template <typename Body> void forEveryPress(FakeCells& cells, Body body)
{
    for (Difficulty difficulty : {kBeginner, kExpert}) {
        for (int n = kMinSize; n <= kMaxSize; ++n) {
            for (int k = 1; k <= n * n; ++k) {
                SCOPED_TRACE(testing::Message()
                             << (difficulty == kBeginner ? "block" : "ring") << " N=" << n << " k=" << k);
                cells.newBoard(n);
                body(difficulty, n, k);
            }
        }
    }
}

TEST_F(TurnTest, SelectsASquareOnTheBoardAroundThePressedCell)
{
    forEveryPress(cells, [&](Difficulty difficulty, int n, int k) {
        engine.RoteerBlok(kLeft, n, k, difficulty, kInstant);
        const int side = difficulty == kBeginner ? 2 : 3;
        const int r = (k - 1) / n, c = (k - 1) % n;
        const int top = std::min(r, n - side), left = std::min(c, n - side);
        std::set<int> expected;
        for (int dr = 0; dr < side; ++dr)
            for (int dc = 0; dc < side; ++dc)
                if (side == 2 || dr != 1 || dc != 1)
                    expected.insert((top + dr) * n + left + dc + 1);
        const auto& vak = engine.state().Vak;
        const std::set<int> selected(vak.begin() + 1, vak.begin() + 1 + (side == 2 ? 4 : 8));
        EXPECT_EQ(selected, expected);
        const bool pressedInSquare = r >= top && r < top + side && c >= left && c < left + side;
        EXPECT_TRUE(pressedInSquare);
    });
}

TEST_F(TurnTest, TurnsUndoAndComeFullCircle)
{
    forEveryPress(cells, [&](Difficulty difficulty, int n, int k) {
        const auto start = cells.captions(n * n);
        engine.RoteerBlok(kLeft, n, k, difficulty, kInstant);
        EXPECT_NE(cells.captions(n * n), start);
        engine.RoteerBlok(kRight, n, k, difficulty, kInstant);
        EXPECT_EQ(cells.captions(n * n), start);
        const int fullCircle = difficulty == kBeginner ? 4 : 8;
        for (TurnDirection direction : {kLeft, kRight}) {
            for (int i = 0; i < fullCircle; ++i) {
                engine.RoteerBlok(direction, n, k, difficulty, kInstant);
                if (i < fullCircle - 1) {
                    EXPECT_NE(cells.captions(n * n), start);
                }
            }
            EXPECT_EQ(cells.captions(n * n), start);
        }
    });
}

TEST_F(TurnTest, MarksExactlyTheTurnedCells)
{
    forEveryPress(cells, [&](Difficulty difficulty, int n, int k) {
        // Flip every bold flag so any cell the turn marks shows, and any it should not touch
        // keeps its wrong flag.
        for (int i = 0; i <= 100; ++i)
            cells.setBold(i, !cells.bold(i));
        const auto before = cells.cells;
        engine.RoteerBlok(kRight, n, k, difficulty, kInstant);
        const auto& vak = engine.state().Vak;
        const std::set<int> turned(vak.begin() + 1, vak.begin() + 1 + (difficulty == kBeginner ? 4 : 8));
        for (int i = 0; i <= 100; ++i) {
            if (turned.count(i)) {
                EXPECT_EQ(cells.bold(i), cells.caption(i) == std::to_string(i)) << "turned cell " << i;
            } else {
                EXPECT_EQ(cells.bold(i), before[i].bold) << "untouched cell " << i;
            }
        }
    });
}

// What a turn did is told to the ear in reading order: the cells whose numbers changed, and no
// other. On a board in order every turned cell gets another number.
TEST_F(TurnTest, TellsTheCellsItTurnedInReadingOrder)
{
    forEveryPress(cells, [&](Difficulty difficulty, int n, int k) {
        const auto before = cells.cells;
        engine.RoteerBlok(kLeft, n, k, difficulty, kInstant);
        std::vector<int> changed;
        for (int i = 1; i <= 100; ++i) {
            if (cells.caption(i) != before[i].caption)
                changed.push_back(i);
        }
        const std::span<const int> told = engine.turnedCells();
        EXPECT_EQ(std::vector<int>(told.begin(), told.end()), changed);
    });
    engine.RoteerBlok(kLeft, 3, 10, kBeginner, kInstant);
    EXPECT_TRUE(engine.turnedCells().empty()) << "a press off the board turns nothing";
}

TEST_F(TurnTest, SlideGlidesTowardTheReceivingCellAndEndsWhereItBegan)
{
    forEveryPress(cells, [&](Difficulty difficulty, int n, int k) {
        for (TurnDirection direction : {kLeft, kRight}) {
            const auto before = cells.cells;
            SlideRecorder recorder(cells);
            engine.setSlideObserver(&recorder);

            engine.RoteerBlok(direction, n, k, difficulty, kSlide);

            EXPECT_EQ(recorder.steps, kSlideSteps);
            EXPECT_EQ(recorder.lastMoved.size(), difficulty == kBeginner ? 4u : 8u);
            for (int i = 0; i <= 100; ++i) {
                EXPECT_EQ(cells.left(i), before[i].left) << "cell " << i;
                EXPECT_EQ(cells.top(i), before[i].top) << "cell " << i;
            }
            // At the last step each moved label stood 480 twips from its start, on the way to
            // the cell that then received its number.
            for (auto [cell, position] : recorder.positionAtLastStep) {
                int receiver = 0;
                for (int i = 1; i <= n * n; ++i)
                    if (cells.caption(i) == before[cell].caption)
                        receiver = i;
                const int dx = position.first - before[cell].left;
                const int dy = position.second - before[cell].top;
                const int towardX = before[receiver].left - before[cell].left;
                const int towardY = before[receiver].top - before[cell].top;
                EXPECT_EQ(std::abs(dx) + std::abs(dy), 480) << "cell " << cell;
                EXPECT_EQ(dx * towardX + dy * towardY, 480 * 660) << "cell " << cell << " glides astray";
            }
        }
    });
    engine.setSlideObserver(nullptr);
}

TEST_F(TurnTest, InstantTurnMovesNoLabelAndTellsNobody)
{
    SlideRecorder recorder(cells);
    engine.setSlideObserver(&recorder);
    cells.newBoard(5);
    const auto before = cells.cells;
    engine.RoteerBlok(kRight, 5, 7, kExpert, kInstant);
    engine.RoteerBlok(kLeft, 5, 7, kBeginner, kInstant);
    EXPECT_EQ(recorder.steps, 0);
    for (int i = 0; i <= 100; ++i) {
        EXPECT_EQ(cells.left(i), before[i].left);
        EXPECT_EQ(cells.top(i), before[i].top);
    }
}

TEST_F(TurnTest, PressOutsideTheBoardChangesNothing)
{
    struct Case {
        int n, k;
    };
    const Case cases[] = {{4, 0}, {4, 17}, {4, -1}, {10, 101}, {2, 1}, {11, 1}, {0, 0}, {3, 10}};
    for (Difficulty difficulty : {kBeginner, kExpert}) {
        for (const Case& c : cases) {
            cells.newBoard(4);
            const auto before = cells.cells;
            engine.RoteerBlok(kLeft, c.n, c.k, difficulty, kSlide);
            EXPECT_EQ(cells.cells, before) << "N=" << c.n << " k=" << c.k;
        }
    }
}

} // namespace
} // namespace zorrimo::test
