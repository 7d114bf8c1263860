// The seven passes of the approximate computation, each on a network where only it can make
// progress, the loop that repeats them, and the degenerate configurations they must pass over.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "planar/network/PlanNetwork.h"
#include "planar/ApproxTestGeometry.h"

using namespace approx_test;

namespace {

// ---------------------------------------------------------------------------------------------
// SolveSides

struct CSideCase {
    // Case name, the offset of T from K, and the expected direction angle.
    const char* m_szLabel;
    double m_dDX;
    double m_dDY;
    double m_dAzimuth;  // expected, from the first point to the second
};

// Direction angles run from X towards Y, into [0, 2 pi): offset (0, 100) gives pi/2. The
// south-west case (-30, -40) gives 2 pi + atan2(-40, -30), about 6.283 - 2.214 = 4.069.
TEST(SolveSides, CompletesDirectionAngleAndDistanceInEveryQuadrant) {
    const CSideCase cases[] = {
        {"north", 100, 0, 0.0},
        {"east", 0, 100, kPi / 2},
        {"south", -100, 0, kPi},
        {"west", 0, -100, 3 * kPi / 2},
        {"north-east", 30, 40, std::atan2(40.0, 30.0)},
        {"south-east", -30, 40, std::atan2(40.0, -30.0)},
        {"south-west", -30, -40, kTwoPi + std::atan2(-40.0, -30.0)},
        {"north-west", 30, -40, kTwoPi + std::atan2(-40.0, 30.0)},
    };
    for (const CSideCase& c : cases) {
        SCOPED_TRACE(c.m_szLabel);
        CTestNetwork net;
        net.Initial("K", {1000, 2000});
        net.Initial("T", {1000 + c.m_dDX, 2000 + c.m_dDY});
        net.Station("K", 0.0, {"T"});  // the side K-T, K first, nothing known on it
        CNetSide* side = net.Net().FindSide(net.P("K"), net.P("T"), false);
        ASSERT_NE(side, nullptr);
        // K is stored first, so m_dAzimuth is read from K towards T.
        ASSERT_EQ(side->m_pFirst, net.P("K"));

        // Returns the number of sides it completed.
        EXPECT_EQ(net.Net().SolveSides(), 1);
        EXPECT_TRUE(side->Has(CNetSide::kAzimuthKnown));
        EXPECT_TRUE(side->Has(CNetSide::kDistanceKnown));
        // Completed from the coordinates, so the side is not marked as measured.
        EXPECT_FALSE(side->Has(CNetSide::kAzimuthMeasured));
        EXPECT_NEAR(side->m_dAzimuth, c.m_dAzimuth, 1e-12);
        EXPECT_NEAR(side->m_dDistance, std::hypot(c.m_dDX, c.m_dDY), 1e-9);
        EXPECT_EQ(net.Net().SolveSides(), 0) << "a completed side is not completed again";
    }
}

// A-B has a measured distance of 499 against 500 from the coordinates; the measurement is kept and
// only the azimuth is added. A-C already has both, so it is not counted. A-P has the unknown end P
// and is skipped. That leaves a count of 1.
TEST(SolveSides, KeepsWhatIsKnownAndSkipsSidesWithAnUnknownEnd) {
    CTestNetwork net;
    net.Initial("A", {0, 0});
    net.Initial("B", {300, 400});
    net.Initial("C", {-100, 0});
    net.Unknown("P", {50, 50});
    net.Net().AddDistance(net.P("A"), net.P("B"), 499.0, 0.01);  // measured, off the coordinates
    net.Net().AddDistance(net.P("A"), net.P("C"), 7.0, 0.01);
    net.Net().AddDirectionAngle(net.P("A"), net.P("C"), 1.0, 10.0);  // both known: untouched
    net.Net().AddDistance(net.P("A"), net.P("P"), 70.0, 0.01);

    EXPECT_EQ(net.Net().SolveSides(), 1);
    CNetSide* ab = net.Net().FindSide(net.P("A"), net.P("B"), false);
    EXPECT_DOUBLE_EQ(ab->m_dDistance, 499.0);
    EXPECT_NEAR(ab->m_dAzimuth, std::atan2(400.0, 300.0), 1e-12);
    CNetSide* ac = net.Net().FindSide(net.P("A"), net.P("C"), false);
    EXPECT_DOUBLE_EQ(ac->m_dDistance, 7.0);
    EXPECT_DOUBLE_EQ(ac->m_dAzimuth, 1.0);
    CNetSide* ap = net.Net().FindSide(net.P("A"), net.P("P"), false);
    EXPECT_FALSE(ap->Has(CNetSide::kAzimuthKnown));
}

// ---------------------------------------------------------------------------------------------
// TransferOrientation

TEST(TransferOrientation, OrientsEveryUnorientedDirectionFromTheFirstOrientedOne) {
    // Orientations chosen so that the sums run below zero and past a full turn.
    for (double orientation : {0.0, 1.0, 3.0, 5.9}) {
        // Each orientation is checked separately, so a wrong sum or a missed wrap shows up in one
        // case.
        SCOPED_TRACE(orientation);
        CTestNetwork net;
        net.Initial("K1", {0, 0});
        net.Initial("K2", {0, 800});
        net.Unknown("P", {400, 300});
        net.Unknown("P2", {900, 100});
        net.Unknown("P3", {-200, 600});
        // K1-P has K1 first: the direction angle is seen from P as stored + pi.
        net.DirectionAngle("K1", "P");
        // This side is known but wrong. K1 is the first oriented direction in P's sighting order,
        // so it is the reference; using K2 would put P2 and P3 off.
        net.DirectionAngle("P", "K2", 0.01);  // known too, but wrong: it must not be the reference
        net.Station("P", orientation, {"P2", "K1", "K2", "P3"});

        // Only P2 and P3 lacked a direction angle, so two directions are oriented.
        EXPECT_EQ(net.Net().TransferOrientation(), 2);
        for (const char* target : {"P2", "P3"}) {
            CNetSide* side = net.Net().FindSide(net.P("P"), net.P(target), false);
            ASSERT_TRUE(side->Has(CNetSide::kAzimuthKnown)) << target;
            EXPECT_FALSE(side->Has(CNetSide::kAzimuthMeasured));
            // AngleGap compares the angles modulo a full turn; the stored value must also lie
            // within [0, 2 pi].
            EXPECT_NEAR(AngleGap(side->AzimuthFrom(net.P("P")), Azimuth(net.True("P"), net.True(target))), 0.0,
                        1e-12)
                << target;
            EXPECT_GE(side->m_dAzimuth, 0.0);
            EXPECT_LE(side->m_dAzimuth, kTwoPi);
        }
        EXPECT_FALSE(net.P("P")->IsKnown()) << "orienting does not place the station";
        // Nothing is left to orient, so a second call returns 0.
        EXPECT_EQ(net.Net().TransferOrientation(), 0);
    }
}

// The only direction, to K1, has no direction angle, so no orientation can be transferred.
TEST(TransferOrientation, StationWithoutOrientedDirectionIsLeft) {
    CTestNetwork net;
    net.Initial("K1", {0, 0});
    net.Unknown("P", {400, 300});
    net.Station("P", 0.3, {"K1"});
    EXPECT_EQ(net.Net().TransferOrientation(), 0);
}

// ---------------------------------------------------------------------------------------------
// SolvePolar

TEST(SolvePolar, PlacesAPointFromTheFirstUsableSide) {
    CTestNetwork net;
    net.Initial("K", {1000, 1000});
    net.Unknown("U", {1500, 1500});
    net.Unknown("P", {1200, 900});
    // The first side of P leads to an unknown point; the second is usable; the third is usable
    // but wrong and must not be taken.
    net.Distance("P", "U");
    net.DirectionAngle("P", "U");
    net.Distance("K", "P");
    net.DirectionAngle("K", "P");
    net.Initial("W", {0, 0});
    net.Distance("W", "P", 1.01);
    net.DirectionAngle("W", "P");

    const int computed = net.Net().SolvePolar();
    net.ExpectTrue("P");
    // U follows from P within the same pass when it comes after P in the table.
    const auto& points = net.Net().Points();
    // Compares positions in the point table; a later position means U is reached in the same pass,
    // after P.
    const bool uAfterP = std::find(points.begin(), points.end(), net.P("U")) >
                         std::find(points.begin(), points.end(), net.P("P"));
    EXPECT_EQ(computed, uAfterP ? 2 : 1);
    // A second pass places U if the first did not.
    net.Net().SolvePolar();
    net.ExpectTrue("U");
    net.ExpectKnownCountConsistent();
}

// P has only a distance and Q only a direction angle; a polar point needs both on one side.
TEST(SolvePolar, NeedsBothDirectionAngleAndDistance) {
    CTestNetwork net;
    net.Initial("K", {0, 0});
    net.Unknown("P", {100, 100});
    net.Unknown("Q", {-100, 100});
    net.Distance("K", "P");
    net.DirectionAngle("K", "Q");
    EXPECT_EQ(net.Net().SolvePolar(), 0);
    net.ExpectNotComputed("P");
    net.ExpectNotComputed("Q");
}

// ---------------------------------------------------------------------------------------------
// The loop: a traverse between two initial points, leg by leg.

TEST(ComputeApproximate, TraverseBetweenTwoInitialPointsLegByLeg) {
    // A traverse from A (backsight B0) through P1 to P3, closing on C, with distances on the three
    // legs up to P3.
    CTestNetwork net;
    net.Initial("B0", {5000, 5000});  // the backsight of the start
    net.Initial("A", {5300, 5600});
    net.Unknown("P1", {5210, 5850});
    net.Unknown("P2", {5400, 6120});
    net.Unknown("P3", {5280, 6400});
    net.Initial("C", {5500, 6650});  // the closing point
    net.Angle("B0", "A", "P1");
    net.Angle("A", "P1", "P2");
    net.Angle("P1", "P2", "P3");
    net.Angle("P2", "P3", "C");
    net.Distance("A", "P1");
    net.Distance("P1", "P2");
    net.Distance("P2", "P3");

    // The start's direction angle comes from the coordinates, every leg is then oriented,
    // and the points are placed one after the other.
    EXPECT_EQ(net.Net().SolveSides(), 1);
    // All four forward legs, A-P1 to P3-C, get a direction angle in this one call.
    EXPECT_EQ(net.Net().TransferOrientation(), 4);
    // At least P1 is placed; whether later points follow in the same pass depends on table order.
    EXPECT_GE(net.Net().SolvePolar(), 1);
    net.ExpectTrue("P1");

    // The loop finishes the rest and returns 0 points left unknown.
    EXPECT_EQ(net.Net().ComputeApproximate(), 0);
    for (const char* name : {"P1", "P2", "P3"}) net.ExpectTrue(name);
    // Three initial points plus the three traverse points.
    EXPECT_EQ(net.Net().m_nKnown, 6);
    net.ExpectKnownCountConsistent();
}

// With nothing unknown, the loop returns at once, so no pass runs and A-B gets no direction angle.
TEST(ComputeApproximate, AllInitialComputesNothing) {
    CTestNetwork net;
    net.Initial("A", {0, 0});
    net.Initial("B", {10, 10});
    net.Distance("A", "B");
    EXPECT_EQ(net.Net().ComputeApproximate(), 0);
    // The loop does not even run: the side stays as measured.
    EXPECT_FALSE(net.Net().FindSide(net.P("A"), net.P("B"), false)->Has(CNetSide::kAzimuthKnown));
}

// Directions alone, with no orientation and no distance, place nothing, so the loop returns the
// two points left unknown.
TEST(ComputeApproximate, ReturnsThePointsLeftUnknown) {
    CTestNetwork net;
    net.Initial("K", {0, 0});
    net.Unknown("P1", {100, 0});
    net.Unknown("P2", {0, 100});
    net.Station("K", 0.0, {"P1", "P2"});  // no orientation, no distance
    EXPECT_EQ(net.Net().ComputeApproximate(), 2);
    net.ExpectNotComputed("P1");
    net.ExpectNotComputed("P2");
}

// M counts as known from the start, so m_nKnown is 2 (A and M). P is placed from M, and M keeps
// its coordinates.
TEST(ComputeApproximate, CatalogueComputedMarkCountsAsKnown) {
    CTestNetwork net;
    net.Initial("A", {0, 0});
    net.Marked("M", {100, 100}, {100, 100});
    net.Unknown("P", {200, 50});
    net.Distance("M", "P");
    net.DirectionAngle("M", "P");
    net.Distance("A", "M");
    EXPECT_EQ(net.Net().m_nKnown, 2);
    EXPECT_EQ(net.Net().ComputeApproximate(), 0);
    net.ExpectTrue("P");
    net.ExpectAt("M", {100, 100});
}

// ---------------------------------------------------------------------------------------------
// SolveIntersection

TEST(SolveIntersection, SkipsNearlyParallelPairAndTakesTheNextQualifyingOne) {
    // Q1, Q2 and P lie on one line, so the pair Q1-Q2 is nearly parallel and must be skipped. Q4's
    // direction angle is wrong, so P comes out right only if a pair without Q4 is taken before any
    // pair with it.
    const CXY p{1000, 1000};
    struct CCase {
        const char* m_szLabel;
        CXY m_Second;  // on the line Q1-P: its direction angle is (nearly) parallel to Q1's
    } cases[] = {
        {"beyond on the same side", {1000 - 300 * 2, 1000 - 400 * 2}},
        {"on the far side of P", {1000 + 300, 1000 + 400}},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.m_szLabel);
        CTestNetwork net;
        net.Unknown("P", p);
        net.Initial("Q1", {1000 - 300, 1000 - 400});
        net.Initial("Q2", c.m_Second);
        net.Initial("Q3", {1500, 700});
        net.Initial("Q4", {600, 1300});
        net.DirectionAngle("Q1", "P");
        net.DirectionAngle("Q2", "P");
        net.DirectionAngle("Q3", "P");
        net.DirectionAngle("Q4", "P", 0.01);  // wrong: a pair with Q4 must not be used
        const double a1 = Azimuth(net.True("Q1"), p);
        const double a2 = Azimuth(net.True("Q2"), p);
        // Checks the parallel premise: |sin(a1 - a2)| is near zero both when the direction angles
        // are equal and when they differ by pi.
        ASSERT_LT(std::fabs(std::sin(a1 - a2)), 1e-7);

        // One point placed.
        EXPECT_EQ(net.Net().SolveIntersection(), 1);
        net.ExpectTrue("P");
    }
}

