#include "blink.h"

#include "colour_value.h"
#include "colours.h"
#include "control_colours.h"

namespace zorrimo {

void blinkRedAndBlue(QWidget* control)
{
    const bool red = foreColour(control) == colourValue(colours::kRed);
    setForeColour(control, red ? colours::kBlue : colours::kRed);
}

} // namespace zorrimo
