// CAngleValue: normalisation, radians in and out, directions, reverse, quadrant names.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "AngleTestUtil.h"
#include "core/angles/AngleConstants.h"
#include "core/angles/AngleValue.h"

using namespace angle;

namespace {

// Named inputs for SetDms with the normalised members they must yield.
struct CDmsCase {
    const char* m_szName;
    int32_t m_nDegrees;
    uint16_t m_nMinutes;
    double m_dSeconds;
    CExpectedDms m_Expected;
};

// Worked case: -10,75,0 is 10°75', which is 11°15', so it becomes 360 - 11°15' = 348°45'. Likewise
// 10°0'80" is 10°1'20", which leaves 349°58'40"; the subtraction there makes the seconds inexact,
// hence the 1e-12 tolerance.
const CDmsCase kSetDmsCases[] = {
    {"plain", 125, 30, 15.5, {125, 30, 15.5, 0}},
    {"negative degrees", -10, 20, 30, {349, 39, 30, 0}},
    {"negative whole degrees", -10, 0, 0, {350, 0, 0, 0}},
    {"negative seconds, zero degrees", 0, 0, -30, {359, 59, 30, 0}},
    {"negative seconds with minutes", 0, 20, -30, {359, 39, 30, 0}},
    {"only one turn added", -730, 0, 0, {-10, 0, 0, 0}},
    {"360 and more kept", 370, 0, 0, {370, 0, 0, 0}},
    {"oversized minutes and seconds kept", 10, 75, 80, {10, 75, 80, 0}},
    {"tiny seconds zeroed", 10, 0, 0.000004, {10, 0, 0, 0}},
    {"seconds at tolerance kept", 10, 0, 5e-06, {10, 0, 5e-06, 0}},
    {"negative with nearly zero seconds", -5, 10, 1e-07, {354, 50, 0, 0}},
    // Minutes or seconds of 60 and more under a negative sign are borrowed from the unit
    // above rather than left as negative complements.
    {"negative with oversized minutes", -10, 75, 0, {348, 45, 0, 0}},
    {"negative with oversized seconds", -10, 0, 80, {349, 58, 40, 1e-12}},
};

// A default-constructed value holds no members apart from zero and converts to exactly 0 radians.
TEST(AngleValue, DefaultIsZero) {
    CAngleValue angle;
    ExpectDms(angle, {0, 0, 0, 0});
    EXPECT_EQ(angle.ToRadians(), 0.0);
}

// SetDms returns true for every case here, including oversized and negative inputs.
TEST(AngleValue, SetDmsNormalises) {
    for (const CDmsCase& c : kSetDmsCases) {
        SCOPED_TRACE(c.m_szName);
        CAngleValue angle;
        EXPECT_TRUE(angle.SetDms(c.m_nDegrees, c.m_nMinutes, c.m_dSeconds));
        ExpectDms(angle, c.m_Expected);
    }
}

// A normalised negative input must equal minus its magnitude plus whole turns. For -730 the stored
// -10 plus the magnitude 730 gives 720, two turns; for -10,20,30 it gives 349.658° + 10.342° =
// 360°.
TEST(AngleValue, NegativeNormalisationKeepsTheAngle) {
    // The positive equivalent differs from the negative angle by whole turns.
    for (const CDmsCase& c : kSetDmsCases) {
        // Angles that are already positive are not reflected, so they are skipped.
        if (c.m_nDegrees >= 0 && c.m_dSeconds >= 0) continue;
        SCOPED_TRACE(c.m_szName);
        CAngleValue angle;
        angle.SetDms(c.m_nDegrees, c.m_nMinutes, c.m_dSeconds);
        // Minutes are unsigned, so only the degrees and seconds need their sign removed.
        const double magnitude =
            std::abs(c.m_nDegrees) + c.m_nMinutes / 60.0 + std::abs(c.m_dSeconds) / 3600.0;
        const double stored = angle.m_nDegrees + angle.m_nMinutes / 60.0 + angle.m_dSeconds / 3600.0;
        // Stored value plus magnitude divided by 360 must be a whole number within 1e-9.
        const double turns = (stored + magnitude) / 360.0;
        EXPECT_NEAR(turns, std::round(turns), 1e-9);
    }
}

// The raw members stand for -(10°20'30").
TEST(AngleValue, CopyAndAssignmentNormalise) {
    CAngleValue raw;
    raw.m_nDegrees = -10;
    raw.m_nMinutes = 20;
    raw.m_dSeconds = 30;
    // Copy construction and assignment normalise the new object but leave the source untouched.
    CAngleValue copy(raw);
    ExpectDms(copy, {349, 39, 30, 0});
    CAngleValue assigned;
    assigned = raw;
    ExpectDms(assigned, {349, 39, 30, 0});
    // The source is left as it was.
    ExpectDms(raw, {-10, 20, 30, 0});
}

TEST(AngleValue, ForcedNegativeZeroEndsOneTurnUp) {
    CAngleValue angle;
    // Normalize(true) treats zero degrees as negative, so plain zero becomes 360° and 0°20'30"
    // becomes 359°39'30", as the parser does for -0.
    angle.Normalize(true);
    ExpectDms(angle, {360, 0, 0, 0});
    angle = CAngleValue();
    angle.m_nMinutes = 20;
    angle.m_dSeconds = 30;
    angle.Normalize(true);
    ExpectDms(angle, {359, 39, 30, 0});
}

// The expected members after setting an angle from radians.
struct CRadiansCase {
    const char* m_szName;
    double m_dRadians;
    bool m_bRaw;  // SetRadiansRaw instead of SetRadians
    CExpectedDms m_Expected;
};

// SetRadians reduces to one turn: -π/2 gives 270° and 2π gives 0. SetRadiansRaw ignores the sign
// and keeps whole turns (3π gives 540°). A shortfall of 1e-10° is 3.6e-7 seconds, so the raw
// setter carries to 30° and keeps that size as the seconds. A shortfall of 1e-8° is 3.6e-5
// seconds, which stays as 29°59'59.999964".
TEST(AngleValue, FromRadians) {
    const CRadiansCase cases[] = {
        {"-pi/2", -kQuarterTurn, false, {270, 0, 0, 0}},
        {"2 pi is not reduced, 360 becomes 0", kFullTurn, false, {0, 0, 0, 0}},
        {"5 pi", 5 * kHalfTurn, false, {180, 0, 0, 0}},
        {"zero", 0.0, false, {0, 0, 0, 0}},
        {"-3 pi", -3 * kHalfTurn, false, {180, 0, 0, 1e-9}},
        {"one degree", kRadPerDegree, false, {1, 0, 0, 1e-9}},
        {"raw carry keeps the remainder", (30 - 1e-10) * kRadPerDegree, true, {30, 0, 3.6e-07, 1e-09}},
        {"raw without carry", (30 - 1e-08) * kRadPerDegree, true, {29, 59, 59.999964, 1e-06}},
        {"raw ignores the sign", -kQuarterTurn, true, {90, 0, 0, 0}},
        {"raw does not reduce", 3 * kHalfTurn, true, {540, 0, 0, 1e-9}},
    };
    for (const CRadiansCase& c : cases) {
        SCOPED_TRACE(c.m_szName);
        CAngleValue angle;
        // SetRadiansRaw's result is not checked; only SetRadians is expected to return true.
        if (c.m_bRaw) angle.SetRadiansRaw(c.m_dRadians);
        else EXPECT_TRUE(angle.SetRadians(c.m_dRadians));
        ExpectDms(angle, c.m_Expected);
    }
}

// The raw carry's remainder lies between zero and kSecondsTolerance but is not rounded away.
TEST(AngleValue, RawCarryRemainderIsNotZeroed) {
    CAngleValue angle;
    angle.SetRadiansRaw((30 - 1e-10) * kRadPerDegree);
    EXPECT_GT(angle.m_dSeconds, 0.0);
    EXPECT_LT(angle.m_dSeconds, kSecondsTolerance);
}

// A valid angle is set first, so this shows that non-finite radians overwrite it with zero rather
// than leaving it.
TEST(AngleValue, NonFiniteRadiansGiveZero) {
    for (double radians : {NAN, INFINITY, -INFINITY}) {
        CAngleValue angle;
        angle.SetDms(10, 20, 30);
        angle.SetRadiansRaw(radians);
        ExpectDms(angle, {0, 0, 0, 0});
    }
}

// An angle that does not exist stays so through copies (which normalise) and gives
// non-finite radians, so that whatever is computed from it has no value either.
TEST(AngleValue, AnUndefinedAngleStaysUndefined) {
    // SetUndefined clears the degrees and minutes. Copying keeps the undefined state, and
    // ToRadians then gives a non-finite value; setting radians defines the angle again.
    CAngleValue angle;
    angle.SetDms(10, 20, 30);
    EXPECT_TRUE(angle.IsDefined());
    angle.SetUndefined();
    EXPECT_FALSE(angle.IsDefined());
    EXPECT_EQ(angle.m_nDegrees, 0);
    EXPECT_EQ(angle.m_nMinutes, 0);
    const CAngleValue copy(angle);
    EXPECT_FALSE(copy.IsDefined());
    EXPECT_FALSE(std::isfinite(copy.ToRadians()));
    CAngleValue assigned;
    assigned = angle;
    EXPECT_FALSE(assigned.IsDefined());
    assigned.SetRadians(1.0);
    EXPECT_TRUE(assigned.IsDefined());
}

// Steps of 0.7° cover one turn. The 1e-7 rad offset keeps values off exact minutes, and each
// result must land in 0..359° with minutes below 60.
TEST(AngleValue, RadiansRoundTrip) {
    for (int tenths = 0; tenths < 3600; tenths += 7) {
        const double radians = tenths * 0.1 * kRadPerDegree + 1e-7;
        CAngleValue angle;
        angle.SetRadians(radians);
        EXPECT_NEAR(angle.ToRadians(), radians, 1e-14) << tenths;
        EXPECT_GE(angle.m_nDegrees, 0);
        EXPECT_LT(angle.m_nDegrees, 360);
        EXPECT_LT(angle.m_nMinutes, 60);
    }
}

// 75' is 1°15' and 80" is 1'20", so 10°75'80" converts like 11°16'20".
TEST(AngleValue, ToRadiansOfOversizedMembers) {
    CAngleValue oversized;
    oversized.SetDms(10, 75, 80);
    CAngleValue plain;
    plain.SetDms(11, 16, 20);
    EXPECT_NEAR(oversized.ToRadians(), plain.ToRadians(), 1e-15);
}

// With raw -10°30' the degrees count as a magnitude, giving 10.5° rather than -9.5° or 349.5°.
TEST(AngleValue, ToRadiansTakesTheDegreeMagnitude) {
    CAngleValue angle;
    angle.m_nDegrees = -10;
    angle.m_nMinutes = 30;
    EXPECT_NEAR(angle.ToRadians(), 10.5 * kRadPerDegree, 1e-15);
}

// Degrees, minutes and seconds as doubles, with the expected result in degrees.
struct CDmsRadiansCase {
    double m_dDegrees, m_dMinutes, m_dSeconds;
    double m_dExpectedDegrees;
};

// Negative degrees reflect the whole angle: -10,59,60 is 11° below a turn, giving 349°. For -730
// one turn brings it to -10, and the degree term then counts as the magnitude 10.
TEST(AngleValue, DmsToRadians) {
    const CDmsRadiansCase cases[] = {
        {12, 30, 15, 12 + 30 / 60.0 + 15 / 3600.0},
        {-10, 20, 30, 349 + 39 / 60.0 + 30 / 3600.0},
        {-10, 0, 0, 350},
        {-10, 59, 60, 349},
        {-730, 0, 0, 10},  // one turn added gives -10; the degree term counts as a magnitude
        // Only negative degrees trigger the rule: negative seconds are taken as they come.
        {0, 0, -30, -30 / 3600.0},
        {10, 75, 80, 11 + 16 / 60.0 + 20 / 3600.0},
    };
    for (const CDmsRadiansCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m_dDegrees << " " << c.m_dMinutes << " " << c.m_dSeconds);
        EXPECT_NEAR(CAngleValue::DmsToRadians(c.m_dDegrees, c.m_dMinutes, c.m_dSeconds),
                    c.m_dExpectedDegrees * kRadPerDegree, 1e-14);
    }
}

