#pragma once

#include <QString>
#include <optional>

#include "difficulty.h"

namespace zorrimo {

// The difficulty a caption holds, read as a number: "0" a beginner's, "1" or any other finite
// number an expert's. Text that is no finite number ("expert", "inf", "nan", "1e999") holds none.
// The caption of lblMoeilijkheid and the last line of a save file are read this way only.
std::optional<Difficulty> difficultyOf(const QString& caption);

// The caption the difficulty menu writes: "0" or "1".
QString captionOf(Difficulty difficulty);

} // namespace zorrimo
