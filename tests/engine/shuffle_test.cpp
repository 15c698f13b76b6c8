#include <gtest/gtest.h>

#include <vector>

#include "board_printer.h"
#include "rotatie.h"
#include "shuffle.h"

namespace zorrimo {
namespace {

// Hands out the given numbers in turn and counts the draws.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<double> values) : values_(std::move(values)) {}
    void seedFromClock() override {}
    double next() override { return values_.at(draws++); }
    std::size_t draws = 0;

private:
    std::vector<double> values_;
};

// Each random turn draws its direction first (below one half turns left), then its cell, from the
// first cell up to the last.
TEST(Shuffle, DrawsTheDirectionAndThenTheCellOfEachTurn)
{
    const struct {
        std::vector<double> draws;
        Difficulty difficulty;
        std::vector<std::pair<TurnDirection, int>> turns;
    } cases[] = {
        {{0.0, 0.0}, Difficulty::Beginner, {{TurnDirection::Left, 1}}},
        {{0.5, 0.999}, Difficulty::Beginner, {{TurnDirection::Right, 9}}},
        {{0.499, 0.5, 0.99, 0.12}, Difficulty::Beginner, {{TurnDirection::Left, 5}, {TurnDirection::Right, 2}}},
        {{0.7, 0.3}, Difficulty::Expert, {{TurnDirection::Right, 3}}},
    };
    for (const auto& c : cases) {
        const Board start = newBoard(3, c.difficulty);
        Board expected = start;
        for (const auto& [direction, cell] : c.turns)
            expected = RoteerBlok(expected, cell, direction).board;
        ScriptedRandom random(c.draws);
        EXPECT_EQ(shuffled(start, static_cast<int>(c.turns.size()), random), expected);
        EXPECT_EQ(random.draws, c.draws.size());
    }
}

TEST(Shuffle, TheClockSeededSourceDrawsFromZeroUpToOne)
{
    const auto random = createRandomSource();
    random->seedFromClock();
    double lowest = 1, highest = 0;
    for (int i = 0; i < 10000; ++i) {
        const double r = random->next();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
    }
    EXPECT_LT(lowest, 0.01);
    EXPECT_GT(highest, 0.99);
}

} // namespace
} // namespace zorrimo