// Coordinate differences and the direction they must give.
struct CDirectionCase {
    double m_dX, m_dY;
    CExpectedDms m_Expected;
};

// x is the 0° axis and y the 90° axis, so (5,0) gives 0 and (0,5) gives 90. (3,4) gives atan(4/3)
// = 53.1301°, that is 53°7'48.37". A component below 1e-10 is taken as zero, so the results are
// exact.
TEST(AngleValue, SetDirection) {
    const CDirectionCase cases[] = {
        {0, -5, {270, 0, 0, 0}},   {0, 5, {90, 0, 0, 0}},     {-5, 0, {180, 0, 0, 0}},
        {5, 0, {0, 0, 0, 0}},      {1, -1, {315, 0, 0, 1e-9}}, {1, 1, {45, 0, 0, 1e-9}},
        {-1, 1, {135, 0, 0, 1e-9}}, {-1, -1, {225, 0, 0, 1e-9}},
        {1e-11, -3, {270, 0, 0, 0}},  // a difference below 1e-10 counts as zero
        {-3, 5e-11, {180, 0, 0, 0}},
        {3, 4, {53, 7, 48.3685, 1e-4}},
    };
    for (const CDirectionCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m_dX << ", " << c.m_dY);
        CAngleValue angle;
        EXPECT_TRUE(angle.SetDirection(c.m_dX, c.m_dY));
        ExpectDms(angle, c.m_Expected);
    }
}

