#include "stretched_picture.h"

#include "picture_file.h"

#include <QAccessible>
#include <QAccessibleWidget>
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
    picture_ = readPicture(path);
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
