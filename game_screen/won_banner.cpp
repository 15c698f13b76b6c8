#include "won_banner.h"

#include "accessible_factory.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace zorrimo {

namespace {

class AccessibleBanner final : public QAccessibleWidget {
public:
    explicit AccessibleBanner(WonBanner* banner) : QAccessibleWidget(banner, QAccessible::AlertMessage) {}

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? static_cast<QLabel*>(widget())->text()
                                         : QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* accessibleBanner(const QString&, QObject* object)
{
    if (auto* banner = dynamic_cast<WonBanner*>(object))
        return new AccessibleBanner(banner);
    return nullptr;
}

} // namespace

WonBanner::WonBanner(QWidget* parent) : TwipsPlaced<QLabel>(parent)
{
    installAccessibleFactoryOnce<accessibleBanner>();
}

void WonBanner::showAndAnnounce()
{
    if (isHidden()) {
        // Showing it on screen is what assistive tools hear.
        setVisible(true);
        return;
    }
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace zorrimo
