#pragma once

#include <QColor>
#include <cstdint>

namespace zorrimo::colours {

// The forms' colours are given as 0x00BBGGRR, blue in the high byte; they are turned into colours
// here, once, at compile time.
constexpr QColor fromBgr(std::uint32_t bgr)
{
    return QColor(static_cast<int>(bgr & 0xFFu), static_cast<int>((bgr >> 8) & 0xFFu),
                  static_cast<int>((bgr >> 16) & 0xFFu));
}

inline constexpr QColor kBlack = fromBgr(0x00000000);
inline constexpr QColor kRed = fromBgr(0x000000FF);
inline constexpr QColor kBlue = fromBgr(0x00FF0000);
inline constexpr QColor kGreen = fromBgr(0x00008000);     // dark green text
inline constexpr QColor kCellGreen = fromBgr(0x0000FF00); // the cells' bright green
inline constexpr QColor kGrey = fromBgr(0x00808080);      // the help example's digits
inline constexpr QColor kNavy = fromBgr(0x00800000);
inline constexpr QColor kDarkBlue = fromBgr(0x00C00000);
inline constexpr QColor kPurple = fromBgr(0x00800080);
inline constexpr QColor kMagenta = fromBgr(0x00FF00FF); // the purple field
inline constexpr QColor kLightYellow = fromBgr(0x00C0FFFF);
inline constexpr QColor kPeach = fromBgr(0x00C0E0FF);       // the game and end screens
inline constexpr QColor kLightGrey = fromBgr(0x00E0E0E0);   // the intro, help and info screens
inline constexpr QColor kLightBlue = fromBgr(0x00FFC0C0);   // the help screen's "Menu" button
inline constexpr QColor kButtonGrey = fromBgr(0x00C0C0C0);  // its "Sluiten" button

} // namespace zorrimo::colours
