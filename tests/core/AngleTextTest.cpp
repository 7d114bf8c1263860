// The comma form of angles (ParseAngle, FormatAngleText), the compact form and the statement
// formats built from the rounding settings.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include "AngleTestUtil.h"
#include "core/angles/AngleText.h"
#include "core/text/Format.h"

namespace {

// One input text and the degrees, minutes and seconds it must read as; tolerance 0 demands exact
// seconds.
struct CParseCase {
    const char* m_szText;
    CExpectedDms m_Expected;
};

// A leading minus takes the whole angle from a turn, so -10,20,30 gives 360 - 10°20'30" =
// 349°39'30". The sign counts even on -0, and a bare -0 ends one turn up at 360. A fraction in the
// last field present moves down one field (12,30.5 gives 30 seconds) unless a later field replaces
// it, while a fraction of degrees is dropped. Fields beyond three are ignored, trailing junk after
// a number is ignored, and minutes clamp to 0..65535.
TEST(ParseAngle, Table) {
    const CParseCase cases[] = {
        {"", {0, 0, 0, 0}},
        {"#", {0, 0, 0, 0}},
        {"125,30,15.5", {125, 30, 15.5, 0}},
        {"-10", {350, 0, 0, 0}},
        {"-10,20,30", {349, 39, 30, 0}},
        {"-0,20,30", {359, 39, 30, 0}},
        {"-0", {360, 0, 0, 0}},
        {"-0,0,0", {360, 0, 0, 0}},
        {"-0,20", {359, 40, 0, 0}},
        {"12,", {12, 0, 0, 0}},
        {"12,30,", {12, 30, 0, 0}},
        {"12.75", {12, 0, 0, 0}},
        {"12,30.5", {12, 30, 30, 0}},
        {"12,30.5,10", {12, 30, 10, 0}},
        {"10,75,80", {10, 75, 80, 0}},
        {"1,2,3,4,5", {1, 2, 3, 0}},
        {"0,0,0.000004", {0, 0, 0, 0}},
        {" 7 , 8 , 9", {7, 8, 9, 0}},
        {"12abc,30x,15y", {12, 30, 15, 0}},
        {"abc", {0, 0, 0, 0}},
        {",", {0, 0, 0, 0}},
        {",,", {0, 0, 0, 0}},
        {"-730", {-10, 0, 0, 0}},  // one turn only
        {"370", {370, 0, 0, 0}},
        // Not numbers for a field: no infinity, NaN or hexadecimal sneaks in.
        {"inf,nan,0x10", {0, 0, 0, 0}},
        // A negative minutes piece cannot wrap round the 16-bit field.
        {"10,-20", {10, 0, 0, 0}},
        {"10,99999", {10, 65535, 0, 0}},
    };
    // SCOPED_TRACE names the failing input text, since the table has no case names.
    for (const CParseCase& c : cases) {
        SCOPED_TRACE(c.m_szText);
        ExpectDms(ParseAngle(c.m_szText), c.m_Expected);
    }
}

// Members set through SetDms and the compact text they must print as.
struct CCompactCase {
    int32_t m_nDegrees;
    uint16_t m_nMinutes;
    double m_dSeconds;
    const char* m_szText;
};

// Minutes print with two digits and seconds with two decimals. Seconds that round to 60.00 carry
// upward: 12°05'59.996 becomes 12°06'00.00, and a carry that reaches 360° wraps to 0.
TEST(FormatAngleDms, Table) {
    const CCompactCase cases[] = {
        {12, 5, 7.3, "12°05'07.30\""},
        {0, 0, 4.25, "0°00'04.25\""},
        {59, 0, 13.11, "59°00'13.11\""},
        {0, 30, 0, "0°30'00.00\""},
        {12, 5, 59.996, "12°06'00.00\""},  // seconds that would print as 60.00 carry
        {10, 59, 59.999, "11°00'00.00\""},
        {359, 59, 59.996, "0°00'00.00\""},  // a full turn is the direction 0
        {1, 1, 12.346, "1°01'12.35\""},
    };
    for (const CCompactCase& c : cases) {
        CAngleValue angle;
        angle.SetDms(c.m_nDegrees, c.m_nMinutes, c.m_dSeconds);
        EXPECT_EQ(FormatAngleDms(angle), c.m_szText);
    }
}

// FormatNumberSpec(n) gives the printf spec "%.nlf", which Format then applies to its arguments.
TEST(FormatSpecs, NumberSpec) {
    EXPECT_EQ(FormatNumberSpec(3), "%.3lf");
    EXPECT_EQ(FormatNumberSpec(0), "%.0lf");
    EXPECT_EQ(Format(FormatNumberSpec(2), 3.14159), "3.14");
}

// Each field width is 3 plus the number of decimals (3, 4, 5 here). The five specs are the last
// field left-justified, the last field right-justified, minutes with the last field, whole degrees
// with decimal minutes, and whole degrees, minutes and seconds.
TEST(FormatSpecs, AngleSpecs) {
    const struct {
        int m_nDecimals;
        CAngleFormatSpec m_Expected;
    } cases[] = {
        {0, {"%-3.0lf", "%3.0lf", "%2d %3.0lf", "%3dd %3.0lf'", "%3dd %2d' %3.0lf\""}},
        {1, {"%-4.1lf", "%4.1lf", "%2d %4.1lf", "%3dd %4.1lf'", "%3dd %2d' %4.1lf\""}},
        {2, {"%-5.2lf", "%5.2lf", "%2d %5.2lf", "%3dd %5.2lf'", "%3dd %2d' %5.2lf\""}},
    };
    // Every member is compared one by one, so a failure names the spec that differs.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_nDecimals);
        const CAngleFormatSpec entry = FormatAngleSpec(c.m_nDecimals);
        EXPECT_EQ(entry.m_strLastLeft, c.m_Expected.m_strLastLeft);
        EXPECT_EQ(entry.m_strLast, c.m_Expected.m_strLast);
        EXPECT_EQ(entry.m_strMinutesAndLast, c.m_Expected.m_strMinutesAndLast);
        EXPECT_EQ(entry.m_strWholeDM, c.m_Expected.m_strWholeDM);
        EXPECT_EQ(entry.m_strWholeDMS, c.m_Expected.m_strWholeDMS);
    }
}

