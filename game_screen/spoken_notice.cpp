/*
 * Has a screen reader speak a text by making it the accessible name of a tiny widget and showing
 * that widget anew.
 */
#include "spoken_notice.h"

#include <QAccessibleWidget>

#include "accessible_factory.h"

namespace zorrimo {

namespace {

QAccessibleInterface* accessibleNotice(const QString&, QObject* object)
{
    // Null for an object of another class leaves it to the other factories.
    auto* notice = dynamic_cast<SpokenNotice*>(object);
    return notice ? new QAccessibleWidget(notice, QAccessible::Notification) : nullptr;
}

} // namespace

SpokenNotice::SpokenNotice(QWidget* parent) : QWidget(parent)
{
    installAccessibleFactoryOnce<accessibleNotice>();
    setObjectName(QStringLiteral("spokenNotice"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 1, 1);
    setVisible(false);
}

void SpokenNotice::say(const QString& text)
{
    // show() does nothing on a widget already shown, so without this a second text would bring no
    // new appearance.
    hide();
    setAccessibleName(text);
    show();
}

} // namespace zorrimo
