// Number and integer fields: the leading-prefix reading rule, and the shortest fixed-point text
// that reads back to the same double.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "core/angles/AngleText.h"

namespace {

// Compares the representations, so -0.0 and 0.0 differ, which == would not tell apart.
bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof(double)) == 0;
}

// After leading blanks, only the longest decimal prefix is read: a sign, digits with at most one
// point, and an exponent only if digits follow it, so "1e+" reads 1. A prefix with no digits gives
// 0. Overflow gives ±DBL_MAX, underflow gives 0, and subnormals are kept.
TEST(ReadNumberField, Table) {
    const struct {
        const char* m_szText;
        double m_dExpected;
    } cases[] = {
        {"3.5abc", 3.5},
        {"abc", 0},
        {"", 0},
        {"#", 0},
        {"1e5x", 100000},
        {"1e", 1},
        {"1e+", 1},
        {"1E-2", 0.01},
        {"2.5e3,7", 2500},
        {".5", 0.5},
        {"-.5", -0.5},
        {"+3", 3},
        {"5.", 5},
        {".", 0},
        {"-", 0},
        {"+.e5", 0},
        {"   \t42.25  ", 42.25},
        {"12,30", 12},
        {"1.2.3", 1.2},
        {"--1", 0},
        {"6378137.000", 6378137.0},
        {"0.1", 0.1},
        {"-123456.789", -123456.789},
        // No infinities, NaNs or hexadecimal forms: they are not decimal numbers.
        {"inf", 0},
        {"-infinity", 0},
        {"nan", 0},
        {"NAN(123)", 0},
        {"0x1A", 0},
        {"0x1p3", 0},
        // Beyond the range of a double: the largest finite value; below it: zero.
        {"1e400", DBL_MAX},
        {"-1e400", -DBL_MAX},
        {"1e99999999999999999999", DBL_MAX},
        {"1e-400", 0},
        {"0.0000000001e-399", 0},
        {"4.9406564584124654e-324", 4.9406564584124654e-324},
        {"1e-320", 1e-320},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_szText);
        EXPECT_EQ(ReadNumberField(c.m_szText), c.m_dExpected);
    }
}

// The sign of zero survives, including an underflow such as -1e-400, which reads as -0.
TEST(ReadNumberField, SignOfZeroIsKept) {
    EXPECT_TRUE(std::signbit(ReadNumberField("-0")));
    EXPECT_TRUE(std::signbit(ReadNumberField("-1e-400")));
    EXPECT_FALSE(std::signbit(ReadNumberField("0")));
}

// A comma ends the field, so "3,75" reads 3 whatever the locale is.
TEST(ReadNumberField, IgnoresTheLocale) {
    // A decimal comma is never taken: the field stops there whatever the locale is.
    EXPECT_EQ(ReadNumberField("3,75"), 3.0);
    EXPECT_EQ(ReadNumberField("3.75"), 3.75);
}

// Only a leading integer is read, so it stops at a point or an 'e'. Values beyond the int32 range
// clamp to its ends: 2147483648 reads as 2147483647.
TEST(ReadIntegerField, Table) {
    const struct {
        const char* m_szText;
        int32_t m_nExpected;
    } cases[] = {
        {"42", 42},
        {"  -17abc", -17},
        {"+8", 8},
        {"abc", 0},
        {"", 0},
        {"-", 0},
        {"3.9", 3},
        {"1e5", 1},
        {"\t 007", 7},
        {"2147483647", 2147483647},
        {"2147483648", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"-2147483649", -2147483647 - 1},
        {"99999999999999999999999", 2147483647},
        {"-99999999999999999999999", -2147483647 - 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadIntegerField(c.m_szText), c.m_nExpected) << c.m_szText;
    }
}

// The fixed-point text never has an exponent, so 1e21 is written out with 22 digits. -0 keeps its
// sign, and a value that is not finite gives "#".
TEST(FormatShortest, Table) {
    const struct {
        double m_dValue;
        const char* m_szText;
    } cases[] = {
        {0.0, "0"},
        {-0.0, "-0"},
        {1.0, "1"},
        {0.1, "0.1"},
        {-2.5, "-2.5"},
        {1e21, "1000000000000000000000"},
        {1e-7, "0.0000001"},
        {123456.789, "123456.789"},
        {1.0 / 3.0, "0.3333333333333333"},
        {NAN, "#"},
        {INFINITY, "#"},
        {-INFINITY, "#"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatShortest(c.m_dValue), c.m_szText) << c.m_dValue;
    }
}

// The text must have no exponent and must read back through ReadNumberField to the same bits.
void ExpectRoundTrip(double value) {
    const std::string text = FormatShortest(value);
    EXPECT_EQ(text.find_first_of("eE"), std::string::npos) << text;
    const double back = ReadNumberField(text);
    EXPECT_TRUE(SameBits(back, value)) << text << " read back as " << back;
}

// The values sit at precision edges, such as 0.1 + 0.2, values next to 1, subnormals and DBL_MAX.
// 9007199254740993.0 is not representable and rounds to 2^53.
TEST(FormatShortest, AwkwardValuesRoundTrip) {
    const double values[] = {
        0.0,
        -0.0,
        0.1,
        0.2 + 0.1,
        1.0 / 3.0,
        2.0 / 3.0,
        6.283185307179586,
        57.29577951308232,
        4.84813681109536e-06,
        5e-06,
        1e-10,
        9007199254740993.0,
        9007199254740992.0,
        123456789.12345679,
        6378137.0,
        DBL_MAX,
        -DBL_MAX,
        DBL_MIN,
        std::numeric_limits<double>::denorm_min(),
        -std::numeric_limits<double>::denorm_min(),
        std::nextafter(1.0, 2.0),
        std::nextafter(1.0, 0.0),
        std::nextafter(0.1, 1.0),
        1e23,
        8.41e21,
        5e-324,
        2.2250738585072011e-308,
        59.99999999999999,
        359.99999999999994,
    };
    for (double value : values) ExpectRoundTrip(value);
}

TEST(FormatShortest, RandomBitPatternsRoundTrip) {
    // The fixed seed makes each run check the same bit patterns.
    std::mt19937_64 random(0x5eed5eedULL);
    int checked = 0;
    // The loop runs until 100000 finite values are checked. NaN and infinity patterns are skipped,
    // because FormatShortest gives them "#", which cannot read back.
    while (checked < 100000) {
        const uint64_t bits = random();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value)) continue;
        ++checked;
        const std::string text = FormatShortest(value);
        const double back = ReadNumberField(text);
        // The loop stops at the first failure. Checked then stays below 100000, so the count check
        // fails as well.
        if (!SameBits(back, value) || text.find_first_of("eE") != std::string::npos) {
            ADD_FAILURE() << "bits " << std::hex << bits << ": " << text;
            break;
        }
    }
    EXPECT_EQ(checked, 100000);
}

}  // namespace
