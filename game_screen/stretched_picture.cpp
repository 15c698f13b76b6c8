#include "stretched_picture.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QImage>
#include <QPainter>

namespace zorrimo {

namespace {

QAccessibleInterface* accessiblePicture(const QString&, QObject* object)
{
    if (auto* picture = qobject_cast<StretchedPicture*>(object))
        return new QAccessibleWidget(picture, QAccessible::Graphic);
    return nullptr;
}

} // namespace

StretchedPicture::StretchedPicture(QWidget* parent) : QWidget(parent)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessiblePicture);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
}

bool StretchedPicture::load(const QString& path)
{
    // Read as an image, not through QPixmap's cache, which would keep a second reference to the
    // picture after the control has gone.
    picture_ = QPixmap::fromImage(QImage(path));
    update();
    return !picture_.isNull();
}

void StretchedPicture::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), picture_);
}

} // namespace zorrimo