// The directions from Q1 and Q2 to P are (300, 400) and (600, 800), which are parallel. P stays
// unknown, the loop returns 1, and no NaN or infinity is stored.
TEST(SolveIntersection, ParallelPairAloneIsNotIntersected) {
    CTestNetwork net;
    net.Unknown("P", {1000, 1000});
    net.Initial("Q1", {700, 600});
    net.Initial("Q2", {400, 200});
    net.DirectionAngle("Q1", "P");
    net.DirectionAngle("Q2", "P");
    EXPECT_EQ(net.Net().ComputeApproximate(), 1);
    net.ExpectNotComputed("P");
    net.ExpectAllFinite();
}

TEST(SolveIntersection, UsesStationOrientedDirections) {
    // Two initial stations each oriented on the other, both sighting P: orientation is
    // transferred and P intersected.
    CTestNetwork net;
    net.Initial("S1", {0, 0});
    net.Initial("S2", {0, 1000});
    net.Unknown("P", {700, 450});
    // Each station sights the other, an initial point, so both stations can be oriented.
    net.Station("S1", 0.4, {"S2", "P"});
    net.Station("S2", 2.2, {"P", "S1"});
    EXPECT_EQ(net.Net().ComputeApproximate(), 0);
    net.ExpectTrue("P");
}

