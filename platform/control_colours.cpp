#include "control_colours.h"

#include <QPalette>
#include <QWidget>

namespace zorrimo {

namespace {

void setColour(QWidget* control, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = control->palette();
    palette.setColor(role, colour);
    control->setPalette(palette);
}

} // namespace

void setForeColour(QWidget* control, const QColor& colour) { setColour(control, QPalette::WindowText, colour); }

QColor foreColour(const QWidget* control) { return control->palette().color(QPalette::WindowText); }

void setBackColour(QWidget* control, const QColor& colour)
{
    setColour(control, QPalette::Window, colour);
    control->setAutoFillBackground(true);
}

void setColours(QWidget* control, const QColor& foreColour, const QColor& backColour)
{
    setColour(control, QPalette::WindowText, foreColour);
    setColour(control, QPalette::Window, backColour);
}

} // namespace zorrimo
