#include "control_colours.h"

#include <QPalette>
#include <QWidget>

#include "colour_value.h"

namespace zorrimo {

namespace {

void setColour(QWidget* control, QPalette::ColorRole role, std::uint32_t colour)
{
    QPalette palette = control->palette();
    palette.setColor(role, colourValue(colour));
    control->setPalette(palette);
}

} // namespace

void setForeColour(QWidget* control, std::uint32_t colour)
{
    setColour(control, QPalette::WindowText, colour);
}

QColor foreColour(const QWidget* control) { return control->palette().color(QPalette::WindowText); }

void setBackColour(QWidget* control, std::uint32_t colour)
{
    setColour(control, QPalette::Window, colour);
    control->setAutoFillBackground(true);
}

void setColours(QWidget* control, std::uint32_t foreColour, std::uint32_t backColour)
{
    setColour(control, QPalette::WindowText, foreColour);
    setColour(control, QPalette::Window, backColour);
}

} // namespace zorrimo
