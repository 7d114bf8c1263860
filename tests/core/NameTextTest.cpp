// Point names: trimming, case folding, case-insensitive comparison and the name hash.

#include <gtest/gtest.h>

#include <string>

#include "core/text/Encoding.h"
#include "core/text/NameText.h"

namespace {

// Only spaces and tabs are stripped, and only at the ends; inner blanks stay.
TEST(NameText, TrimBlanks) {
    const struct {
        const char* m_szText;
        const char* m_szExpected;
    } cases[] = {
        {"  Rp 12\t ", "Rp 12"}, {"\t\t", ""}, {"", ""}, {"a", "a"},
        {" Пункт 1 ", "Пункт 1"},
        {"\nx\n", "\nx\n"},  // only spaces and tabs are blanks
    };
    for (const auto& c : cases) EXPECT_EQ(TrimBlanks(c.m_szText), c.m_szExpected) << c.m_szText;
}

// Latin capitals and the code page's Cyrillic capitals become small letters; other characters pass
// unchanged. A malformed byte is kept, and its neighbours still fold.
TEST(NameText, FoldCase) {
    const struct {
        const char* m_szText;
        const char* m_szExpected;
    } cases[] = {
        {"ABC xyz 123", "abc xyz 123"},
        {"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ", "абвгдежзийклмнопрстуфхцчшщъыьэюя"},
        {"ЁЛКА", "ёлка"},
        {"ЂЃЄЅІЇЈЉЊЋЌЎЏҐ", "ђѓєѕіїјљњћќўџґ"},
        {"ёлка", "ёлка"},
        {"ÀÉ Ω", "ÀÉ Ω"},  // outside the code page: unchanged
        {"Ѝ", "Ѝ"},        // a Cyrillic capital the code page does not hold
        {"A\xFFZ", "a\xFFz"},
    };
    for (const auto& c : cases) EXPECT_EQ(FoldCase(c.m_szText), c.m_szExpected) << c.m_szText;
}

// Each listed capital byte and its small partner are converted to UTF-8. Folding the capital must
// give the small letter, and folding the small letter must change nothing.
TEST(NameText, FoldCaseMatchesEveryCapitalOfTheCodePage) {
    // Each capital letter of Windows-1251 has its small letter at a known byte.
    const struct {
        unsigned char m_cCapital, m_cSmall;
    } pairs[] = {{0x80, 0x90}, {0x81, 0x83}, {0x8A, 0x9A}, {0x8C, 0x9C}, {0x8D, 0x9D}, {0x8E, 0x9E},
                 {0x8F, 0x9F}, {0xA1, 0xA2}, {0xA3, 0xBC}, {0xA5, 0xB4}, {0xA8, 0xB8}, {0xAA, 0xBA},
                 {0xAF, 0xBF}, {0xB2, 0xB3}, {0xBD, 0xBE}};
    for (const auto& p : pairs) {
        const std::string capital = Cp1251ToUtf8(std::string(1, static_cast<char>(p.m_cCapital)));
        const std::string small = Cp1251ToUtf8(std::string(1, static_cast<char>(p.m_cSmall)));
        EXPECT_EQ(FoldCase(capital), small) << capital;
        EXPECT_EQ(FoldCase(small), small) << small;
    }
    // Each byte from 0xC0 to 0xDF must fold to the byte 0x20 above it.
    for (int byte = 0xC0; byte <= 0xDF; ++byte) {
        EXPECT_EQ(FoldCase(Cp1251ToUtf8(std::string(1, static_cast<char>(byte)))),
                  Cp1251ToUtf8(std::string(1, static_cast<char>(byte + 0x20))));
    }
}

// The comparison returns exactly -1, 0 or 1. Swapping the arguments must negate the result, and
// EqualsNoCase must agree with a zero result. Ё is its own letter, so it sorts after Е; Latin
// sorts before Cyrillic.
TEST(NameText, CompareNoCase) {
    const struct {
        const char* m_szA;
        const char* m_szB;
        int m_nExpected;
    } cases[] = {
        {"Rp12", "rP12", 0},
        {"Пункт", "пУНКТ", 0},
        {"Ёлка", "ёЛКА", 0},
        {"Ёлка", "Елка", 1},  // Ё is its own letter, not Е
        {"a", "b", -1},
        {"B", "a", 1},
        {"ab", "a", 1},
        {"", "", 0},
        {"", "x", -1},
        {"Z", "а", -1},  // Latin before Cyrillic
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m_szA << " vs " << c.m_szB);
        EXPECT_EQ(CompareNoCase(c.m_szA, c.m_szB), c.m_nExpected);
        EXPECT_EQ(CompareNoCase(c.m_szB, c.m_szA), -c.m_nExpected);
        EXPECT_EQ(EqualsNoCase(c.m_szA, c.m_szB), c.m_nExpected == 0);
    }
}

