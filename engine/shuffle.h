#pragma once

#include <memory>

#include "board.h"

namespace zorrimo {

// The random numbers of the shuffle: uniform in [0, 1), seeded from the clock before every new
// board.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void seedFromClock() = 0;
    virtual double next() = 0;
};

std::unique_ptr<RandomSource> createRandomSource();

// The board after `turns` random instant turns at its difficulty. Each turn draws its direction
// first (1 left or 2 right) and then its cell (1..N*N).
Board shuffled(Board board, int turns, RandomSource& random);

} // namespace zorrimo
