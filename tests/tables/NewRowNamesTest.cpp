/*
 * Checks NextPointName. The digits at the end of the name above count on as a number of any length
 * without keeping leading zeros; trailing spaces are dropped, and a name without digits gets "1"
 * appended.
 */
#include <gtest/gtest.h>

#include "tables/NewRowNames.h"

TEST(NewRowNames, TheDigitsAtTheEndCountOn) {
    const struct {
        const char* m_szAbove;
        const char* m_szNext;
    } cases[] = {
        {"P17", "P18"}, {"12", "13"}, {"A", "A1"}, {"", "1"}, {"P17  ", "P18"}, {"Пп9", "Пп10"},
        {"P09", "P10"}, {"P007", "P8"}, {"T0", "T1"}, {"1-2", "1-3"}, {"99999999999999999999", "100000000000000000000"},
    };
    for (const auto& c : cases) EXPECT_EQ(NextPointName(c.m_szAbove, false), c.m_szNext) << c.m_szAbove;
    // With true the name above is ignored and "1" is returned.
    EXPECT_EQ(NextPointName("P17", true), "1");
}