// ---------------------------------------------------------------------------------------------
// SolveResection

struct CResectionCase {
    // Station position, the order the three targets are sighted in, and the station's orientation.
    const char* m_szLabel;
    CXY m_Station;
    const char* m_Targets[3];
    double m_dOrientation;
};

// Every arrangement must resect P, whether P lies inside or outside the triangle T1 T2 T3.
TEST(SolveResection, ResectsFromThreeKnownTargetsInEveryArrangement) {
    // The target orders cover the three arrangements of the directions (kept, turned to
    // (C, A, B), turned to (B, C, A)).
    const CResectionCase cases[] = {
        {"inside, kept order", {300, 400}, {"T1", "T2", "T3"}, 0.7},
        {"inside, turned to B C A", {300, 400}, {"T1", "T3", "T2"}, 0.7},
        {"outside, turned to C A B", {2000, 2000}, {"T2", "T1", "T3"}, 0.7},
        {"outside, kept order", {2000, 2000}, {"T2", "T3", "T1"}, 0.7},
        {"inside, orientation past a half turn", {300, 400}, {"T3", "T2", "T1"}, 4.4},
        {"outside, no orientation", {2000, 2000}, {"T3", "T1", "T2"}, 0.0},
    };
    for (const CResectionCase& c : cases) {
        SCOPED_TRACE(c.m_szLabel);
        CTestNetwork net;
        net.Unknown("P", c.m_Station);
        net.Initial("T1", {1200, 300});
        net.Initial("T2", {400, 1500});
        net.Initial("T3", {-600, 200});
        net.Station("P", c.m_dOrientation, {c.m_Targets[0], c.m_Targets[1], c.m_Targets[2]});
        // One point placed.
        EXPECT_EQ(net.Net().SolveResection(), 1);
        net.ExpectTrue("P");
    }
}

