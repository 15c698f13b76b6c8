#pragma once

#include <array>

#include "difficulty.h"

namespace zorrimo {

// The board frame and the picture beside it, per board size, in twips. Measured values, not a
// formula: the steps between rows differ, and N = 7 puts the picture 10 twips right of its
// frame.
struct FrameRow {
    int n;
    int boardFrameSize;    // shpSpel3, square
    int pictureFrameLeft;  // shpSpel
    int pictureFrameWidth; // shpSpel
    int pictureLeft;       // imgSpel
    int pictureWidth;      // imgSpel
};

inline constexpr std::array<FrameRow, 8> kFrameTable{{
    {3, 2105, 2605, 9050, 2605, 9050},
    {4, 2755, 3255, 8400, 3255, 8400},
    {5, 3405, 3905, 7750, 3905, 7750},
    {6, 4060, 4560, 7095, 4560, 7095},
    {7, 4720, 5220, 6430, 5230, 6430},
    {8, 5380, 5880, 5775, 5880, 5775},
    {9, 6040, 6550, 5095, 6550, 5095},
    {10, 6700, 7200, 4450, 7200, 4450},
}};

// The picture and its frame are this high until a win, and this high after it, clearing the
// banner.
inline constexpr int kPictureHeight = 7455;
inline constexpr int kPictureHeightWon = 6975;

// The purple field shpSpel2 is square and grows for an expert's ring; its top-left corner never
// moves.
constexpr int purpleFieldSize(Difficulty difficulty)
{
    return difficulty == Difficulty::Beginner ? 1335 : 1935;
}

} // namespace zorrimo
