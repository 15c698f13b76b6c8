#pragma once

#include <QColor>

class QWidget;

namespace zorrimo {

// The colours of a control, for every form alike.

// The text colour.
void setForeColour(QWidget* control, const QColor& colour);
QColor foreColour(const QWidget* control);

// An opaque back colour: the control fills its background with it.
void setBackColour(QWidget* control, const QColor& colour);

// Text and back colour; the back shows only where the control fills its background.
void setColours(QWidget* control, const QColor& foreColour, const QColor& backColour);

} // namespace zorrimo
