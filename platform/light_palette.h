#pragma once

#include <QPalette>

class QWidget;

namespace zorrimo {

// The light palette the forms are drawn on under every desktop colour scheme. The forms give
// their controls fixed light faces and leave the texts on them to the system colours; a dark
// scheme's palette would write those texts light on the light faces. The colours are those of
// Qt's own light palette, which the forms were laid out on.
QPalette lightPalette();

// Gives the widget and every control on it the light palette. The windows it opens (message
// boxes, menus) are the desktop's and keep its scheme.
void keepLightPalette(QWidget* widget);

} // namespace zorrimo
