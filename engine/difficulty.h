#pragma once

#include <cmath>
#include <optional>

namespace zorrimo {

// A beginner turns 2 x 2 blocks, an expert rings of eight cells.
enum class Difficulty { Beginner, Expert };

// The difficulty a number stands for: 0 (and -0) a beginner's, any other finite number an
// expert's. A number that is not finite stands for none.
inline std::optional<Difficulty> difficultyOf(double number)
{
    if (!std::isfinite(number))
        return std::nullopt;
    return number == 0 ? Difficulty::Beginner : Difficulty::Expert;
}

} // namespace zorrimo
