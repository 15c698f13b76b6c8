#pragma once

#include <QPalette>

class QWidget;

namespace zorrimo {

// The light palette the forms are drawn on under every desktop colour scheme. The forms give
// their controls fixed light faces and leave the texts on them to the system colours; a dark
// scheme's palette would write those texts light on the light faces. The colours are those of
// Fusion's own light palette, which the forms were laid out on. They are kept here because
// Fusion's standardPalette() is not fixed: it turns into Fusion's dark palette under a dark scheme
// (GTK's dark theme from Qt 6.4, KDE's Breeze Dark from Qt 6.8), 47 colours of it (docs/design.md).
QPalette lightPalette();

// Gives the widget and every control on it the light palette. The windows it opens (message
// boxes, menus) are the desktop's and keep its scheme.
void keepLightPalette(QWidget* widget);

} // namespace zorrimo