// When both differences count as zero there is no direction: SetDirection returns false and leaves
// the earlier angle.
TEST(AngleValue, SetDirectionOfZeroDifferenceKeepsTheAngle) {
    for (auto [dx, dy] : {std::pair{0.0, 0.0}, std::pair{5e-11, -5e-11}}) {
        CAngleValue angle;
        angle.SetDms(12, 34, 56);
        EXPECT_FALSE(angle.SetDirection(dx, dy));
        ExpectDms(angle, {12, 34, 56, 0});
    }
}

// Reverse adds or removes half a turn and stays within one turn: 200° gives 20°, 0 gives 180°, and
// 180° gives 0.
TEST(AngleValue, Reverse) {
    const CDmsCase cases[] = {
        {"200", 200, 0, 0, {20, 0, 0, 1e-9}},
        {"10 30", 10, 30, 0, {190, 30, 0, 1e-9}},
        {"0", 0, 0, 0, {180, 0, 0, 0}},
        {"180", 180, 0, 0, {0, 0, 0, 1e-9}},
        {"359 59 59.5", 359, 59, 59.5, {179, 59, 59.5, 1e-6}},
    };
    for (const CDmsCase& c : cases) {
        SCOPED_TRACE(c.m_szName);
        CAngleValue angle;
        angle.SetDms(c.m_nDegrees, c.m_nMinutes, c.m_dSeconds);
        angle.Reverse();
        ExpectDms(angle, c.m_Expected);
    }
}