// The unknown U is skipped. T1, T2 and T3 are the first three known targets, and the wrong T4
// comes after them, so P is placed correctly only if T4 is ignored.
TEST(SolveResection, TakesTheFirstThreeKnownTargets) {
    CTestNetwork net;
    net.Unknown("P", {300, 400});
    net.Unknown("U", {900, 900});
    net.Initial("T1", {1200, 300});
    net.Initial("T2", {400, 1500});
    net.Initial("T3", {-600, 200});
    net.Initial("T4", {-300, -800});
    CNetStation* station = net.Net().AddStation(net.P("P"), 10.0);
    net.Direction(station, "U", 0.2);
    net.Direction(station, "T1", 0.2);
    net.Direction(station, "T2", 0.2);
    net.Direction(station, "T3", 0.2);
    net.Direction(station, "T4", 0.2, 0.01);  // wrong, and not among the first three
    EXPECT_EQ(net.Net().SolveResection(), 1);
    net.ExpectTrue("P");
}

// U is unknown, so only two known targets remain. The resection fails and the loop leaves both P
// and U.
TEST(SolveResection, TwoKnownTargetsAreNotEnough) {
    CTestNetwork net;
    net.Unknown("P", {300, 400});
    net.Unknown("U", {900, 900});
    net.Initial("T1", {1200, 300});
    net.Initial("T2", {400, 1500});
    net.Station("P", 0.5, {"T1", "U", "T2"});
    EXPECT_EQ(net.Net().SolveResection(), 0);
    EXPECT_EQ(net.Net().ComputeApproximate(), 2);
    net.ExpectNotComputed("P");
}

