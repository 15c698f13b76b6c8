#pragma once

class QStyle;

namespace zorrimo {

// The forms' style (form_style.h), but with the frames of push buttons and text boxes drawn on whole
// device pixels: as thick on every side at every display scale, with nothing of the button
// showing outside its frame and no gap between a text box's frame and its text. One for the
// whole program, given to each such widget with QWidget::setStyle.
QStyle* devicePixelStyle();

} // namespace zorrimo
