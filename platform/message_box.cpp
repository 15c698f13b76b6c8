#include "message_box.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QIcon>
#include <QLayout>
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

// A box as wide as its title needs before Qt first sizes it: its button row, which spans the whole
// box, is given that least width. Qt then sizes the box to it whenever it sizes the box anew
// (shown, a change of fonts or style, the first focus), so the box never shows narrower. Its
// text, button and height stay as Qt makes them.
class TitledMessageBox final : public QMessageBox {
public:
    TitledMessageBox(const QString& title, const QString& text, QWidget* parent)
        : QMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent)
    {
        auto* buttonRow = findChild<QDialogButtonBox*>();
        int needed = titleBarWidth(title);
        if (const QScreen* place = screen())
            needed = std::min(needed, place->availableGeometry().width());
        const QMargins margins = contentsMargins() + layout()->contentsMargins();
        buttonRow->setMinimumWidth(needed - margins.left() - margins.right());
    }

protected:
    // Qt centres a dialog with a guess of the desktop's window frame, 10 px wide where it knows
    // none; the box is centred across the window it stands over, or the screen, at the height Qt
    // gave it. Placed by hand, it stays where it was put.
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        if (testAttribute(Qt::WA_Moved))
            return;
        const QWidget* over = parentWidget() ? parentWidget()->window() : nullptr;
        const QScreen* place = screen();
        if (!over && !place)
            return;
        const int middle = over ? over->geometry().center().x() : place->availableGeometry().center().x();
        move(middle - frameGeometry().width() / 2, frameGeometry().top());
        // Still placed by Qt: shown again, it is centred again.
        setAttribute(Qt::WA_Moved, false);
    }
};

} // namespace

QMessageBox* showMessage(QWidget* parent, const QString& title, const QString& text)
{
    auto* box = new TitledMessageBox(title, QString(text).replace("\r\n", "\n"), parent);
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
