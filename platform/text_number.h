#pragma once

#include <QString>
#include <optional>

namespace zorrimo {

// Reads a caption the way the game compares it with numbers: "7", " 7 ", "7.0" and "+7" are 7;
// text that is no finite decimal number (empty, "H", "7a") has no value.
std::optional<double> textToNumber(const QString& text);

} // namespace zorrimo
