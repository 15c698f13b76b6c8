#pragma once

#include <memory>

namespace zorrimo {

// The random numbers of the shuffle: uniform in [0, 1), seeded from the clock before every
// new board.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void seedFromClock() = 0;
    virtual double next() = 0;
};

std::unique_ptr<RandomSource> createRandomSource();

} // namespace zorrimo