// The specs round only through printf: 9.96 prints as 10.0 and fills the width, with no carry into
// a higher field.
TEST(FormatSpecs, BuiltAngleFormatsPrint) {
    const CAngleFormatSpec entry = FormatAngleSpec(1);
    EXPECT_EQ(Format(entry.m_strWholeDMS, 5, 7, 3.25), "  5d  7'  3.2\"");
    EXPECT_EQ(Format(entry.m_strWholeDM, 123, 7 + 15 / 60.0), "123d  7.2'");
    EXPECT_EQ(Format(entry.m_strLastLeft + "|", 9.96), "10.0|");
}

// memcmp rather than EXPECT_EQ on the seconds, so -0.0 and 0.0 count as different and the
// read-back must match bit for bit.
void ExpectSameMembers(const CAngleValue& actual, const CAngleValue& expected) {
    EXPECT_EQ(actual.m_nDegrees, expected.m_nDegrees);
    EXPECT_EQ(actual.m_nMinutes, expected.m_nMinutes);
    EXPECT_EQ(std::memcmp(&actual.m_dSeconds, &expected.m_dSeconds, sizeof(double)), 0)
        << actual.m_dSeconds << " vs " << expected.m_dSeconds;
}

// The text is the shortest that reads back to the same bits and never uses an exponent, so 1e-05
// seconds prints as 0.00001. Unnormalised members such as 10,75,80 print as they stand.
TEST(FormatAngleText, Table) {
    const struct {
        int32_t m_nDegrees;
        uint16_t m_nMinutes;
        double m_dSeconds;
        const char* m_szText;
    } cases[] = {
        {125, 30, 15.5, "125,30,15.5"},
        {0, 0, 0, "0,0,0"},
        {359, 59, 59.999999, "359,59,59.999999"},
        {10, 75, 80, "10,75,80"},
        {0, 0, 0.1, "0,0,0.1"},
        {1, 2, 1e-05, "1,2,0.00001"},
    };
    for (const auto& c : cases) {
        CAngleValue angle;
        angle.SetDms(c.m_nDegrees, c.m_nMinutes, c.m_dSeconds);
        EXPECT_EQ(FormatAngleText(angle), c.m_szText);
        ExpectSameMembers(ParseAngle(FormatAngleText(angle)), angle);
    }
}

