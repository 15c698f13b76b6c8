#include "interface_font.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>

namespace zorrimo {

void useProportionalInterfaceFont()
{
    const QFont current = QApplication::font();
    if (!QFontInfo(current).fixedPitch())
        return;
    QFont sans(QStringLiteral("Liberation Sans"));
    sans.setPointSizeF(current.pointSizeF());
    QApplication::setFont(sans);
}

} // namespace zorrimo
