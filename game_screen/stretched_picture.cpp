#include "stretched_picture.h"

#include "accessible_factory.h"
#include "device_pixels.h"
#include "picture_file.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QImageReader>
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

StretchedPicture::StretchedPicture(QWidget* parent) : TwipsPlaced<QWidget>(parent)
{
    installAccessibleFactoryOnce<accessiblePicture>();
}

bool StretchedPicture::load(const QString& path)
{
    picture_ = QPixmap();
    decodedSize_ = QSize();
    path_ = QImageReader(path).canRead() ? path : QString();
    update();
    return !path_.isEmpty();
}

const QPixmap& StretchedPicture::picture() const
{
    const qreal ratio = devicePixelRatio();
    return pictureFor(deviceRect(ratio).size());
}

const QPixmap& StretchedPicture::pictureFor(const QSize& size) const
{
    const bool fits = size.width() <= decodedSize_.width() && size.height() <= decodedSize_.height();
    if (!path_.isEmpty() && !fits) {
        decodedSize_ = decodedSize_.expandedTo(size);
        // The old pixels go before the new ones come.
        picture_ = QPixmap();
        picture_ = readPicture(path_, decodedSize_);
    }
    return picture_;
}

void StretchedPicture::paintEvent(QPaintEvent*)
{
    if (path_.isEmpty())
        return;
    QPainter painter(this);
    const DevicePixelPainter pixels(painter, *this);
    const QRect place = pixels.fromParent(deviceRect(pixels.ratio()));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(place, pictureFor(place.size()));
}

} // namespace zorrimo
