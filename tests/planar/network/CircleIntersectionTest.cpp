// The crossing of two circles: both places on both circles and on the right sides, and every
// degenerate meeting refused without a non-finite value.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "planar/network/CircleIntersection.h"

namespace {

// Quiet NaN and infinity fed in as radii or coordinates, to check that the refused cases keep
// every output finite.
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// One table row: two circles given by centre and radius, and the meeting they must be classed as;
// the label names the case in failure messages.
struct CCircleCase {
    const char* m_szLabel;
    CPlanePoint m_C1;
    double m_dR1;
    CPlanePoint m_C2;
    double m_dR2;
    ECircleMeeting m_eExpected;
};
// Found by gtest through argument-dependent lookup, so a failing case prints its label instead of
// the raw bytes of the struct.
void PrintTo(const CCircleCase& c, std::ostream* out) { *out << c.m_szLabel; }

// Worked cases: for the right angle the radii are 300 and √70000 ≈ 264.6, so 300² + 264.6² = 400²,
// the square of the centre distance; the off-axis touch has centres √(30² + 40²) = 50 = 30 + 20
// apart; the inside touch has 100 = 300 − 200; squaring 1e200 exceeds the largest double.
const CCircleCase kCases[] = {
    {"crossing at right angles", {0, 0}, 300, {0, 400}, std::sqrt(400.0 * 400 - 300.0 * 300), ECircleMeeting::Two},
    {"crossing far from the origin", {6071234.56, 412345.67}, 812.5, {6071900.12, 413001.98}, 640.25, ECircleMeeting::Two},
    {"crossing at a narrow angle", {0, 0}, 100, {0, 199.9}, 100, ECircleMeeting::Two},
    {"too far apart", {0, 0}, 90, {0, 200}, 90, ECircleMeeting::Apart},
    {"one inside the other", {0, 0}, 500, {0, 100}, 50, ECircleMeeting::Apart},
    {"touching outside", {0, 0}, 100, {0, 200}, 100, ECircleMeeting::Tangent},
    {"touching outside, off the axes", {1000, 2000}, 30, {1030, 2040}, 20, ECircleMeeting::Tangent},
    {"touching inside", {0, 0}, 300, {0, 100}, 200, ECircleMeeting::Tangent},
    {"one centre, equal radii", {500, 500}, 100, {500, 500}, 100, ECircleMeeting::Concentric},
    {"one centre, different radii", {500, 500}, 100, {500, 500}, 120, ECircleMeeting::Concentric},
    {"zero radius", {0, 0}, 0, {0, 100}, 100, ECircleMeeting::Invalid},
    {"negative radius", {0, 0}, -80, {0, 100}, 80, ECircleMeeting::Invalid},
    {"radius not a number", {0, 0}, kNan, {0, 100}, 80, ECircleMeeting::Invalid},
    {"infinite radius", {0, 0}, kInf, {0, 100}, 80, ECircleMeeting::Invalid},
    {"centre not a number", {kNan, 0}, 80, {0, 100}, 80, ECircleMeeting::Invalid},
    {"huge radii overflow their squares", {0, 0}, 1e200, {0, 1e200}, 1e200, ECircleMeeting::Invalid},
};

class CircleMeeting : public ::testing::TestWithParam<CCircleCase> {};

// Every case checks the classification and the finiteness of all outputs; only cases of two
// crossings go on to the geometric checks.
TEST_P(CircleMeeting, ClassifiesAndPlacesOnlyProperCrossings) {
    const CCircleCase& c = GetParam();
    const CCircleIntersection result = IntersectCircles(c.m_C1, c.m_dR1, c.m_C2, c.m_dR2);
    EXPECT_EQ(result.m_eMeeting, c.m_eExpected);
    // Both places are checked even for refused meetings, so a rejection must still leave finite
    // values there.
    for (const CPlanePoint& at : {result.m_Right, result.m_Left})
        EXPECT_TRUE(std::isfinite(at.m_dX) && std::isfinite(at.m_dY));
    EXPECT_TRUE(std::isfinite(result.m_dCrossingSine));
    if (result.m_eMeeting != ECircleMeeting::Two) return;

    // Relative to the radii, so the far case allows (812.5 + 640.25) × 1e-9 ≈ 1.45e-6.
    const double tolerance = 1e-9 * (c.m_dR1 + c.m_dR2);
    for (const CPlanePoint& at : {result.m_Right, result.m_Left}) {
        EXPECT_NEAR(std::hypot(at.m_dX - c.m_C1.m_dX, at.m_dY - c.m_C1.m_dY), c.m_dR1, tolerance);
        EXPECT_NEAR(std::hypot(at.m_dX - c.m_C2.m_dX, at.m_dY - c.m_C2.m_dY), c.m_dR2, tolerance);
    }
    // Seen from the first centre towards the second (X north, Y east), the right-hand place
    // is reached by turning clockwise: the cross product of the two directions is positive.
    auto cross = [&](const CPlanePoint& at) {
        // Direction from the first centre to the second, the reference for the sign test below.
        const double ax = c.m_C2.m_dX - c.m_C1.m_dX;
        const double ay = c.m_C2.m_dY - c.m_C1.m_dY;
        return ax * (at.m_dY - c.m_C1.m_dY) - ay * (at.m_dX - c.m_C1.m_dX);
    };
    EXPECT_GT(cross(result.m_Right), 0.0);
    EXPECT_LT(cross(result.m_Left), 0.0);
    // A proper crossing must report a sine no smaller than the library's lower bound, even in the
    // narrow-angle case.
    EXPECT_GE(result.m_dCrossingSine, kMinCrossingSine);
    EXPECT_LE(result.m_dCrossingSine, 1.0);
}

// Names the tests case0, case1 and so on by index, because the labels contain spaces.
INSTANTIATE_TEST_SUITE_P(Cases, CircleMeeting, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<CCircleCase>& info) { return "case" + std::to_string(info.index); });