// The fixed seed makes failures reproducible. Seconds reach 120, so oversized values are also
// tried.
TEST(FormatAngleText, RandomNormalisedAnglesRoundTrip) {
    std::mt19937_64 random(20240601);
    std::uniform_int_distribution<int32_t> degrees(0, 359);
    std::uniform_int_distribution<int> minutes(0, 65535);
    std::uniform_real_distribution<double> seconds(0.0, 120.0);
    for (int i = 0; i < 20000; ++i) {
        CAngleValue angle;
        // Every third angle gets minutes anywhere in the 16-bit range; the others stay below 60.
        const int minute = i % 3 == 0 ? minutes(random) : minutes(random) % 60;
        angle.SetDms(degrees(random), static_cast<uint16_t>(minute),
                     i % 5 == 0 ? seconds(random) * 1e-3 : seconds(random));
        // Every fifth angle scales its seconds by 1e-3, giving values below 0.12, which tests the
        // plain-decimal output of small fractions.
        const std::string text = FormatAngleText(angle);
        SCOPED_TRACE(text);
        // An exponent would be misread, since the parser is shown above to stop a field at its
        // first non-numeric character.
        EXPECT_EQ(text.find('e'), std::string::npos);
        ExpectSameMembers(ParseAngle(text), angle);
    }
}

