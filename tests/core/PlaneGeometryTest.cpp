// Direction angles, distances, horizontal angles and the forward problem.

#include <gtest/gtest.h>

#include <cmath>

#include "core/angles/AngleConstants.h"
#include "core/angles/PlaneGeometry.h"

using namespace angle;

namespace {

// The angle is measured from +X toward +Y and must lie in [0, 2π), so (-1, -1) gives 5π/4. A zero
// vector gives 0, even with negative zeros.
TEST(PlaneGeometry, DirectionAngle) {
    const struct {
        double m_dX, m_dY;
        double m_dExpected;
    } cases[] = {
        {-1, -1, 5 * kHalfTurn / 4},
        {1, 0, 0},
        {0, -1, kThreeQuarterTurn},
        {0, 1, kQuarterTurn},
        {-1, 0, kHalfTurn},
        {1, 1, kHalfTurn / 4},
        {-1, 1, 3 * kHalfTurn / 4},
        {1, -1, 7 * kHalfTurn / 4},
        {0, 0, 0},
        {-0.0, -0.0, 0},
        {3, 4, std::atan2(4.0, 3.0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m_dX << ", " << c.m_dY);
        const double angle = DirectionAngle(0, 0, c.m_dX, c.m_dY);
        EXPECT_NEAR(angle, c.m_dExpected, 1e-15);
        EXPECT_GE(angle, 0.0);
        EXPECT_LT(angle, kFullTurn);
    }
}

// The angle depends only on the difference, so from (100, 200) to (99, 199) it is 5π/4. Coincident
// points give 0.
TEST(PlaneGeometry, DirectionAngleFromAnyPointAndNeverAFullTurn) {
    const CPlanePoint from{100, 200};
    EXPECT_NEAR(DirectionAngle(from, CPlanePoint{99, 199}), 5 * kHalfTurn / 4, 1e-15);
    EXPECT_EQ(DirectionAngle(from, from), 0.0);
    // A direction on the axis with y = -0.0 must give +0, not -0.
    EXPECT_FALSE(std::signbit(DirectionAngle(0, 0, 1, -0.0)));
    // A hair west of north would round to exactly 2 pi: it is north.
    EXPECT_EQ(DirectionAngle(0, 0, 1, -1e-300), 0.0);
}

// The result is the fore direction minus the back direction, wrapped into [0, 2π): 350° to 10°
// gives 20°, and 10° to 350° gives 340°.
TEST(PlaneGeometry, HorizontalAngle) {
    const CPlanePoint station{0, 0};
    // The point at the given angle, in degrees, on the unit circle around the station.
    const auto at = [](double degrees) {
        return CPlanePoint{std::cos(degrees * kRadPerDegree), std::sin(degrees * kRadPerDegree)};
    };
    const struct {
        double m_dBack, m_dFore, m_dExpected;
    } cases[] = {{350, 10, 20}, {10, 350, 340}, {45, 45, 0}, {0, 180, 180}, {270, 90, 180}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m_dBack << " -> " << c.m_dFore);
        EXPECT_NEAR(HorizontalAngle(at(c.m_dBack), station, at(c.m_dFore)),
                    c.m_dExpected * kRadPerDegree, 1e-12);
    }
    // Two directions a rounding error apart give 0, not a full turn.
    const CPlanePoint fore{1, 0.1};
    // The back direction is one ulp away from the fore, so their difference is tiny and must not
    // turn into a full turn.
    const CPlanePoint back{1, std::nextafter(0.1, 1.0)};
    const double angle = HorizontalAngle(back, station, fore);
    EXPECT_GE(angle, 0.0);
    EXPECT_LT(angle, kFullTurn);
}

// The distance is the Euclidean one: offsets 3 and 4 give 5.
TEST(PlaneGeometry, Distance) {
    EXPECT_EQ(Distance(0, 0, 3, 4), 5.0);
    EXPECT_EQ(Distance(CPlanePoint{-1, -1}, CPlanePoint{2, 3}), 5.0);
    EXPECT_EQ(Distance(7, 8, 7, 8), 0.0);
    // Large coordinates with offsets of 100 along both axes; the tolerance allows for their
    // rounding.
    EXPECT_NEAR(Distance(6000000.5, 400000.25, 6000100.5, 400100.25), 100 * std::sqrt(2.0), 1e-9);
}

// PolarPoint sets off the distance along the angle. At 16 directions 22.5° apart, Distance and
// DirectionAngle must recover 123.456 and the angle.
TEST(PlaneGeometry, PolarPointInvertsTheInverseProblem) {
    const CPlanePoint start{5000.0, 3000.0};
    for (double degrees = 0; degrees < 360; degrees += 22.5) {
        const double alpha = degrees * kRadPerDegree;
        const CPlanePoint end = PolarPoint(start.m_dX, start.m_dY, alpha, 123.456);
        EXPECT_NEAR(Distance(start, end), 123.456, 1e-9) << degrees;
        EXPECT_NEAR(DirectionAngle(start, end), alpha, 1e-12) << degrees;
    }
    // A quarter turn moves along +Y, so (10, 20) at distance 5 becomes (10, 25).
    const CPlanePoint east = PolarPoint(10, 20, kQuarterTurn, 5);
    EXPECT_NEAR(east.m_dX, 10, 1e-12);
    EXPECT_NEAR(east.m_dY, 25, 1e-12);
}

}  // namespace
