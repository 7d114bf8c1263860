// The text of angle cells (rounded, carried, shown to the last bit) and the padding of point codes.

#include <gtest/gtest.h>

#include <cmath>

#include "core/angles/AngleConstants.h"
#include "grid/columns/CellText.h"

namespace {

// Adds the three parts as decimal degrees and turns them into radians. For example, 12°05'07.3" is
// 12 + 5/60 + 7.3/3600 ≈ 12.085361°. Every case passes non-negative parts and negates the result
// for a negative angle.
double Degrees(double degrees, double minutes, double seconds) {
    return (degrees + minutes / 60.0 + seconds / 3600.0) * angle::kRadPerDegree;
}

// Rounding to the decimals can carry upward. 59.96" at one decimal becomes 60.0, so the seconds
// show 00.0 and the minute carries: 59 + 1 = 60 minutes, which carries 10° up to 11°. A carry that
// reaches 360° is shown as 0°.
TEST(CellText, FormatAngleCell) {
    const struct {
        double m_dRadians;
        int m_nDecimals;
        const char* m_szText;
    } cases[] = {
        {0.0, 1, "0°00'00.0\""},
        {Degrees(12, 5, 7.3), 1, "12°05'07.3\""},
        {Degrees(12, 5, 7.25), 2, "12°05'07.25\""},
        {Degrees(359, 59, 59.4), 0, "359°59'59\""},
        {-Degrees(0, 30, 0), 1, "-0°30'00.0\""},
        {-Degrees(5, 0, 1.5), 1, "-5°00'01.5\""},
        {Degrees(10, 59, 59.999999), 1, "11°00'00.0\""},  // within 0.000005 of 60: carried
        {Degrees(10, 59, 59.96), 1, "11°00'00.0\""},      // rounds to 60 at one decimal: carried
        {Degrees(10, 59, 59.96), 2, "10°59'59.96\""},
        {-Degrees(10, 59, 59.96), 1, "-11°00'00.0\""},
        {Degrees(359, 59, 59.97), 1, "0°00'00.0\""},      // a full turn is the direction 0
        {Degrees(89, 59, 59.9999999), 2, "90°00'00.00\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatAngleCell(c.m_dRadians, c.m_nDecimals), c.m_szText) << c.m_szText;
    }
}

// With false as the third argument, the last part is decimal minutes. 7.3" is about 0.1217', shown
// as 05.1 at one decimal and 05.12 at two. 30" is exactly 0.5', which at no decimals is shown as
// 06.
TEST(CellText, FormatAngleCellInDegreesAndDecimalMinutes) {
    const struct {
        double m_dRadians;
        int m_nDecimals;
        const char* m_szText;
    } cases[] = {
        {0.0, 1, "0°00.0'"},
        {Degrees(12, 5, 7.3), 1, "12°05.1'"},
        {Degrees(12, 5, 7.3), 2, "12°05.12'"},
        {Degrees(12, 5, 30), 0, "12°06'"},
        {-Degrees(0, 30, 0), 1, "-0°30.0'"},
        {Degrees(10, 59, 57.1), 1, "11°00.0'"},  // 59.95' rounds to 60: carried into a degree
        {Degrees(10, 59, 56.9), 1, "10°59.9'"},
        {Degrees(179, 59, 59.9), 2, "180°00.00'"},
        {Degrees(359, 59, 59.9), 2, "0°00.00'"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatAngleCell(c.m_dRadians, c.m_nDecimals, false), c.m_szText) << c.m_szText;
    }
}

// m_dExactLast is the exact last part measured from the printed value. 59.96" past 10°59' is
// printed as 11°00'00.0", so it is 59.96 − 60 = −0.04". 57.6" is 0.96', and 59.96' against 11°
// gives −0.04'. Without a carry, the unrounded 15.27 is kept even though it prints as 15.3.
TEST(CellText, ShownAngleKeepsTheExactRestOfItsLastComponent) {
    const CShownAngle carried = ShowAngle(Degrees(10, 59, 59.96), 1, true);
    EXPECT_EQ(carried.m_Printed.m_nDegrees, 11);
    EXPECT_EQ(carried.m_Printed.m_nMinutes, 0);
    EXPECT_NEAR(carried.m_dExactLast, -0.04, 1e-9);  // 11°00' less 0.04"
    const CShownAngle minutes = ShowAngle(Degrees(10, 59, 57.6), 1, false);
    EXPECT_EQ(minutes.m_Printed.m_nDegrees, 11);
    EXPECT_NEAR(minutes.m_dExactLast, -0.04, 1e-9);  // 11° less 0.04'
    const CShownAngle plain = ShowAngle(Degrees(10, 30, 15.27), 1, true);
    EXPECT_FALSE(plain.m_Printed.m_bCarried);
    EXPECT_NEAR(plain.m_dExactLast, 15.27, 1e-9);
}

// An angle of ±1e300 radians gets a degree count of exactly 10^15 in both SplitAngle and the
// formatted text.
TEST(CellText, HugeAnglesAreShownWithoutOverflow) {
    EXPECT_EQ(SplitAngle(1e300).m_nDegrees, 1000000000000000);
    EXPECT_EQ(FormatAngleCell(-1e300, 0), "-1000000000000000°00'00\"");
}

// Leading zeros are added until the code has m_nLength characters. Codes already that long or
// longer, an empty code, and a length of 0 are all left unchanged.
TEST(CellText, PadCode) {
    const struct {
        const char* m_szCode;
        int m_nLength;
        const char* m_szText;
    } cases[] = {
        {"7", 4, "0007"}, {"0101", 4, "0101"}, {"123", 2, "123"}, {"", 4, ""},
        {"Ж1", 4, "00Ж1"},  // counted in characters
        {"12", 0, "12"},
    };
    for (const auto& c : cases) EXPECT_EQ(PadCode(c.m_szCode, c.m_nLength), c.m_szText) << c.m_szCode;
}

}  // namespace
