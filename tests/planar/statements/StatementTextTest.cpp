/*
 * Tests the text helpers of the statements one at a time. StatementRule builds box rules of a
 * given width, and PrintsSeconds picks minutes or seconds from the angle-format setting.
 * FormatStatementAngle writes an angle through a printf-style format into a 12-character field,
 * carrying a last component that would print as 60 into the one above. CorrectionValue converts a
 * correction in radians to seconds or minutes with its sign kept.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/text/Format.h"
#include "model/settings/ObjectSettings.h"
#include "planar/StatementTestSupport.h"
#include "planar/statements/StatementText.h"

using namespace statement_test;

namespace {

TEST(StatementText, RulesHaveTheirWidth) {
    for (int width : {70, 82, 83, 107}) {
        const std::string rule = StatementRule(width);
        // The rule is plain ASCII, so its byte size is also its width in characters.
        ASSERT_EQ(rule.size(), static_cast<size_t>(width));
        EXPECT_EQ(rule.front(), '+');
        EXPECT_EQ(rule.back(), '+');
        // The first non-dash after position 0 is the closing "+", so every character between the
        // ends is a dash.
        EXPECT_EQ(rule.find_first_not_of('-', 1), static_cast<size_t>(width - 1)) << rule;
    }
}

TEST(StatementText, AngleModeFollowsTheFormatSetting) {
    CObjectSettings settings;
    settings.m_nAngleFormat = 0;
    EXPECT_FALSE(PrintsSeconds(settings));
    settings.m_nAngleFormat = 1;
    EXPECT_TRUE(PrintsSeconds(settings));
}

struct CAngleTextCase {
    const char* m_pszWhat;
    bool m_bSeconds;
    const char* m_pszFormat;
    int m_nDecimals;  // of the format's last component
    double m_dRadians;
    const char* m_pszText;
};

void PrintTo(const CAngleTextCase& c, std::ostream* os) { *os << c.m_pszWhat; }

class StatementAngleText : public ::testing::TestWithParam<CAngleTextCase> {};

TEST_P(StatementAngleText, PrintsDegreesWithMinutesOrSeconds) {
    const CAngleTextCase& c = GetParam();
    const std::string text = FormatStatementAngle(c.m_pszFormat, c.m_bSeconds, c.m_nDecimals, c.m_dRadians);
    EXPECT_EQ(text, c.m_pszText);
    // Every case fills exactly the 12 characters of an angle column, whatever the mode or
    // decimals.
    EXPECT_EQ(Utf8Length(text), 12u);
}

// Worked carries: 59.96" with one decimal would print 60.0, so 314°59' becomes 315°00'. With two
// decimals it stays 59.96. 10°59'57.1" is 59.95', which rounds up to 11°00'. 359°59'59.97" carries
// up to a full turn, printed as 0.
const CAngleTextCase kAngleTexts[] = {
    {"dms 45 30 36", true, "%3ld %2ld %5.1lf", 1, Radians(45, 30, 36), " 45 30  36.0"},
    {"dm 45 30 36", false, "%3ld %5.1lf   ", 1, Radians(45, 30, 36), " 45  30.6   "},
    {"dm two decimals", false, "%3ld %5.2lf   ", 2, Radians(45, 30, 36), " 45 30.60   "},
    {"dms no decimals", true, "%3ld %2ld %5.0lf", 0, Radians(359, 59, 50), "359 59    50"},
    // Taken through SetRadians: a negative angle is reduced into one turn.
    {"negative reduced", true, "%3ld %2ld %5.1lf", 1, -Radians(0, 0, 2), "359 59  58.0"},
    {"zero", false, "%3ld %5.1lf   ", 1, 0.0, "  0   0.0   "},
    // A last component that would print as 60 carries into the one above.
    {"dms carried", true, "%3ld %2ld %5.1lf", 1, Radians(314, 59, 59.96), "315  0   0.0"},
    {"dms carried axis", true, "%3ld %2ld %5.1lf", 1, Radians(179, 59, 59.97), "180  0   0.0"},
    {"dms two decimals not carried", true, "%3ld %2ld %5.2lf", 2, Radians(314, 59, 59.96), "314 59 59.96"},
    {"dm carried", false, "%3ld %5.1lf   ", 1, Radians(10, 59, 57.1), " 11   0.0   "},
    {"full turn is zero", true, "%3ld %2ld %5.1lf", 1, Radians(359, 59, 59.97), "  0  0   0.0"},
};

INSTANTIATE_TEST_SUITE_P(Cases, StatementAngleText, ::testing::ValuesIn(kAngleTexts));

struct CCorrectionCase {
    double m_dRadians;
    double m_dSeconds;  // printed in seconds
    double m_dMinutes;  // printed in minutes
};

// There is no reduction into a turn: 1°00'30" is 3630", or 60.5', and -2°03'04" is -7384".
TEST(StatementText, CorrectionKeepsTheSignAndCountsInOneUnit) {
    const CCorrectionCase cases[] = {
        {-12.4 * kRadPerSecond, -12.4, -12.4 / 60.0},
        {15.0 * kRadPerSecond, 15.0, 0.25},
        {Radians(1, 0, 30), 3630.0, 60.5},
        {-Radians(2, 3, 4), -7384.0, -123.0 - 4.0 / 60.0},
        {0.0, 0.0, 0.0},
    };
    for (const CCorrectionCase& c : cases) {
        EXPECT_NEAR(CorrectionValue(c.m_dRadians, true), c.m_dSeconds, 1e-6) << c.m_dRadians;
        EXPECT_NEAR(CorrectionValue(c.m_dRadians, false), c.m_dMinutes, 1e-8) << c.m_dRadians;
    }
    // -12.4" is -0.2067', which prints as -0.2 with one decimal, the value the minute-mode headers
    // announce.
    EXPECT_EQ(Format("%10.1lf", CorrectionValue(-12.4 * kRadPerSecond, true)), "     -12.4");
    EXPECT_EQ(Format("%10.1lf", CorrectionValue(-12.4 * kRadPerSecond, false)), "      -0.2");
}

}  // namespace