// ---------------------------------------------------------------------------------------------
// SolveStationPair

TEST(SolveStationPair, PlacesTwoAdjacentStationsTiedByDistances) {
    struct CCase {
        const char* m_szLabel;
        CXY m_K1, m_K2, m_P1, m_P2;
    } cases[] = {
        {"side by side", {0, 0}, {0, 300}, {100, 50}, {120, 250}},
        {"farther out", {1000, 1000}, {1400, 1100}, {1050, 1250}, {1350, 1300}},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.m_szLabel);
        // The computation takes the principal arc sine; the geometry is one it resolves.
        const double psi = Azimuth(c.m_K2, c.m_K1);
        // Checks that P2 to P1 lies within 90 degrees of psi, the range where the principal arc
        // sine gives the right branch.
        ASSERT_LT(AngleGap(Azimuth(c.m_P2, c.m_P1), psi), kPi / 2);
        CTestNetwork net;
        net.Initial("K1", c.m_K1);
        net.Initial("K2", c.m_K2);
        net.Unknown("P1", c.m_P1);
        net.Unknown("P2", c.m_P2);
        net.Station("P1", 0.3, {"K1", "P2"});
        net.Station("P2", 5.1, {"P1", "K2"});
        net.Distance("P1", "K1");
        net.Distance("P2", "K2");

        // Both stations are placed in one call.
        EXPECT_EQ(net.Net().SolveStationPair(), 2);
        net.ExpectTrue("P1");
        net.ExpectTrue("P2");
        // Two initial points plus the placed pair.
        EXPECT_EQ(net.Net().m_nKnown, 4);
    }
}

