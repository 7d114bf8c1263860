// Reading typed numbers, the text of angle cells and the padding of point codes.

#include <gtest/gtest.h>

#include <cmath>

#include "core/angles/AngleConstants.h"
#include "grid/columns/CellText.h"

namespace {

TEST(CellText, ReadNumberInput) {
    const struct {
        const char* m_szText;
        ENumberInput m_eResult;
        double m_dValue;
    } cases[] = {
        {"", ENumberInput::Empty, 0.0},
        {"  \t", ENumberInput::Empty, 0.0},
        {"12.5", ENumberInput::Number, 12.5},
        {" -3.25e2 ", ENumberInput::Number, -325.0},
        {"3.5abc", ENumberInput::Number, 3.5},
        {"abc", ENumberInput::Number, 0.0},
        {"nan", ENumberInput::NotFinite, 0.0},
        {"-NaN", ENumberInput::NotFinite, 0.0},
        {"inf", ENumberInput::NotFinite, 0.0},
        {"+Infinity", ENumberInput::NotFinite, 0.0},
        {"1e999", ENumberInput::NotFinite, 0.0},
        {"-1e999", ENumberInput::NotFinite, 0.0},
        {"1e-999", ENumberInput::Number, 0.0},
    };
    for (const auto& c : cases) {
        double value = -1.0;
        EXPECT_EQ(ReadNumberInput(c.m_szText, value), c.m_eResult) << c.m_szText;
        EXPECT_EQ(value, c.m_dValue) << c.m_szText;
    }
}

double Degrees(double degrees, double minutes, double seconds) {
    return (degrees + minutes / 60.0 + seconds / 3600.0) * angle::kRadPerDegree;
}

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
        {Degrees(10, 59, 59.99999), 1, "10°59'60.0\""},   // farther: printed as rounded
        {Degrees(89, 59, 59.9999999), 2, "90°00'00.00\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatAngleCell(c.m_dRadians, c.m_nDecimals), c.m_szText) << c.m_szText;
    }
}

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
        {Degrees(359, 59, 59.9), 2, "360°00.00'"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatAngleCell(c.m_dRadians, c.m_nDecimals, false), c.m_szText) << c.m_szText;
    }
}

TEST(CellText, ParseAngleInputReadsTheCellTextBack) {
    const struct {
        const char* m_szText;
        double m_dRadians;
    } cases[] = {
        {"12°05'07.3\"", Degrees(12, 5, 7.3)},
        {"12,5,7.3", Degrees(12, 5, 7.3)},
        {"12 5 7.3", Degrees(12, 5, 7.3)},
        {"-0°30'00.0\"", -Degrees(0, 30, 0)},
        {"12.5", Degrees(12.5, 0, 0)},
        {"45", Degrees(45, 0, 0)},
    };
    for (const auto& c : cases) {
        double radians = 0.0;
        ASSERT_TRUE(ParseAngleInput(c.m_szText, radians)) << c.m_szText;
        EXPECT_NEAR(radians, c.m_dRadians, 1e-15) << c.m_szText;
    }
    double radians = 0.0;
    EXPECT_FALSE(ParseAngleInput("12,inf,0", radians));
}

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
