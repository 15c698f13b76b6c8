#pragma once

class QStyle;

namespace zorrimo {

// The widget style the forms were laid out with: Fusion's frames, buttons and margins. The whole
// program draws with it, whatever style the desktop would give (KDE's Breeze for Qt 6, a player's
// QT_STYLE_OVERRIDE): a widget's own style reaches none of its children, so only the application's
// reaches every control, also those made later. The colours stay the desktop's where the forms do
// not keep the light palette: the menus and message boxes still turn dark under a dark scheme.
void useFormStyle();

// A new instance of that style, for a proxy style to build on.
QStyle* newFormStyle();

} // namespace zorrimo