// A raw -10 is first normalised to 350° and then reversed to 170°.
TEST(AngleValue, ReverseNormalisesFirst) {
    CAngleValue angle;
    angle.m_nDegrees = -10;  // stands for 350
    angle.Reverse();
    ExpectDms(angle, {170, 0, 0, 1e-9});
}

// The names switch only at whole degrees: 90°0'1" is still СВ, and 91° begins ЮВ. Only an exact
// zero gives " 0", with its leading space.
TEST(AngleValue, QuadrantNames) {
    const struct {
        int32_t m_nDegrees;
        uint16_t m_nMinutes;
        double m_dSeconds;
        const char* m_szName;
    } cases[] = {
        {0, 0, 0, " 0"},    {0, 0, 1, "СВ"},   {0, 1, 0, "СВ"},    {45, 0, 0, "СВ"},
        {90, 0, 0, "СВ"},   {90, 0, 1, "СВ"},  {91, 0, 0, "ЮВ"},   {180, 0, 0, "ЮВ"},
        {181, 0, 0, "ЮЗ"},  {270, 59, 59, "ЮЗ"}, {271, 0, 0, "СЗ"}, {359, 59, 59, "СЗ"},
    };
    for (const auto& c : cases) {
        CAngleValue angle;
        angle.SetDms(c.m_nDegrees, c.m_nMinutes, c.m_dSeconds);
        EXPECT_EQ(angle.GetQuadrantName(), c.m_szName) << angle;
    }
}

// Every case matches the degrees modulo 90 (271 gives 1, 359 gives 89, 180 gives 0), and the
// minutes and seconds getters return the members unchanged.
TEST(AngleValue, DegreesInQuarterAndAccessors) {
    const struct {
        int32_t m_nDegrees;
        int32_t m_nExpected;
    } cases[] = {{271, 1}, {90, 0}, {89, 89}, {0, 0}, {359, 89}, {180, 0}};
    for (const auto& c : cases) {
        CAngleValue angle;
        angle.SetDms(c.m_nDegrees, 7, 8.5);
        EXPECT_EQ(angle.GetDegreesInQuarter(), c.m_nExpected) << c.m_nDegrees;
        EXPECT_EQ(angle.GetMinutes(), 7);
        EXPECT_EQ(angle.GetSeconds(), 8.5);
    }
}

// 9°80'30" is the same angle as 10°20'30", yet differs member by member, so the two do not compare
// equal.
TEST(AngleValue, EqualityIsExactAndMemberWise) {
    CAngleValue a;
    a.SetDms(10, 20, 30);
    CAngleValue b;
    b.SetDms(10, 20, 30);
    EXPECT_TRUE(a == b);
    b.SetDms(10, 20, 30.000000001);
    EXPECT_FALSE(a == b);
    b.SetDms(10, 21, 30);
    EXPECT_FALSE(a == b);
    b.SetDms(11, 20, 30);
    EXPECT_FALSE(a == b);
    // Same value, different members: not equal.
    b.SetDms(9, 80, 30);
    EXPECT_FALSE(a == b);
}

}  // namespace