// P2 has no station of its own, so the pair cannot be solved and the loop leaves both points.
TEST(SolveStationPair, NeedsAStationOnTheSecondPoint) {
    CTestNetwork net;
    net.Initial("K1", {0, 0});
    net.Initial("K2", {0, 300});
    net.Unknown("P1", {100, 50});
    net.Unknown("P2", {120, 250});
    net.Station("P1", 0.3, {"K1", "P2"});
    net.Distance("P1", "K1");
    net.Distance("P2", "K2");
    EXPECT_EQ(net.Net().SolveStationPair(), 0);
    EXPECT_EQ(net.Net().ComputeApproximate(), 2);
}

// ---------------------------------------------------------------------------------------------
// SolveDistanceAngle

TEST(SolveDistanceAngle, RightAngleWithDistanceToTheFirstTarget) {
    // From P the directions to A and B are 0 and 90 degrees (or 0 and 270); the distance to
    // A is measured.
    struct CCase {
        const char* m_szLabel;
        CXY m_B;
    } cases[] = {
        {"B at 90 degrees", {0, 100}},
        {"B at 270 degrees", {0, -100}},
        {"B at 150 degrees", {-80, 46.188021535170066}},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.m_szLabel);
        CTestNetwork net;
        net.Unknown("P", {0, 0});
        net.Initial("A", {100, 0});
        net.Initial("B", c.m_B);
        net.Station("P", 0.0, {"A", "B"});
        net.Distance("P", "A");
        // One point placed.
        EXPECT_EQ(net.Net().SolveDistanceAngle(), 1);
        net.ExpectTrue("P");
        CNetSide* side = net.Net().FindSide(net.P("P"), net.P("A"), false);
        ASSERT_TRUE(side->Has(CNetSide::kAzimuthKnown));
        // The side's direction angle from A to P: A is at (100, 0) and P at the origin, so dX =
        // -100 gives pi.
        EXPECT_NEAR(AngleGap(side->AzimuthFrom(net.P("A")), kPi), 0.0, 1e-12);
        EXPECT_GE(side->m_dAzimuth, 0.0);
        EXPECT_LE(side->m_dAzimuth, kTwoPi);
    }
}

