#include "colour_value.h"

#include "light_palette.h"

namespace zorrimo {

QColor colourValue(std::uint32_t value)
{
    constexpr std::uint32_t kSystemColour = 0x80000000u;
    constexpr std::uint32_t kWindowBackground = 9;
    if (value & kSystemColour) {
        const QPalette palette = lightPalette();
        return (value & 0xFFu) == kWindowBackground ? palette.color(QPalette::Base)
                                                    : palette.color(QPalette::Window);
    }
    return QColor(static_cast<int>(value & 0xFFu), static_cast<int>((value >> 8) & 0xFFu),
                  static_cast<int>((value >> 16) & 0xFFu));
}

} // namespace zorrimo
