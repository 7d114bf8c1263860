// The components of an angle as printed at a precision: a last component that would print as 60
// is carried into the one above.

#include <gtest/gtest.h>

#include <string>

#include "core/angles/PrintedAngle.h"
#include "core/text/Format.h"

namespace {

TEST(PrintedAngle, PrintsAsSixtyAsPrintfRoundsIt) {
    EXPECT_TRUE(PrintsAsSixty(59.96, 1));
    EXPECT_TRUE(PrintsAsSixty(59.95, 1));  // 59.95 is stored a little above: printf gives 60.0
    EXPECT_FALSE(PrintsAsSixty(59.94, 1));
    EXPECT_FALSE(PrintsAsSixty(59.96, 2));
    EXPECT_TRUE(PrintsAsSixty(59.5, 0));   // a tie: printf rounds to the even 60
    EXPECT_FALSE(PrintsAsSixty(60.0, 1));  // not below 60: printed as it is
}

TEST(PrintedAngle, CarriesWhatWouldPrintAsSixty) {
    const struct {
        int64_t m_nDegrees;
        int64_t m_nMinutes;
        double m_dSeconds;
        int m_nDecimals;
        const char* m_szText;  // "%d %d %.*f"
    } cases[] = {
        {10, 59, 59.96, 1, "11 0 0.0"},
        {10, 59, 59.94, 1, "10 59 59.9"},
        {314, 59, 59.96, 1, "315 0 0.0"},
        {10, 20, 59.996, 2, "10 21 0.00"},
        {10, 20, 59.6, 0, "10 21 0"},
        {359, 59, 59.96, 1, "0 0 0.0"},  // a full turn is the direction 0
        {10, 75, 80.0, 1, "10 75 80.0"},  // stored as given: printed as given
    };
    for (const auto& c : cases) {
        const CPrintedAngle printed = PrintedDms(c.m_nDegrees, c.m_nMinutes, c.m_dSeconds, c.m_nDecimals);
        EXPECT_EQ(Format("%d %d %.*f", printed.m_nDegrees, printed.m_nMinutes, c.m_nDecimals, printed.m_dLast),
                  c.m_szText)
            << c.m_szText;
    }
}

TEST(PrintedAngle, DecimalMinutesCarryIntoTheDegrees) {
    EXPECT_EQ(Format("%d %.1f", PrintedDm(179, 59.97, 1).m_nDegrees, PrintedDm(179, 59.97, 1).m_dLast), "180 0.0");
    EXPECT_EQ(PrintedDm(359, 59.999, 2).m_nDegrees, 0);
    const CPrintedAngle kept = PrintedDm(12, 30.04, 1);
    EXPECT_FALSE(kept.m_bCarried);
    EXPECT_EQ(kept.m_dLast, 30.04);

    CAngleValue angle;
    angle.SetDms(179, 59, 59.97);
    const CPrintedAngle seconds = PrintedAngle(angle, 1, true);
    EXPECT_EQ(Format("%d %d %.1f", seconds.m_nDegrees, seconds.m_nMinutes, seconds.m_dLast), "180 0 0.0");
    EXPECT_TRUE(PrintedAngle(angle, 1, false).m_bCarried);  // 59.9995' prints as 60.0'
}

}  // namespace