// The angle at P is 90 degrees, so |PA| can be at most |AB| / sin 90 = 141.42, and 150 cannot fit.
// That station ends the pass, leaving P2 for later.
TEST(SolveDistanceAngle, DistanceTooLongForTheAngleEndsThePass) {
    CTestNetwork net;
    net.Initial("A", {100, 0});
    net.Initial("B", {0, 100});
    net.Unknown("P0", {0, 0});
    net.Unknown("P", {0, 0});
    net.Unknown("P2", {-50, 30});
    // P0 is placed first; P's distance exceeds |AB| / sin 90 degrees, so the pass stops and
    // P2, whose station comes later, waits for the next pass.
    net.Station("P0", 0.0, {"A", "B"});
    net.Distance("P0", "A");
    net.Station("P", 0.0, {"A", "B"});
    net.Net().AddDistance(net.P("P"), net.P("A"), 150.0, 0.01);
    ASSERT_GT(150.0, Length({100, 0}, {0, 100}));
    net.Station("P2", 0.0, {"A", "B"});
    net.Distance("P2", "A");

    // Only P0 is placed.
    EXPECT_EQ(net.Net().SolveDistanceAngle(), 1);
    net.ExpectTrue("P0");
    net.ExpectNotComputed("P");
    net.ExpectNotComputed("P2");
    // P0 is already known, so P is reached first and ends the pass again.
    EXPECT_EQ(net.Net().SolveDistanceAngle(), 0) << "P stops the pass again before P2";
    net.ExpectAllFinite();
}

// B's direction is wrong, but C comes later among the targets and sets P's position. P is counted
// once: A, B, C and P make m_nKnown 4.
TEST(SolveDistanceAngle, TheLastTargetStands) {
    CTestNetwork net;
    net.Unknown("P", {0, 0});
    net.Initial("A", {100, 0});
    net.Initial("B", {0, 100});
    net.Initial("C", {-70, -40});
    CNetStation* station = net.Net().AddStation(net.P("P"), 10.0);
    net.Direction(station, "A", 0.4);
    net.Direction(station, "B", 0.4, 0.02);  // wrong, then overridden by C
    net.Direction(station, "C", 0.4);
    net.Distance("P", "A");
    EXPECT_EQ(net.Net().SolveDistanceAngle(), 1) << "P counts once";
    net.ExpectTrue("P");
    EXPECT_EQ(net.Net().m_nKnown, 4);
}

// The distance is known, but not measured; only a measured distance may place the point.
TEST(SolveDistanceAngle, ComputedDistanceDoesNotQualify) {
    CTestNetwork net;
    net.Unknown("P", {0, 0});
    net.Initial("A", {100, 0});
    net.Initial("B", {0, 100});
    net.Station("P", 0.0, {"A", "B"});
    CNetSide* side = net.Net().FindSide(net.P("P"), net.P("A"), false);
    // The side's distance is set by hand and marked known, without the measured flag.
    side->m_dDistance = 100.0;
    side->m_nFlags |= CNetSide::kDistanceKnown;  // known, not measured
    EXPECT_EQ(net.Net().SolveDistanceAngle(), 0);
    net.ExpectNotComputed("P");
}

// ---------------------------------------------------------------------------------------------
// Degenerate configurations: passed over, never stored.

TEST(Degenerate, CoincidentKnownPointsLeaveTheirSideIncomplete) {
    // A and A2 coincide, so the side between them has zero length and no direction angle. It stays
    // incomplete, nothing is oriented from it, and P stays unknown.
    CTestNetwork net;
    net.Initial("A", {500, 500});
    net.Initial("A2", {500, 500});
    net.Unknown("P", {600, 600});
    net.Station("A", 0.0, {"A2", "P"});
    EXPECT_EQ(net.Net().SolveSides(), 0);
    CNetSide* side = net.Net().FindSide(net.P("A"), net.P("A2"), false);
    EXPECT_FALSE(side->Has(CNetSide::kAzimuthKnown));
    EXPECT_FALSE(side->Has(CNetSide::kDistanceKnown));
    EXPECT_EQ(net.Net().ComputeApproximate(), 1);
    net.ExpectAllFinite();
}

