#include "difficulty_caption.h"

#include "text_number.h"

namespace zorrimo {

std::optional<Difficulty> difficultyOf(const QString& caption)
{
    const std::optional<double> number = textToNumber(caption);
    return number ? difficultyOf(*number) : std::nullopt;
}

QString captionOf(Difficulty difficulty)
{
    return difficulty == Difficulty::Beginner ? QStringLiteral("0") : QStringLiteral("1");
}

} // namespace zorrimo