// Only the empty name and a single '#' are null names; "##" and a blank are not.
TEST(NameText, NullNames) {
    EXPECT_TRUE(IsNullName(""));
    EXPECT_TRUE(IsNullName("#"));
    EXPECT_FALSE(IsNullName("##"));
    EXPECT_FALSE(IsNullName(" "));
}

// The hash starts at 0 and for each code-page byte, taken as a signed char, sets hash = hash * 33
// + byte modulo 2^32. The bucket is the hash modulo 17.
TEST(NameText, NameHash) {
    const struct {
        const char* m_szName;
        uint32_t m_nHash;
        uint32_t m_nBucket;
    } cases[] = {
        {"", 0, 0},
        {"A", 65, 14},                  // 65 = 3 * 17 + 14
        {"AB", 2211, 1},                // 65 * 33 + 66 = 2211 = 130 * 17 + 1
        {"D", 68, 0},                   // 68 = 4 * 17
        {"Я", 4294967263u, 2},          // byte 0xDF is -33: 2^32 - 33; 2^32 = 1 (mod 17), so 1 - 33 = 2
        {"1Я", 1584, 3},                // 49 * 33 - 33 = 1584 = 93 * 17 + 3
        {"ё", 4294967224u, 14},         // byte 0xB8 is -72: 2^32 - 72 = 1 - 72 = 14 (mod 17)
        {"Rp1", 93043, 2},              // (82 * 33 + 112) * 33 + 49 = 2818 * 33 + 49 = 93043 = 5473 * 17 + 2
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_szName);
        EXPECT_EQ(NameHash(c.m_szName), c.m_nHash);
        EXPECT_EQ(NameBucket(c.m_szName), c.m_nBucket);
    }
}

// The expected value repeats the recurrence in 64 bits, reduced modulo 2^32 at every step, so it
// matches the 32-bit wrap.
TEST(NameText, NameHashWrapsAround) {
    // Ten 'z' (122): 33-fold growth passes 2^32 after the seventh letter.
    uint64_t expected = 0;
    for (int i = 0; i < 10; ++i) expected = (expected * 33 + 122) % 4294967296ull;
    EXPECT_EQ(NameHash("zzzzzzzzzz"), static_cast<uint32_t>(expected));
}

// The hash is taken over the name's Windows-1251 bytes, not its UTF-8 bytes.
TEST(NameText, NameHashUsesTheCodePageBytes) {
    // A character outside Windows-1251 hashes like '?', as the file would hold it.
    EXPECT_EQ(NameHash("a中"), NameHash("a?"));
    // A UTF-8 name hashes like the UTF-8 text converted from the given code-page bytes.
    EXPECT_EQ(NameHash("Пункт"), NameHash(Cp1251ToUtf8("\xCF\xF3\xED\xEA\xF2")));
    EXPECT_NE(NameHash("Пункт"), NameHash("пункт"));  // the hash is case-sensitive
}

// StableNameForm has several rules. A double quote or backtick becomes an apostrophe, and control
// characters become blanks. Blanks at the ends are trimmed, so a trailing CR or DEL disappears. A
// name left empty becomes "_".
TEST(NameText, StableFormIsOneNameForEveryRecord) {
    using namespace std::string_literals;
    // std::string holds the embedded NUL of the "s literal, which a char pointer would cut off.
    const struct {
        std::string m_strName;
        std::string m_strForm;
    } cases[] = {
        {"P'8", "P'8"}, {"P\"8", "P'8"}, {"A`B", "A'B"}, {"Q\n5", "Q 5"},
        {"Q\r\n5", "Q  5"}, {"Z\0k"s, "Z k"}, {"Пункт 7", "Пункт 7"}, {"#", "#"},
        {"D\r", "D"}, {" A ", "A"}, {"\tB", "B"}, {"E\x1b[1m", "E [1m"}, {"F\x7f", "F"},
        {" ", "_"}, {"\r\n", "_"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StableNameForm(c.m_strName), c.m_strForm) << c.m_strName;
        // A name is stable exactly when its form equals it, and every form must itself be stable.
        EXPECT_EQ(IsStableName(c.m_strName), c.m_strName == c.m_strForm) << c.m_strName;
        EXPECT_TRUE(IsStableName(StableNameForm(c.m_strName))) << c.m_strName;
    }
    // The empty name counts as stable.
    EXPECT_TRUE(IsStableName(""));
}

}  // namespace
