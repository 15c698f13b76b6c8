#include "stretched_picture.h"

#include <QPainter>

namespace zorrimo {

bool StretchedPicture::load(const QString& path)
{
    const bool loaded = picture_.load(path);
    if (!loaded)
        picture_ = QPixmap();
    update();
    return loaded;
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
