#include "text_number.h"

#include <cmath>

namespace zorrimo {

std::optional<double> textToNumber(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace zorrimo
