#include "blink.h"

#include "colours.h"
#include "control_colours.h"

namespace zorrimo {

void blinkRedAndBlue(QWidget* control)
{
    setForeColour(control, foreColour(control) == colours::kRed ? colours::kBlue : colours::kRed);
}

} // namespace zorrimo
