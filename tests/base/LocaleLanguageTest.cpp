// The language a locale asks for: the first of LC_ALL, LC_MESSAGES and LANG that is set and
// not empty decides, by the first code it begins with.

#include "base/LocaleLanguage.h"

#include <gtest/gtest.h>

namespace {

const char* const kCodes[] = {"de", "en", "es", "fr"};

TEST(LocaleLanguage, TheFirstSetVariableDecidesByTheCodeItBeginsWith)
{
    const struct
    {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        int index; // into kCodes, -1 for none
    } cases[] = {
        {nullptr, nullptr, "fr_FR.UTF-8", 3},
        {nullptr, nullptr, "es_ES.UTF-8", 2},
        {nullptr, nullptr, "en_GB.UTF-8", 1},
        {nullptr, nullptr, "de_AT.UTF-8", 0},
        {nullptr, nullptr, "C", -1},
        {nullptr, nullptr, "it_IT.UTF-8", -1},
        {nullptr, nullptr, nullptr, -1},
        {"", "", "", -1},
        {"es_MX.UTF-8", "fr_FR.UTF-8", "en_US.UTF-8", 2}, // LC_ALL first
        {"", "fr_CA.UTF-8", "en_US.UTF-8", 3},            // an empty one counts as unset
        {nullptr, "C", "fr_FR.UTF-8", -1},                // C is set: no language
        {nullptr, nullptr, "e", -1},                      // too short to name one
    };
    for (const auto& c : cases)
        EXPECT_EQ(LocaleLanguage(kCodes, 4, c.lcAll, c.lcMessages, c.lang), c.index)
            << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " "
            << (c.lang ? c.lang : "-");
}

// Codes are matched whole and in their order, and only the first count of them.
TEST(LocaleLanguage, CodesOfAnyLengthInTheirOrder)
{
    const char* const codes[] = {"pt_BR", "pt", "zh"};
    EXPECT_EQ(LocaleLanguage(codes, 3, nullptr, nullptr, "pt_BR.UTF-8"), 0);
    EXPECT_EQ(LocaleLanguage(codes, 3, nullptr, nullptr, "pt_PT.UTF-8"), 1);
    EXPECT_EQ(LocaleLanguage(codes, 2, nullptr, nullptr, "zh_CN.UTF-8"), -1);
    EXPECT_EQ(LocaleLanguage(codes, 0, nullptr, nullptr, "pt_BR.UTF-8"), -1);
}

} // namespace