// A NaN or infinite measured distance must not place P, and every stored coordinate must stay
// finite.
TEST(Degenerate, NonFiniteMeasuredDistanceGivesNoPolarPoint) {
    for (double distance : {std::nan(""), HUGE_VAL}) {
        SCOPED_TRACE(distance);
        CTestNetwork net;
        net.Initial("K", {0, 0});
        net.Unknown("P", {10, 10});
        net.Net().AddDistance(net.P("K"), net.P("P"), distance, 0.01);
        net.DirectionAngle("K", "P");
        EXPECT_EQ(net.Net().ComputeApproximate(), 1);
        net.ExpectNotComputed("P");
        for (const CNetPoint* point : net.Net().Points())
            EXPECT_TRUE(std::isfinite(point->m_dX) && std::isfinite(point->m_dY)) << point->m_strName;
    }
}

// Coincident targets, or two targets read in the same direction, make the angle alpha zero. The
// resection fails, and P stays unknown with finite coordinates.
TEST(Degenerate, ResectionWithCoincidentTargetsOrEqualDirections) {
    struct CCase {
        const char* m_szLabel;
        CXY m_T2;
        CXY m_T3;
        bool m_bSameReading;  // T2 read with T1's direction: alpha = 0, sin alpha = 0
    } cases[] = {
        {"T1 and T2 at one place", {1200, 300}, {-600, 200}, false},
        {"T1 and T2 read in one direction", {400, 1500}, {800, 1300}, true},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.m_szLabel);
        CTestNetwork net;
        net.Unknown("P", {300, 400});
        net.Initial("T1", {1200, 300});
        net.Initial("T2", c.m_T2);
        net.Initial("T3", c.m_T3);
        CNetStation* station = net.Net().AddStation(net.P("P"), 10.0);
        net.Direction(station, "T1", 0.3);
        // T2 gets the same reading as T1, so the angle between them is zero.
        if (c.m_bSameReading)
            net.Net().AddDirection(station, net.P("T2"), station->m_Directions[0].m_dValue);
        else
            net.Direction(station, "T2", 0.3);
        net.Direction(station, "T3", 0.3);
        EXPECT_EQ(net.Net().SolveResection(), 0);
        EXPECT_EQ(net.Net().ComputeApproximate(), 1);
        net.ExpectNotComputed("P");
        net.ExpectAllFinite();
    }
}

// Both stations are tied to the same point K, so the pair cannot be placed, and the loop leaves
// two points.
TEST(Degenerate, StationPairTiedToOnePoint) {
    CTestNetwork net;
    net.Initial("K", {0, 0});
    net.Unknown("P1", {100, 50});
    net.Unknown("P2", {120, 250});
    net.Station("P1", 0.3, {"K", "P2"});
    net.Station("P2", 5.1, {"P1", "K"});
    net.Distance("P1", "K");
    net.Distance("P2", "K");
    EXPECT_EQ(net.Net().SolveStationPair(), 0);
    EXPECT_EQ(net.Net().ComputeApproximate(), 2);
    net.ExpectAllFinite();
}

// A2 is at A's place, so the angle A-P-A2 is zero and A2 is skipped; P stays unknown.
TEST(Degenerate, DistanceAngleSkipsATargetOnTopOfTheFirst) {
    CTestNetwork net;
    net.Unknown("P", {0, 0});
    net.Initial("A", {100, 0});
    net.Initial("A2", {100, 0});  // another name for A's place
    net.Initial("B", {0, 100});
    net.Station("P", 0.0, {"A", "A2"});
    net.Distance("P", "A");
    EXPECT_EQ(net.Net().SolveDistanceAngle(), 0);
    net.ExpectNotComputed("P");
    net.ExpectAllFinite();

    // With a proper target after the coincident one, that target places the point.
    CNetStation* station = net.Net().Stations().front().get();
    // B is added after A2, so the pass must go past the skipped target to use it.
    net.Direction(station, "B", 0.0);
    EXPECT_EQ(net.Net().SolveDistanceAngle(), 1);
    net.ExpectTrue("P");
    net.ExpectAllFinite();
}

}  // namespace
