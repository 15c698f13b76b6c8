#include "window_style.h"

#include "platform_choice.h"
#include "x11_window_functions.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

namespace zorrimo {

namespace {

// Qt asks an X window manager for a title bar without buttons by taking away the functions
// behind them too, and window managers that honour that (GNOME's among them) then refuse the
// close request and maximising. The functions are given back each time Qt may have written
// its hints anew: when the native window is made and before it is mapped.
class WindowFunctionsKeeper final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WinIdChange || event->type() == QEvent::Show)
            keepCloseAndMaximise(static_cast<QWidget*>(watched));
        return false;
    }
};

// The smallest size that still shows every control placed on the window by position, hidden
// ones included: they show up in their places later (a banner, a larger board). Controls that
// a layout places (a menu bar, a client area) take what room is given.
QSize layoutExtent(QWidget* window)
{
    if (window->layout())
        window->layout()->activate();
    QRect extent;
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        if (control->isWindow() || control->parentWidget()->layout())
            continue;
        extent |= QRect(control->mapTo(window, QPoint(0, 0)), control->size());
    }
    return extent.isValid() ? QSize(extent.right() + 1, extent.bottom() + 1) : QSize();
}

} // namespace

void removeControlBox(QWidget* window, CloseRequest closeRequest)
{
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeRequest == CloseRequest::Handled && qtDrawsTitleBar())
        flags |= Qt::WindowCloseButtonHint;
    window->setWindowFlags(flags);
    window->installEventFilter(new WindowFunctionsKeeper(window));
}

void showMaximised(QWidget* window)
{
    const QSize least = layoutExtent(window);
    window->setMinimumSize(least);
    // A Wayland compositor always carries out the maximising, and the size given here is the one
    // it restores or floats the window at: the room of its controls, which fits on the screen
    // with the title bar.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        window->resize(least);
    else if (const QScreen* screen = window->screen())
        window->setGeometry(screen->availableGeometry());
    window->showMaximized();
}

void centreOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

} // namespace zorrimo
