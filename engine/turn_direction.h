#pragma once

namespace zorrimo {

// Left turns counter-clockwise, right clockwise.
enum class TurnDirection { Left, Right };

// The direction a code stands for: 1 turns left, any other value right. The shuffle draws 1 or 2.
constexpr TurnDirection directionOfCode(int code)
{
    return code == 1 ? TurnDirection::Left : TurnDirection::Right;
}

} // namespace zorrimo
