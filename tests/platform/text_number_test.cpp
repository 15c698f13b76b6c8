#include <gtest/gtest.h>

#include "text_number.h"

namespace zorrimo {
namespace {

TEST(TextToNumber, ReadsDecimalNumbersOnly)
{
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"7", 7},
        {" 10 ", 10},
        {"07", 7},
        {"+3", 3},
        {"-1", -1},
        {"7.0", 7},
        {"7.5", 7.5},
        {"", std::nullopt},
        {"H", std::nullopt},
        {"7a", std::nullopt},
        {" ", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(textToNumber(QString::fromLatin1(c.text)), c.value) << '"' << c.text << '"';
}

} // namespace
} // namespace zorrimo
