#pragma once

#include <QColor>
#include <cstdint>

namespace zorrimo {

// Colours are written as 0x00BBGGRR, blue in the high byte. With the top bit set the low byte
// names a system colour instead (0x80000009 is the window background), taken from the light
// palette the forms are drawn on.
QColor colourValue(std::uint32_t value);

} // namespace zorrimo
