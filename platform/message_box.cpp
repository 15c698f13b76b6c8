#include "message_box.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

namespace zorrimo {

namespace {

// The room of the buttons and margins on either side of a title bar's title: up to three
// buttons a side, since desktops such as GNOME keep the title centred.
constexpr int kTitleBarButtonsRoom = 2 * 3 * 32;

// Desktops cut a title that does not fit the box's width, and their title fonts are bold and often
// wider and larger than the program's own. A generous estimate of the width a title bar needs.
int titleBarWidth(const QString& title)
{
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPointSizeF(std::max(font.pointSizeF(), 11.0) * 1.2);
    return QFontMetrics(font).horizontalAdvance(title) + kTitleBarButtonsRoom;
}

// A box that grows as wide as its title needs. The box sizes and places itself as it is shown,
// before it reaches the screen: it then grows and is centred again across the window it stands
// over. It sizes itself again on later layout requests (a change of fonts or style, the first
// focus): it then grows back to the right, where it was. Only its width changes, so its text and
// button stay as they were.
class TitledMessageBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        widenForTitle(Growth::AboutTheMiddle);
    }

    bool event(QEvent* event) override
    {
        const bool handled = QMessageBox::event(event);
        if (event->type() == QEvent::LayoutRequest && isVisible())
            widenForTitle(Growth::ToTheRight);
        return handled;
    }

private:
    enum class Growth { AboutTheMiddle, ToTheRight };

    void widenForTitle(Growth growth)
    {
        int needed = titleBarWidth(windowTitle());
        if (const QScreen* place = screen())
            needed = std::min(needed, place->availableGeometry().width());
        if (width() >= needed)
            return;
        const bool placedByQt = !testAttribute(Qt::WA_Moved);
        // The largest width first: an X window manager keeps a window at the size it last allowed,
        // and with a least width above the largest it allowed the old one.
        setMaximumWidth(needed);
        setMinimumWidth(needed);
        if (growth == Growth::AboutTheMiddle && placedByQt) {
            centreAcross();
            // Still placed by Qt, not by hand: shown again, it is centred again.
            setAttribute(Qt::WA_Moved, false);
        }
    }

    // Centred across the window it stands over, or the screen, at the height Qt gave it.
    void centreAcross()
    {
        const QWidget* over = parentWidget() ? parentWidget()->window() : nullptr;
        const QScreen* place = screen();
        if (!over && !place)
            return;
        const int middle = over ? over->geometry().center().x() : place->availableGeometry().center().x();
        move(middle - frameGeometry().width() / 2, frameGeometry().top());
    }
};

} // namespace

QMessageBox* showMessage(QWidget* parent, const QString& title, const QString& text)
{
    auto* box = new TitledMessageBox(QMessageBox::NoIcon, title, QString(text).replace("\r\n", "\n"),
                                     QMessageBox::Ok, parent);
    box->setObjectName("messageBox");
    box->setTextFormat(Qt::PlainText);
    // No icon anywhere in the box, not even the theme's on the button.
    box->button(QMessageBox::Ok)->setIcon(QIcon());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    // The window the box stood over takes the keyboard back, also on a desktop without a window
    // manager to hand it back.
    if (parent)
        QObject::connect(box, &QDialog::finished, parent, [parent] { parent->window()->activateWindow(); });
    box->open();
    return box;
}

} // namespace zorrimo
