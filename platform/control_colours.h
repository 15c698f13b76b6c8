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

} // namespace zorrimo
