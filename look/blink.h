#pragma once

class QWidget;

namespace zorrimo {

// The won banner and the help screen's closing line blink: red and blue in turn, a tick each.
inline constexpr int kBlinkInterval = 500; // ms
void blinkRedAndBlue(QWidget* control);

} // namespace zorrimo