// Members set directly bypass SetDms, so the text shows them unnormalised, and reading it back
// gives what normalising would. With 10,0,-30 the angle is 9°59'30", and the negative seconds add
// one turn, giving 369°59'30". Non-finite seconds print as #, which reads as zero.
TEST(FormatAngleText, UnnormalisedMembersReadBackAsTheirNormalisedCopy) {
    const struct {
        int32_t m_nDegrees;
        uint16_t m_nMinutes;
        double m_dSeconds;
        const char* m_szText;
        CExpectedDms m_Expected;
    } cases[] = {
        {-10, 0, 0, "-10,0,0", {350, 0, 0, 0}},
        {-10, 20, 30, "-10,20,30", {349, 39, 30, 0}},
        {0, 20, -30, "0,20,-30", {359, 39, 30, 0}},
        {10, 0, -30, "10,0,-30", {369, 59, 30, 0}},
        {30, 0, 3.6e-07, "30,0,0.00000036", {30, 0, 0, 0}},
        {5, 0, NAN, "5,0,#", {5, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        CAngleValue angle;
        angle.m_nDegrees = c.m_nDegrees;
        angle.m_nMinutes = c.m_nMinutes;
        angle.m_dSeconds = c.m_dSeconds;
        const std::string text = FormatAngleText(angle);
        EXPECT_EQ(text, c.m_szText);
        const CAngleValue parsed = ParseAngle(text);
        ExpectDms(parsed, c.m_Expected);
        // The copy constructor normalises, so this copy is the normalised angle; it is skipped for
        // NaN, whose copy cannot match bitwise.
        if (std::isfinite(c.m_dSeconds)) {
            const CAngleValue copy(angle);
            ExpectSameMembers(parsed, copy);
        }
    }
}

// A vertical angle reduces a distance by its whole degrees and minutes. Read as an ordinary
// angle, -2,30,15 would become 357 deg 29' 45" and lose a minute on the way back (-2 deg 31');
// it keeps its sign and its degrees and minutes instead.
TEST(ParseVerticalAngle, Table) {
    // The sign sits on the degrees, or on the minutes when the degrees are zero (-0,30 gives
    // {0,-30}). Seconds and fractions are dropped, a negative minutes field keeps its size without
    // its sign, and degrees clamp at -2147483647 rather than INT32_MIN.
    const struct {
        const char* m_szText;
        CVerticalAngle m_Expected;
    } cases[] = {
        {"", {0, 0}},
        {"#", {0, 0}},
        {"2,30,45", {2, 30}},
        {"-2,30", {-2, 30}},
        {"-2,30,15", {-2, 30}},
        {"-2,30.9", {-2, 30}},
        {"-0,30,15", {0, -30}},
        {"-0,30", {0, -30}},
        {"-0,0,15", {0, 0}},
        {"-2.75", {-2, 0}},
        {"-12,", {-12, 0}},
        {"357,30", {357, 30}},
        {"370,75", {370, 75}},
        {"2,-30", {2, 30}},
        {"-1000", {-1000, 0}},
        {"-99999999999", {-2147483647, 0}},
        {"abc", {0, 0}},
    };
    // CVerticalAngle needs operator== and a printer for EXPECT_EQ; the trace names the input text.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_szText);
        EXPECT_EQ(ParseVerticalAngle(c.m_szText), c.m_Expected);
    }
}

// A minus is written once, in front, whichever member carries it: {-2,-30} prints -2,30. A
// negative minute with non-zero degrees is not counted negative, so {2,-30} prints and reads back
// as 2,30. INT32_MIN prints in full but reads back clamped, still negative.
TEST(FormatVerticalAngle, TheSignGoesInFrontAndReadsBack) {
    const struct {
        CVerticalAngle m_Angle;
        const char* m_szText;
        CVerticalAngle m_ReadBack;
    } cases[] = {
        {{2, 30}, "2,30", {2, 30}},
        {{-2, 30}, "-2,30", {-2, 30}},
        {{0, -30}, "-0,30", {0, -30}},
        {{0, 0}, "0,0", {0, 0}},
        {{357, 30}, "357,30", {357, 30}},
        {{-2, -30}, "-2,30", {-2, 30}},
        {{2, -30}, "2,30", {2, 30}},
        {{INT32_MIN, 0}, "-2147483648,0", {-2147483647, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_szText);
        EXPECT_EQ(FormatVerticalAngle(c.m_Angle), c.m_szText);
        const CVerticalAngle back = ParseVerticalAngle(c.m_szText);
        EXPECT_EQ(back, c.m_ReadBack);
        EXPECT_EQ(back.IsNegative(), c.m_Angle.IsNegative());
    }
}

// The sign covers the whole angle, so {-2,30} is -2.5°, not -1.5°.
TEST(VerticalAngle, TheSignSitsOnTheMinutesOnlyWithoutDegrees) {
    EXPECT_TRUE((CVerticalAngle{-2, 30}).IsNegative());
    EXPECT_TRUE((CVerticalAngle{0, -30}).IsNegative());
    EXPECT_FALSE((CVerticalAngle{0, 30}).IsNegative());
    EXPECT_FALSE((CVerticalAngle{0, 0}).IsNegative());
    EXPECT_DOUBLE_EQ((CVerticalAngle{-2, 30}).ToRadians(), -2.5 * 3.141592653589793 / 180.0);
    EXPECT_DOUBLE_EQ((CVerticalAngle{0, -30}).ToRadians(), -0.5 * 3.141592653589793 / 180.0);
    EXPECT_DOUBLE_EQ((CVerticalAngle{2, 30}).ToRadians(), 2.5 * 3.141592653589793 / 180.0);
}

}  // namespace
