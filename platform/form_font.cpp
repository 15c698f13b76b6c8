#include "form_font.h"

namespace zorrimo {

QFont formFont(const QString& family, double points, int style)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(style & kBold);
    font.setUnderline(style & kUnderline);
    return font;
}

} // namespace zorrimo
