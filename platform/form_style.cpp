#include "form_style.h"

#include <QApplication>
#include <QStyleFactory>

namespace zorrimo {

QStyle* newFormStyle() { return QStyleFactory::create(QStringLiteral("Fusion")); }

void useFormStyle() { QApplication::setStyle(newFormStyle()); }

} // namespace zorrimo
