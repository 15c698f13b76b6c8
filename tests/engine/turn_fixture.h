#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "fake_cells.h"
#include "rotatie.h"

namespace zorrimo::test {

constexpr Difficulty kBeginner = Difficulty::Beginner;
constexpr Difficulty kExpert = Difficulty::Expert;
constexpr TurnDirection kLeft = TurnDirection::Left;
constexpr TurnDirection kRight = TurnDirection::Right;
constexpr TurnDirection kMiddle = directionOfCode(4); // the middle mouse button's code
constexpr TurnMotion kInstant = TurnMotion::Instant;
constexpr TurnMotion kSlide = TurnMotion::Slide;

// An engine over fake cells.
class TurnTest : public testing::Test {
protected:
    // Vak1..Vak4 for a block, Vak1..Vak8 for a ring, after an instant turn at k.
    std::vector<int> slotsFor(int n, int k, Difficulty difficulty)
    {
        cells.newBoard(n);
        engine.RoteerBlok(kLeft, n, k, difficulty, kInstant);
        const int count = difficulty == kBeginner ? 4 : 8;
        return {engine.state().Vak.begin() + 1, engine.state().Vak.begin() + 1 + count};
    }

    FakeCells cells;
    Rotatie engine{cells};
};

} // namespace zorrimo::test
