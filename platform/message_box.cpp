#include "message_box.h"

#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

namespace zorrimo {

QMessageBox* showMessage(QWidget* parent, const QString& title, const QString& text)
{
    auto* box = new QMessageBox(QMessageBox::NoIcon, title, QString(text).replace("\r\n", "\n"),
                                QMessageBox::Ok, parent);
    box->setObjectName("berichtVenster");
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
