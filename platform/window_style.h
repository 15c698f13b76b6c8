#pragma once

class QWidget;

namespace zorrimo {

// What a window does with the desktop's close request.
enum class CloseRequest { Handled, Ignored };

// "No control box": a title bar with the caption, but no system menu and no minimise,
// maximise or close button. The desktop's close request still reaches the window, and the
// player can maximise it again after the desktop restored it. Where Qt draws the title bar
// itself, nothing but its button asks for the close: a window that handles the request keeps it
// there. Call before the window is first shown.
void removeControlBox(QWidget* window, CloseRequest closeRequest = CloseRequest::Handled);

// Shows a window maximised. It is also given the screen's size first: without a window manager
// nothing carries out the maximising, and the fixed layouts need the room. Restored by the
// desktop, it keeps at least the room its controls take.
void showMaximised(QWidget* window);

// Places a window in the middle of the screen it is on.
void centreOnScreen(QWidget* window);

} // namespace zorrimo
