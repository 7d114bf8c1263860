// The sort order of texts: Russian collation, Ё with Е, case ignored, numbers in names by value,
// and still a total order.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "grid/Collation.h"

namespace {

int Sign(int value) {
    return value < 0 ? -1 : value > 0 ? 1 : 0;
}

TEST(Collation, OrdersTextsAsTheRussianAlphabet) {
    const struct {
        const char* m_szA;
        const char* m_szB;
        int m_nSign;
    } cases[] = {
        {"абв", "абг", -1},
        {"Ж", "з", -1},        // case does not decide the letter order
        {"ёж", "ель", -1},     // Ё sorts with Е: ж before л decides, not ё after е
        {"ёлка", "ель", -1},
        {"иод", "йод", -1},    // Й is a letter of its own
        {"ы", "ь", -1},
        {"ь", "э", -1},
        {"Я", "a", -1},        // Cyrillic before Latin
        {"abc", "ABD", -1},
        {"P2", "P10", -1},     // runs of digits compare as numbers
        {"П9", "П10", -1},
        {"2", "10", -1},
        {"T4984", "T4995", -1},
        {"Пункт 7", "Пункт 12", -1},
        {"", "а", -1},
        {"Пункт", "Пункт 1", -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Sign(CompareForSort(c.m_szA, c.m_szB)), c.m_nSign) << c.m_szA << " : " << c.m_szB;
        EXPECT_EQ(Sign(CompareForSort(c.m_szB, c.m_szA)), -c.m_nSign) << c.m_szB << " : " << c.m_szA;
    }
}

TEST(Collation, BreaksTiesSoThatOnlyIdenticalTextsAreEqual) {
    const char* variants[] = {"елка", "Елка", "ёлка", "Ёлка", "ЕЛКА", "P2", "P02", "p2"};
    for (const char* a : variants) {
        for (const char* b : variants) {
            EXPECT_EQ(CompareForSort(a, b) == 0, std::string(a) == b) << a << " : " << b;
            EXPECT_EQ(Sign(CompareForSort(a, b)), -Sign(CompareForSort(b, a))) << a << " : " << b;
        }
    }
    EXPECT_NE(CompareForSort("a\xFF", "a\xFE"), 0);  // bytes that are not UTF-8 still differ
}

TEST(Collation, SortKeysAgreeWithTheComparison) {
    std::vector<std::string> texts = {"Юг", "аист", "Б-12", "ёж", "Ель", "zeta", "Alpha", "101", "10", "яма",
                                      "Щит", "щит", "ЁЖ"};
    for (const std::string& a : texts) {
        for (const std::string& b : texts) {
            const int byKey = Sign(MakeSortKey(a).compare(MakeSortKey(b)));
            // Equal keys leave the decision to CompareForSort; different keys decide alone.
            if (byKey != 0) {
                EXPECT_EQ(byKey, Sign(CompareForSort(a, b))) << a << " : " << b;
            }
        }
    }
    EXPECT_EQ(MakeSortKey("щит"), MakeSortKey("ЩИТ"));
    EXPECT_EQ(MakeSortKey("ёж"), MakeSortKey("Еж"));
    EXPECT_LT(MakeSortKey("ab"), MakeSortKey("abc"));  // a prefix sorts first
}

}  // namespace
