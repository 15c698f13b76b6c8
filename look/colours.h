#pragma once

#include <cstdint>

namespace zorrimo::colours {

// The colours the forms are drawn in, written 0x00BBGGRR (see colourValue).
inline constexpr std::uint32_t kBlack = 0x00000000;
inline constexpr std::uint32_t kRed = 0x000000FF;
inline constexpr std::uint32_t kBlue = 0x00FF0000;
inline constexpr std::uint32_t kGreen = 0x00008000;     // dark green text
inline constexpr std::uint32_t kCellGreen = 0x0000FF00; // the cells' bright green
inline constexpr std::uint32_t kNavy = 0x00800000;
inline constexpr std::uint32_t kDarkBlue = 0x00C00000;
inline constexpr std::uint32_t kPurple = 0x00800080;
inline constexpr std::uint32_t kMagenta = 0x00FF00FF; // the purple field
inline constexpr std::uint32_t kLightYellow = 0x00C0FFFF;
inline constexpr std::uint32_t kPeach = 0x00C0E0FF;     // the game and end screens
inline constexpr std::uint32_t kLightGrey = 0x00E0E0E0; // the intro, help and info screens
inline constexpr std::uint32_t kSystemWindow = 0x80000009;

} // namespace zorrimo::colours
