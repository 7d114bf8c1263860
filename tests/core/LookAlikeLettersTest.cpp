// Cyrillic letters that look like Latin ones, folded to the Latin letter of the same case.

#include <gtest/gtest.h>

#include "core/text/LookAlikeLetters.h"

namespace {

TEST(LookAlikeLetters, CyrillicLookAlikesBecomeLatinOfTheSameCase) {
    const struct {
        const char* m_szText;
        const char* m_szExpected;
    } cases[] = {
        {"АВЕКМНОРСТХУ", "ABEKMHOPCTXY"},
        {"авекмнорстху", "abekmhopctxy"},
        {"А2", "A2"},
        {"A2", "A2"},                // Latin stays
        {"Рп-12 ТОЧКА", "Pп-12 TOЧKA"},  // letters without a Latin look-alike stay
        {"ЁЖЗИЙЛ ёжз", "ЁЖЗИЙЛ ёжз"},
        {"", ""},
        {"С\xFFа", "C\xFF" "a"},     // a malformed byte is kept as it is
    };
    for (const auto& c : cases) EXPECT_EQ(FoldLookAlikes(c.m_szText), c.m_szExpected) << c.m_szText;
}

}  // namespace
