#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>
#include <cstdint>

#include "colour_value.h"

namespace zorrimo {

// An opaque back colour, 0x00BBGGRR.
inline void setBackColour(QWidget* control, std::uint32_t colour)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, colourValue(colour));
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}

// The text colour, 0x00BBGGRR.
inline void setForeColour(QWidget* control, std::uint32_t colour)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, colourValue(colour));
    control->setPalette(palette);
}

inline QColor foreColour(const QWidget* control) { return control->palette().color(QPalette::WindowText); }

} // namespace zorrimo
