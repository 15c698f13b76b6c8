#include "shuffle.h"

#include <chrono>
#include <cmath>
#include <random>

#include "rotatie.h"

namespace zorrimo {

namespace {

class ClockSeededRandom final : public RandomSource {
public:
    void seedFromClock() override
    {
        generator_.seed(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    }

    // The top 53 bits as a fraction: never 1.0, which would draw a cell past the board.
    double next() override { return static_cast<double>(generator_() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 generator_;
};

} // namespace

std::unique_ptr<RandomSource> createRandomSource() { return std::make_unique<ClockSeededRandom>(); }

Board shuffled(Board board, int turns, RandomSource& random)
{
    const int n = boardSizeOf(board).value_or(0);
    for (int turn = 0; turn < turns; ++turn) {
        const int code = static_cast<int>(std::floor(random.next() * 2 + 1));
        const int cell = static_cast<int>(std::floor(random.next() * n * n + 1));
        board = RoteerBlok(board, cell, directionOfCode(code)).board;
    }
    return board;
}

} // namespace zorrimo
