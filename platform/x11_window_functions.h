#pragma once

class QWidget;

namespace zorrimo {

// On an X display: asks the window manager for a title and a border without buttons, while it
// still lets the player move, resize, maximise and close the window. Elsewhere it does
// nothing.
void keepCloseAndMaximise(QWidget* window);

} // namespace zorrimo