// With r1 = r2 = 500, the angle is atan2(400, 300) − atan2(−400, 300) = 2·atan(4/3), whose sine is
// 2 · 0.8 · 0.6 = 0.96. Here ax = 0 and ay = 800, so the cross product is −800·x: (300, 400) gives
// a negative value and is the left place, while (−300, 400) is the right.
TEST(CircleCrossing, StrengthIsTheSineOfTheCrossingAngle) {
    // Circles through (300, 400)... from (0, 0) and (0, 800): the radii meet at the point under
    // the angle between the two directions to the centres.
    const CPlanePoint p{300, 400};
    const CPlanePoint c1{0, 0};
    const CPlanePoint c2{0, 800};
    const double r1 = std::hypot(p.m_dX - c1.m_dX, p.m_dY - c1.m_dY);
    const double r2 = std::hypot(p.m_dX - c2.m_dX, p.m_dY - c2.m_dY);
    const double angle = std::atan2(p.m_dY - c1.m_dY, p.m_dX - c1.m_dX) - std::atan2(p.m_dY - c2.m_dY, p.m_dX - c2.m_dX);
    const CCircleIntersection result = IntersectCircles(c1, r1, c2, r2);
    // Stops the test here, since the checks below only make sense for two crossings.
    ASSERT_EQ(result.m_eMeeting, ECircleMeeting::Two);
    EXPECT_NEAR(result.m_dCrossingSine, std::fabs(std::sin(angle)), 1e-12);
    EXPECT_NEAR(result.m_Left.m_dX, 300, 1e-9);
    EXPECT_NEAR(result.m_Left.m_dY, 400, 1e-9);
    EXPECT_NEAR(result.m_Right.m_dX, -300, 1e-9);
    EXPECT_NEAR(result.m_Right.m_dY, 400, 1e-9);
}

}  // namespace
