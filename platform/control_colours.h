#pragma once

#include <QColor>
#include <cstdint>

class QWidget;

namespace zorrimo {

// The colours of a control, written 0x00BBGGRR, for every form alike.

// The text colour.
void setForeColour(QWidget* control, std::uint32_t colour);
QColor foreColour(const QWidget* control);

// An opaque back colour: the control fills its background with it.
void setBackColour(QWidget* control, std::uint32_t colour);

// Text and back colour; the back shows only where the control fills its background.
void setColours(QWidget* control, std::uint32_t foreColour, std::uint32_t backColour);

// The won banner and the help screen's closing line blink: red and blue in turn, a tick each.
inline constexpr int kBlinkInterval = 500; // ms
void blinkRedAndBlue(QWidget* control);

} // namespace zorrimo
