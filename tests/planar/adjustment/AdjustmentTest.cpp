// The least-squares adjustment of a planar network: the linearised observations, the unit
// weight error, one adjustment step checked against an independent Gauss-Newton solution, the
// dense and the sparse solver against each other, and the networks that cannot be determined.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "algebra/NormalSolver.h"
#include "planar/AdjustTestNetwork.h"
#include "planar/adjustment/PlanAdjustment.h"
#include "planar/network/PlanNetwork.h"
#include "support/AllocationLimit.h"

using namespace adjust_test;

namespace {

// One arcminute in radians. It is used only to turn the small-angle threshold, given in minutes,
// into radians: a threshold of 2.5' becomes about 0.000727 rad.
constexpr double kRadPerMinute = 0.0002908882086657216;

// Scans the sparse term list of one linearised row for the given unknown index. It returns 0 when
// the unknown has no term, so a term that linearisation dropped shows up as a mismatch against a
// nonzero reference gradient.
double Coefficient(const CLinearObservation& observation, int unknown) {
    for (int t = 0; t < observation.m_nTerms; ++t)
        if (observation.m_Unknown[t] == unknown) return observation.m_Coefficient[t];
    return 0.0;
}

// ---------------------------------------------------------------------------------------------
// Linearisation

struct CLinearCase {
    // Shown as the parameter's name in test output through PrintTo below.
    const char* m_szName;
    // Fills an empty CAdjustNetwork with the points and measurements of this case.
    std::function<void(CAdjustNetwork&)> m_Build;
};
// Without this overload gtest would print the struct as raw bytes when a parameterised case fails.
void PrintTo(const CLinearCase& c, std::ostream* out) { *out << c.m_szName; }

// Each case builds a network of one or two observations of a single kind. Every case gives some
// unknown point approximate coordinates off the truth, so the free terms are nonzero and the
// coefficients are taken away from the exact solution.
const CLinearCase kLinearCases[] = {
    {"angle at an unknown station, fore point initial",
     [](CAdjustNetwork& n) {
         // S and B are both unknown while F is initial, so the angle at S between B and F must
         // carry terms for S and B and none for F.
         n.Unknown("S", {1000, 2000}, {0.07, -0.04});
         n.Unknown("B", {1300, 1800}, {-0.03, 0.05});
         n.Initial("F", {700, 2400});
         // The leading number is the station's standard error. Each pair is a target and the
         // seconds of error put into that direction.
         n.Station("S", 5.0, {{"B", 2.0}, {"F", -3.0}});
     }},
    {"four directions into four quadrants, one initial target",
     [](CAdjustNetwork& n) {
         n.Unknown("S", {5000, 5000}, {0.02, 0.06});
         n.Unknown("T1", {5400, 5300}, {-0.05, 0.01});
         n.Unknown("T2", {4600, 5250}, {0.04, 0.04});
         n.Unknown("T3", {4700, 4600}, {-0.02, -0.06});
         n.Initial("A", {5300, 4700});
         n.Station("S", 3.0, {{"T1", 1.0}, {"T2", -2.0}, {"T3", 4.0}, {"A", 0.5}});
     }},
    {"station on an initial point",
     [](CAdjustNetwork& n) {
         // With the station on an initial point, only the two sighted points carry coefficients.
         n.Initial("S", {0, 0});
         n.Unknown("B", {-200, 100}, {0.05, 0.05});
         n.Unknown("F", {-150, -250}, {-0.05, 0.08});
         n.Station("S", 10.0, {{"B", 0.0}, {"F", 6.0}});
     }},
    {"angle measured as such",
     [](CAdjustNetwork& n) {
         n.Initial("B", {100, 100});
         n.Unknown("V", {400, 300}, {0.03, -0.02});
         n.Unknown("F", {350, 700}, {-0.04, 0.03});
         // The angle at V from B to F, entered as an angle rather than built from two directions.
         n.Angle("B", "V", "F", 7.0, 15.0);
     }},
    {"the same target sighted twice, a little to either side",
     [](CAdjustNetwork& n) {
         n.Initial("S", {0, 0});
         n.Unknown("T", {400, -300}, {0.05, 0.02});
         n.Unknown("U", {-100, 350}, {-0.03, 0.04});
         // The two stations at S sight T twice each. An equation may then name T twice, which the
         // set in the test collapses so that T is counted once.
         n.Station("S", 5.0, {{"T", 0.0}, {"T", 3.0}});
         n.Station("S", 5.0, {{"T", 0.0}, {"T", -3.0}, {"U", 1.0}});
     }},
    {"direction angle between unknown points, third quadrant",
     [](CAdjustNetwork& n) {
         n.Unknown("A", {2000, 2000}, {0.05, 0.02});
         n.Unknown("B", {1500, 1400}, {-0.01, 0.04});
         n.DirectionAngle("A", "B", 4.0, 10.0);
     }},
    {"direction angle and distance from an initial point",
     [](CAdjustNetwork& n) {
         n.Initial("I", {0, 0});
         n.Unknown("P", {-300, 400}, {0.06, -0.03});
         n.DirectionAngle("I", "P", -5.0, 10.0);
         n.Distance("I", "P", 0.012, 0.005);
     }},
};

// A parameterised fixture over kLinearCases. It holds no state of its own.
class LinearizedObservation : public ::testing::TestWithParam<CLinearCase> {};

TEST_P(LinearizedObservation, CoefficientsAndFreeTermsMatchTheObservationEquations) {
    CAdjustNetwork network;
    GetParam().m_Build(network);
    // The test relies on LinearizeObservations emitting one row per equation of the network, in
    // the same order, since rows and equations are paired by index k.
    const std::vector<CLinearObservation> observations = LinearizeObservations(network.Net());
    const std::vector<CObservationEquation>& equations = network.Equations();
    ASSERT_EQ(observations.size(), equations.size());
    // Built from the same equation list, it evaluates each observation's residual and gradient
    // independently of the production linearisation.
    const CReferenceSolver reference(network);
    for (size_t k = 0; k < equations.size(); ++k) {
        SCOPED_TRACE("observation " + std::to_string(k));
        const CObservationEquation& entry = equations[k];
        const CLinearObservation& observation = observations[k];
        // The tolerance is relative, so weights near 1e8 and near 1e-12 are held to the same
        // precision.
        EXPECT_NEAR(observation.m_dWeight, entry.m_dWeight, entry.m_dWeight * 1e-15);
        // The free term is the negated residual at the approximate coordinates. A wrong sign here
        // would push every correction the wrong way.
        EXPECT_NEAR(observation.m_dFree, -CReferenceSolver::Residual(entry, reference.Coordinates()), 1e-12);
        const Eigen::VectorXd gradient = reference.Gradient(
            [&](const std::map<std::string, CXY>& at) { return CReferenceSolver::Residual(entry, at); });
        int expectedTerms = 0;
        // A set removes duplicate names and the empty third name of a two-point observation. For
        // "the same target sighted twice" the set becomes {"", S, T}; S is initial, so only T's
        // two terms are expected.
        for (const std::string& name : std::set<std::string>{entry.m_strA, entry.m_strB, entry.m_strC}) {
            if (name.empty() || network.IsInitial(name)) continue;
            expectedTerms += 2;
            // Production numbering gives each unknown point two consecutive indices, X at
            // 2*m_nUnknown and Y one above. The reference solver has its own numbering, which
            // IndexOf supplies.
            const int ours = 2 * network.P(name)->m_nUnknown;
            const int theirs = reference.IndexOf(name);
            EXPECT_NEAR(Coefficient(observation, ours), gradient[theirs], 1e-10) << name << " X";
            EXPECT_NEAR(Coefficient(observation, ours + 1), gradient[theirs + 1], 1e-10) << name << " Y";
        }
        EXPECT_EQ(observation.m_nTerms, expectedTerms) << "terms on initial points are dropped";
    }
}

// Test names are generated as "case0", "case1" and so on, because the descriptive names contain
// spaces that gtest does not allow in names.
INSTANTIATE_TEST_SUITE_P(Cases, LinearizedObservation, ::testing::ValuesIn(kLinearCases),
                         [](const ::testing::TestParamInfo<CLinearCase>& info) { return "case" + std::to_string(info.index); });

// A station sights k targets whose directions carry 1", 2", ... k" of error, from exact
// approximate coordinates: each angle's free term tells which pair it was formed from.
TEST(LinearizedStation, DirectionCountGivesTheAnglesAndTheirWeight) {
    // One row of the table: how many directions the station has, which (back, fore) index pairs
    // the angles should be formed from, and the weight relative to a single angle.
    struct CCase {
        int m_nDirections;
        std::vector<std::pair<int, int>> m_Pairs;  // (back, fore)
        double m_dWeightFactor;
    };
    // One direction forms no angle. Two form one. Three or more form a closed ring whose last
    // angle returns to direction 0, so k directions give k angles, each at half weight.
    const CCase cases[] = {
        {1, {}, 0.0},
        {2, {{0, 1}}, 1.0},
        {3, {{0, 1}, {1, 2}, {2, 0}}, 0.5},
        {4, {{0, 1}, {1, 2}, {2, 3}, {3, 0}}, 0.5},
    };
    // Targets are spread round the station so that no two directions coincide.
    const CXY targets[] = {{1000, 0}, {0, 1000}, {-1000, 100}, {-200, -900}};
    for (const CCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.m_nDirections) + " directions");
        CAdjustNetwork network;
        network.Initial("S", {0, 0});
        std::vector<std::pair<std::string, double>> sights;
        for (int j = 0; j < c.m_nDirections; ++j) {
            // No offset is given, so the approximate coordinates are exact and each free term
            // comes only from the direction errors.
            network.Unknown("T" + std::to_string(j), targets[j]);
            sights.emplace_back("T" + std::to_string(j), j + 1.0);
        }
        network.Station("S", 4.0, sights);
        const std::vector<CLinearObservation> observations = LinearizeObservations(network.Net());
        ASSERT_EQ(observations.size(), c.m_Pairs.size());
        for (size_t k = 0; k < observations.size(); ++k) {
            const auto [back, fore] = c.m_Pairs[k];
            // The free term is fore error minus back error. With three directions, the closing
            // pair (2, 0) gives 1" - 3" = -2".
            EXPECT_NEAR(observations[k].m_dFree / kSecond, (fore + 1.0) - (back + 1.0), 1e-6) << "pair " << k;
            // The station's standard error is 4", hence the divisor 16 = 4². A factor of 0 never
            // occurs here because one direction yields no rows.
            EXPECT_DOUBLE_EQ(observations[k].m_dWeight, c.m_dWeightFactor * kRho * kRho / 16.0);
        }
    }
}

// Standard errors too small to weigh with are replaced: 0.1" for angles and direction angles,
// 0.0001 m for distances (a distance entered with error 0 weighs 10^8).
TEST(LinearizedObservationWeight, SmallErrorsAreReplaced) {
    // Selects which single observation the case builds between A and B (or C).
    enum EKind { kStation, kAzimuth, kDistance };
    struct CCase {
        EKind m_eKind;
        double m_dError;
        double m_dWeight;
    };
    // Angular weights in the table are this constant divided by the squared error in seconds. For
    // example, an error of 2 gives rho2/4.
    const double rho2 = 42545170296.15221;
    // The cut-off lies at 1e-06: 9.9e-07 is replaced by 0.1" (rho2/0.01) while 1e-06 itself is
    // kept (rho2/1e-12). A negative error such as -3 is also replaced. A distance error of 5e-07
    // becomes 0.0001 m (1e8), while 0.002 m gives 1/4e-06.
    const CCase cases[] = {
        {kStation, 0.0, rho2 / 0.01},       {kStation, 9.9e-07, rho2 / 0.01},  {kStation, 1e-06, rho2 / 1e-12},
        {kStation, 2.0, rho2 / 4.0},        {kAzimuth, 0.0, rho2 / 0.01},      {kAzimuth, -3.0, rho2 / 0.01},
        {kAzimuth, 5.0, rho2 / 25.0},       {kDistance, 0.0, 1e8},             {kDistance, 5e-07, 1e8},
        {kDistance, 0.002, 1.0 / 4e-06},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.m_eKind) + ", error " + std::to_string(c.m_dError));
        CAdjustNetwork network;
        network.Initial("A", {0, 0});
        network.Unknown("B", {300, 400});
        network.Unknown("C", {-100, 500});
        // The station sights two points and so gives exactly one angle, which matches the single
        // row asserted below.
        if (c.m_eKind == kStation) network.Station("A", c.m_dError, {{"B", 0.0}, {"C", 0.0}});
        if (c.m_eKind == kAzimuth) network.DirectionAngle("A", "B", 0.0, c.m_dError);
        if (c.m_eKind == kDistance) network.Distance("A", "B", 0.0, c.m_dError);
        const std::vector<CLinearObservation> observations = LinearizeObservations(network.Net());
        ASSERT_EQ(observations.size(), 1u);
        EXPECT_DOUBLE_EQ(observations[0].m_dWeight, c.m_dWeight);
    }
}

// An angle measured as 0°00'30" whose computed value is 5" below zero: compared with the plain
// difference of the direction angles, the residual is 35", never nearly a full turn - also when
// the small-angle threshold is below the measured angle.
TEST(LinearizedStation, SmallAngleGivesASmallResidual) {
    struct CCase {
        double m_dThresholdMinutes;
        double m_dMeasuredSeconds;
        double m_dComputedSeconds;  // F's direction from S minus B's
        double m_dExpectedSeconds;
    };
    // Each case gives the expected residual as measured minus computed, brought into a half turn.
    // For example, 30 - (-5) = 35", and 359°59'50" measured against 5" computed gives -15" rather
    // than 359°59'45". The third case lowers the threshold to 0.1' (6") below the 30" angle and
    // still expects 35".
    const CCase cases[] = {
        {2.5, 30.0, -5.0, 35.0},
        {2.5, 30.0, 20.0, 10.0},
        {0.1, 30.0, -5.0, 35.0},
        {2.5, 90 * 3600.0, 90 * 3600.0 + 10.0, -10.0},
        {2.5, 359 * 3600.0 + 59 * 60.0 + 50.0, 5.0, -15.0},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.m_dThresholdMinutes) + "' " + std::to_string(c.m_dMeasuredSeconds) + "\"");
        CAdjustNetwork network;
        // B at a direction angle of 1 radian, F turned from it by the computed angle.
        network.Initial("S", {1000, 1000});
        // B lies 1000 m from S at a direction angle of 1 radian, with x from cos and y from sin,
        // as in the direction-angle convention used here.
        network.Initial("B", {1000 + 1000 * std::cos(1.0), 1000 + 1000 * std::sin(1.0)});
        const double toF = 1.0 + c.m_dComputedSeconds * kSecond;
        network.Unknown("F", {1000 + 800 * std::cos(toF), 1000 + 800 * std::sin(toF)});
        // The threshold is set on the network directly, in radians, before the station is added.
        network.Net().m_dSmallAngle = c.m_dThresholdMinutes * kRadPerMinute;
        // The station is built through the network's own calls, so the directions are given in
        // radians. B is read at 1.0 and F at 1.0 plus the measured angle, which makes the measured
        // angle the difference of the two readings.
        CNetStation* station = network.Net().AddStation(network.P("S"), 5.0);
        network.Net().AddDirection(station, network.P("B"), 1.0);
        network.Net().AddDirection(station, network.P("F"), 1.0 + c.m_dMeasuredSeconds * kSecond);
        const std::vector<CLinearObservation> observations = LinearizeObservations(network.Net());
        ASSERT_EQ(observations.size(), 1u);
        EXPECT_NEAR(observations[0].m_dFree / kSecond, c.m_dExpectedSeconds, 1e-6);
    }
}

// Direction angles are compared across north: l is reduced into [-pi, pi], from either end.
TEST(LinearizedDirectionAngle, ResidualIsReducedIntoHalfTurns) {
    struct CCase {
        double m_dMeasured;  // from the first point
        double m_dComputedSeconds;
        bool m_bGivenFromSecond;
        double m_dExpectedSeconds;
    };
    // The expected value is measured minus computed, reduced into [-180°, 180°]. Thus 0°00'05"
    // against -10" gives 15", and 45° against 45° - 2" gives 2".
    const CCase cases[] = {
        {Seconds(359, 59, 50), 5.0, false, -15.0},
        {Seconds(0, 0, 5), -10.0, false, 15.0},
        {Seconds(179, 59, 50), 5.0, true, -15.0},  // given from B: 359°59'50" from A
        {Seconds(45, 0, 0), 45 * 3600.0 - 2.0, false, 2.0},
    };
    for (const CCase& c : cases) {
        CAdjustNetwork network;
        network.Initial("A", {0, 0});
        const double toB = c.m_dComputedSeconds * kSecond;
        network.Unknown("B", {500 * std::cos(toB), 500 * std::sin(toB)});
        if (c.m_bGivenFromSecond) {
            // The side runs from A (made by the distance); the direction angle is given from B.
            network.Net().AddDistance(network.P("A"), network.P("B"), 500.0, 0.01);
            network.Net().AddDirectionAngle(network.P("B"), network.P("A"), c.m_dMeasured, 5.0);
            // This guards the premise of the case: if the side ran from B, the reversal would not
            // be exercised.
            ASSERT_EQ(network.Net().Sides().front()->m_pFirst->m_strName, "A");
        } else {
            network.Net().AddDirectionAngle(network.P("A"), network.P("B"), c.m_dMeasured, 5.0);
        }
        const std::vector<CLinearObservation> observations = LinearizeObservations(network.Net());
        // With the distance present there are two rows. The check reads row 0 as the direction
        // angle, because the distance is exact and would have a zero free term.
        ASSERT_EQ(observations.size(), c.m_bGivenFromSecond ? 2u : 1u);
        EXPECT_NEAR(observations[0].m_dFree / kSecond, c.m_dExpectedSeconds, 1e-6);
    }
}

// ---------------------------------------------------------------------------------------------
// Unit weight error

TEST(UnitWeightError, CountsOnlyResidualsAboveTheThreshold) {
    struct CCase {
        const char* m_szName;
        std::function<void(CAdjustNetwork&)> m_Build;
        // The expected divisor, one per counted residual minus two per unknown point, with a
        // result of 0 or less taken as 1.
        double m_dDivisor;  // the expected count
    };
    // In "an exact distance is not counted" P is at its true place, so the A-P distance has a zero
    // residual and drops out. That leaves 2 counted minus 2 unknowns = 0, which is taken as 1. The
    // last case counts 3 distances and 1 angle minus 2 unknowns = 2.
    const CCase cases[] = {
        {"two observations for two unknowns: count 0 taken as 1",
         [](CAdjustNetwork& n) {
             n.Initial("A", {0, 0});
             n.Unknown("P", {300, 400}, {0.3, -0.2});
             n.Distance("A", "P");
             n.DirectionAngle("A", "P");
         },
         1.0},
        {"four observations for two unknowns",
         [](CAdjustNetwork& n) {
             n.Initial("A", {0, 0});
             n.Initial("B", {0, 600});
             n.Unknown("P", {300, 400}, {0.3, -0.2});
             n.Distance("A", "P", 0.01);
             n.Distance("B", "P", -0.02);
             n.DirectionAngle("A", "P", 3.0);
             n.Station("B", 5.0, {{"A", 0.0}, {"P", 2.0}});
         },
         2.0},
        {"an exact distance is not counted",
         [](CAdjustNetwork& n) {
             n.Initial("A", {0, 0});
             n.Initial("B", {0, 600});
             n.Unknown("P", {300, 400});
             n.Distance("A", "P");
             n.DirectionAngle("A", "P", 5.0);
             n.Distance("B", "P", 0.01);
         },
         1.0},
        {"observations between initial points count too",
         [](CAdjustNetwork& n) {
             n.Initial("A", {0, 0});
             n.Initial("B", {0, 600});
             n.Unknown("P", {300, 400}, {0.1, 0.1});
             n.Distance("A", "B", 0.02);
             n.Distance("A", "P");
             n.Distance("B", "P");
             n.Station("A", 5.0, {{"B", 0.0}, {"P", 0.0}});
         },
         2.0},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.m_szName);
        CAdjustNetwork network;
        c.m_Build(network);
        const CReferenceSolver reference(network);
        // The weighted residuals at the approximate coordinates. UnitWeightError is checked
        // without adjusting, so it must use the coordinates as they stand.
        const Eigen::VectorXd v = reference.SqrtWeights().asDiagonal() * reference.Residuals(reference.Coordinates());
        // The tolerance is relative to the weighted residual norm, so large and small cases are
        // held equally tight.
        EXPECT_NEAR(network.Net().UnitWeightError(), std::sqrt(v.squaredNorm() / c.m_dDivisor),
                    1e-9 * std::sqrt(v.squaredNorm()));
    }
}

// Exact measurements at exact coordinates: nothing is counted and the count stays at -2, yet
// the point is fixed by its two measurements; the count is taken as 1, as a count of 0 is.
TEST(UnitWeightError, ResidualsBelowTheThresholdDoNotMakeItUndefined) {
    CAdjustNetwork network;
    network.Initial("A", {0, 0});
    network.Unknown("P", {300, 400});
    network.Distance("A", "P");
    network.DirectionAngle("A", "P");
    // With nothing counted, the count is 0 - 2 = -2, which is taken as 1, so the result is
    // sqrt(0/1) = 0 rather than a division by a negative or zero count.
    EXPECT_EQ(network.Net().UnitWeightError(), 0.0);
}

// ---------------------------------------------------------------------------------------------
// One step against Gauss-Newton

// Three initial points and four points to determine: stations with redundant directions, a
// measured angle, a direction angle and distances, every measurement a little off; approximate
// coordinates some centimetres from the truth.
void BuildSmallNetwork(CAdjustNetwork& n) {
    n.Initial("A", {6000, 3000});
    n.Initial("B", {6250, 3900});
    n.Initial("C", {5300, 4100});
    n.Unknown("P1", {5750, 3420}, {0.06, -0.04});
    n.Unknown("P2", {5900, 3850}, {-0.05, 0.03});
    n.Unknown("P3", {5500, 3700}, {0.02, 0.07});
    // A Cyrillic point name among the Latin ones. Names must survive linearisation and lookup
    // unchanged.
    n.Unknown("П4", {5250, 3350}, {-0.07, -0.05});
    n.Station("A", 5.0, {{"B", 0.0}, {"P1", 3.0}, {"П4", -2.0}});
    n.Station("P1", 5.0, {{"A", 1.0}, {"P2", -4.0}, {"C", 2.5}, {"P3", 0.0}, {"П4", 3.5}});
    n.Station("P2", 5.0, {{"B", -1.5}, {"P3", 2.0}, {"P1", 0.0}});
    n.Station("P3", 5.0, {{"P2", 3.0}, {"C", -2.0}, {"П4", 1.0}, {"P1", 0.0}});
    n.Station("П4", 5.0, {{"P3", 0.0}, {"A", 4.0}});
    n.Angle("B", "P2", "C", 6.0, 10.0);
    n.DirectionAngle("C", "P3", -4.0, 8.0);
    n.Distance("A", "P1", 0.004, 0.005);
    n.Distance("P1", "P2", -0.006, 0.005);
    n.Distance("P2", "P3", 0.003, 0.005);
    n.Distance("P3", "C", -0.002, 0.005);
    n.Distance("П4", "A", 0.005, 0.008);
    n.Distance("P1", "П4", 0.0, 0.0);  // error 0: weighs as 0.0001 m
}

struct CNetworkCase {
    const char* m_szName;
    std::function<void(CAdjustNetwork&)> m_Build;
};
void PrintTo(const CNetworkCase& c, std::ostream* out) { *out << c.m_szName; }

// Each network is used both by the one-step comparison and by the dense-sparse comparison below,
// so every one of them must adjust successfully.
const CNetworkCase kNetworkCases[] = {
    {"small", BuildSmallNetwork},
    {"grid5x4",
     [](CAdjustNetwork& n) {
         CGridOptions options;
         options.m_nRows = 5;
         options.m_nColumns = 4;
         // Indices of the grid points made initial. Which positions they are depends on MakeGrid's
         // numbering.
         options.m_Initial = {0, 19};
         MakeGrid(n, options);
     }},
    {"grid9x9",
     [](CAdjustNetwork& n) {
         CGridOptions options;
         options.m_nRows = 9;
         options.m_nColumns = 9;
         options.m_Initial = {0, 8, 40, 72};
         options.m_dOffset = 0.08;
         options.m_nSeed = 11;
         MakeGrid(n, options);
     }},
    {"grid3x12 without direction angles",
     [](CAdjustNetwork& n) {
         CGridOptions options;
         options.m_nRows = 3;
         options.m_nColumns = 12;
         options.m_Initial = {0, 35};
         // Set to 0, this grid carries no direction angles, matching the case name.
         options.m_nAzimuthEvery = 0;
         options.m_nSeed = 3;
         MakeGrid(n, options);
     }},
};

// The largest separation between same-named points of two coordinate maps. It returns 0 for an
// empty map, and b.at throws std::out_of_range if b lacks a name of a.
double MaxDistance(const std::map<std::string, CXY>& a, const std::map<std::string, CXY>& b) {
    double largest = 0.0;
    for (const auto& [name, at] : a) largest = std::max(largest, Length(at, b.at(name)));
    return largest;
}

// Parameterised over kNetworkCases. It holds no state of its own.
class AdjustmentStep : public ::testing::TestWithParam<CNetworkCase> {};

TEST_P(AdjustmentStep, AgreesWithGaussNewtonOnTheObservationEquations) {
    CAdjustNetwork network;
    GetParam().m_Build(network);
    // Captured before Adjust, because Adjust rewrites the network's coordinates in place.
    const std::map<std::string, CXY> approximate = network.Coordinates();

    // Both reference solvers are built before Adjust. Built afterwards, they would start from the
    // adjusted coordinates and the comparison would be vacuous.
    CReferenceSolver oneStep(network);
    oneStep.Step();
    CReferenceSolver converged(network);
    converged.Converge();

    double mu = 0.0;
    CAdjustmentFailure failure;
    // The failure reason is streamed on a failed assertion, so a refusal prints why the network
    // was refused.
    ASSERT_EQ(network.Net().Adjust(mu, &failure), EAdjustResult::Done) << failure.m_strReason;
    EXPECT_TRUE(failure.m_strReason.empty());
    const std::map<std::string, CXY> adjusted = network.Coordinates();

    // The same linearisation solved another way: the same corrections.
    EXPECT_LT(MaxDistance(adjusted, oneStep.Coordinates()), 1e-6);
    // The tolerance is relative to mu, because networks differ in how inconsistent their
    // measurements are.
    EXPECT_NEAR(mu, oneStep.UnitWeightError(), 1e-6 * mu);
    // Initial points stay where they are.
    for (const auto& [name, at] : approximate)
        if (network.IsInitial(name)) {
            EXPECT_EQ(adjusted.at(name).x, at.x) << name;
            EXPECT_EQ(adjusted.at(name).y, at.y) << name;
        }

    // The single step lands on the least-squares solution up to the nonlinearity of the
    // observation equations over the distance from the approximations, which are centimetres
    // away: the step must have removed nearly all of that.
    const double start = MaxDistance(approximate, converged.Coordinates());
    const double remaining = MaxDistance(adjusted, converged.Coordinates());
    EXPECT_GT(start, 0.01);
    EXPECT_LT(remaining, 1e-4);
    EXPECT_LT(remaining, start / 100);
    // The looser 1e-3 tolerance allows for mu being evaluated after one step rather than at
    // convergence.
    EXPECT_NEAR(mu, converged.UnitWeightError(), 1e-3 * mu);
    EXPECT_GT(mu, 0.1) << "the measurements were made inconsistent on purpose";
}

INSTANTIATE_TEST_SUITE_P(Networks, AdjustmentStep, ::testing::ValuesIn(kNetworkCases),
                         [](const ::testing::TestParamInfo<CNetworkCase>& info) { return "case" + std::to_string(info.index); });

// ---------------------------------------------------------------------------------------------
// Dense and sparse solver

double RelativeGap(double a, double b) {
    // Handles equal values, including both zero, before the division, which would otherwise be
    // 0/0.
    if (a == b) return 0.0;
    return std::fabs(a - b) / std::max(std::fabs(a), std::fabs(b));
}

class SolverAgreement : public ::testing::TestWithParam<CNetworkCase> {};

TEST_P(SolverAgreement, DenseAndSparseGiveTheSameAdjustmentAndPrecision) {
    // Two identical copies of the network, built by the same callback, one forced onto each
    // solver, so any difference comes from the solver alone.
    CAdjustNetwork dense;
    CAdjustNetwork sparse;
    GetParam().m_Build(dense);
    GetParam().m_Build(sparse);
    dense.Net().m_eForcedSolver = ESolverKind::Dense;
    sparse.Net().m_eForcedSolver = ESolverKind::Sparse;
    double muDense = 0.0;
    double muSparse = 0.0;
    ASSERT_EQ(dense.Net().Adjust(muDense), EAdjustResult::Done);
    ASSERT_EQ(sparse.Net().Adjust(muSparse), EAdjustResult::Done);
    // Within 1e-9 m of each other, far tighter than the step's agreement with Gauss-Newton.
    EXPECT_LT(MaxDistance(dense.Coordinates(), sparse.Coordinates()), 1e-9);
    EXPECT_LT(RelativeGap(muDense, muSparse), 1e-9);

    CPrecisionEstimate a;
    CPrecisionEstimate b;
    ASSERT_TRUE(EstimatePrecision(dense.Net(), a));
    ASSERT_TRUE(EstimatePrecision(sparse.Net(), b));
    ASSERT_EQ(a.m_Rows.size(), b.m_Rows.size());
    // An empty row list would make the loop below pass without checking anything.
    ASSERT_FALSE(a.m_Rows.empty());
    EXPECT_LT(RelativeGap(a.m_dMu, b.m_dMu), 1e-9);
    for (size_t k = 0; k < a.m_Rows.size(); ++k) {
        const CPrecisionRow& x = a.m_Rows[k];
        const CPrecisionRow& y = b.m_Rows[k];
        SCOPED_TRACE(x.m_pPoint->m_strName + " - " + x.m_pOther->m_strName);
        EXPECT_EQ(x.m_pPoint->m_strName, y.m_pPoint->m_strName);
        EXPECT_EQ(x.m_pOther->m_strName, y.m_pOther->m_strName);
        // Row order and the first-row-of-point flag must also agree, not just the numbers.
        EXPECT_EQ(x.m_bFirstOfPoint, y.m_bFirstOfPoint);
        // Six precision figures of each row are compared by relative gap, so large and small
        // values are judged on the same scale.
        for (auto [p, q] : {std::pair{x.m_dM, y.m_dM}, {x.m_dMx, y.m_dMx}, {x.m_dMy, y.m_dMy}, {x.m_dMs, y.m_dMs},
                            {x.m_dT, y.m_dT}, {x.m_dMa, y.m_dMa}})
            EXPECT_LT(RelativeGap(p, q), 1e-9) << p << " vs " << q;
    }
}

INSTANTIATE_TEST_SUITE_P(Networks, SolverAgreement, ::testing::ValuesIn(kNetworkCases),
                         [](const ::testing::TestParamInfo<CNetworkCase>& info) { return "case" + std::to_string(info.index); });

// ---------------------------------------------------------------------------------------------
// Networks that cannot be determined

struct CFailureCase {
    const char* m_szName;
    std::function<void(CAdjustNetwork&)> m_Build;
    std::string m_strReason;
    std::vector<std::string> m_Undetermined;
    // Every case in the table keeps the default, so EstimatePrecision is also expected to refuse
    // each network with the same reason.
    bool m_bPrecisionFails = true;  // at the (unchanged) approximate coordinates
};
void PrintTo(const CFailureCase& c, std::ostream* out) { *out << c.m_szName; }

const CFailureCase kFailureCases[] = {
    {"no initial point",
     [](CAdjustNetwork& n) {
         // Both points are unknown, so nothing anchors the network even though the measurements
         // are redundant.
         n.Unknown("A", {0, 0});
         n.Unknown("B", {0, 500}, {0.1, 0.1});
         n.Station("A", 5.0, {{"B", 0.0}});
         n.Distance("A", "B", 0.01);
         n.DirectionAngle("A", "B", 3.0);
     },
     "Сеть не может быть уравнена: в сети нет исходных пунктов.",
     {"A", "B"}},
    {"a point tied by one distance",
     [](CAdjustNetwork& n) {
         n.Initial("A", {0, 0});
         n.Initial("B", {0, 600});
         n.Unknown("P", {300, 400}, {0.1, -0.1});
         n.Unknown("Q1", {700, 300}, {0.2, 0.1});
         n.Distance("A", "P", 0.01);
         n.Distance("B", "P", -0.01);
         n.Station("A", 5.0, {{"B", 0.0}, {"P", 3.0}});
         // Q1 has one distance to P and nothing else, so its position along the circle about P is
         // free.
         n.Distance("P", "Q1", 0.01);
     },
     "Сеть не может быть уравнена: не определяются пункты: Q1.",
     {"Q1"}},
    {"a part of the network without an initial point",
     [](CAdjustNetwork& n) {
         n.Initial("A", {0, 0});
         n.Initial("B", {0, 600});
         n.Unknown("P", {300, 400}, {0.1, -0.1});
         n.Distance("A", "P", 0.01);
         n.Distance("B", "P", -0.01);
         n.Station("A", 5.0, {{"B", 0.0}, {"P", 3.0}});
         // A rigid triangle far away, tied to nothing that is fixed.
         n.Unknown("K1", {2000, 2000});
         n.Unknown("K2", {2300, 2100}, {0.05, 0.0});
         n.Unknown("K3", {2100, 2400}, {0.0, 0.05});
         n.Distance("K1", "K2", 0.01);
         n.Distance("K2", "K3", 0.0);
         n.Distance("K3", "K1", -0.01);
         n.Station("K1", 5.0, {{"K2", 0.0}, {"K3", 2.0}});
         n.Station("K2", 5.0, {{"K3", 0.0}, {"K1", 2.0}});
     },
     "Сеть не может быть уравнена: не определяются пункты: K1, K2, K3.",
     {"K1", "K2", "K3"}},
    {"a point whose station has no direction",
     [](CAdjustNetwork& n) {
         n.Initial("A", {0, 0});
         n.Unknown("P", {300, 400}, {0.1, -0.1});
         // П2 has no measurement at all; the empty station below adds none.
         n.Unknown("П2", {900, 100});
         n.Distance("A", "P", 0.01);
         n.DirectionAngle("A", "P", 2.0);
         n.Net().AddStation(n.P("П2"), 5.0);
     },
     "Сеть не может быть уравнена: не определяются пункты: П2.",
     {"П2"}},
    {"a point sighted by a station of one direction only",
     [](CAdjustNetwork& n) {
         n.Initial("A", {0, 0});
         n.Initial("B", {0, 600});
         n.Unknown("P", {300, 400}, {0.1, -0.1});
         n.Unknown("R", {-300, 200});
         n.Distance("A", "P", 0.01);
         n.Distance("B", "P", -0.01);
         n.Station("B", 5.0, {{"A", 0.0}, {"P", 3.0}});
         // A station with a single direction forms no angle, as the direction-count test shows, so
         // R gets no observation.
         n.Station("A", 5.0, {{"R", 0.0}});
     },
     "Сеть не может быть уравнена: не определяются пункты: R.",
     {"R"}},
    {"approximate coordinates on top of the station",
     [](CAdjustNetwork& n) {
         n.Initial("A", {0, 0});
         n.Initial("B", {0, 600});
         // The shift puts P's approximation at (0, 0), on station A, so the direction from A to P
         // has no defined angle and no gradient.
         n.Unknown("P", {300, 400}, {-300, -400});
         n.Station("A", 5.0, {{"B", 0.0}, {"P", 3.0}});
         n.Distance("B", "P", 0.01);
     },
     "Сеть не может быть уравнена: не определяются пункты: P.",
     {"P"}},
};

class NotDeterminable : public ::testing::TestWithParam<CFailureCase> {};

TEST_P(NotDeterminable, NothingChangesAndTheUserIsToldWhy) {
    // Both solvers must refuse in the same way, with the same message, the same list, unchanged
    // coordinates and mu left at its initial value.
    for (ESolverKind kind : {ESolverKind::Dense, ESolverKind::Sparse}) {
        CAdjustNetwork network;
        GetParam().m_Build(network);
        network.Net().m_eForcedSolver = kind;
        const std::map<std::string, CXY> before = network.Coordinates();
        double mu = 0.0;
        CAdjustmentFailure failure;
        EXPECT_EQ(network.Net().Adjust(mu, &failure), EAdjustResult::NotDeterminable);
        // On refusal, mu is set to the initial value rather than left at the caller's 0.
        EXPECT_EQ(mu, kInitialUnitWeightError);
        EXPECT_EQ(failure.m_strReason, GetParam().m_strReason);
        EXPECT_EQ(failure.m_Undetermined, GetParam().m_Undetermined);
        for (const auto& [name, at] : network.Coordinates()) {
            EXPECT_EQ(at.x, before.at(name).x) << name;
            EXPECT_EQ(at.y, before.at(name).y) << name;
        }
        if (GetParam().m_bPrecisionFails) {
            CPrecisionEstimate estimate;
            CAdjustmentFailure precisionFailure;
            EXPECT_FALSE(EstimatePrecision(network.Net(), estimate, &precisionFailure));
            EXPECT_EQ(precisionFailure.m_strReason, GetParam().m_strReason);
            EXPECT_TRUE(estimate.m_Rows.empty());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, NotDeterminable, ::testing::ValuesIn(kFailureCases),
                         [](const ::testing::TestParamInfo<CFailureCase>& info) { return "case" + std::to_string(info.index); });

// A point fixed by exactly its two measurements (no redundancy) whose residuals all vanish
// after the step is adjusted, not refused: the count is taken as 1 as the count 0 is.
TEST(NoRedundancy, ExactlyDeterminedPointIsAdjusted) {
    for (ESolverKind kind : {ESolverKind::Dense, ESolverKind::Sparse}) {
        CAdjustNetwork network;
        network.Initial("A", {0, 0});
        network.Unknown("P", {60, 80}, {0.001, -0.001});
        // Huge standard errors give tiny weights. P is still exactly determined, since two
        // measurements fix two unknowns.
        network.Distance("A", "P", 0.0, 1000.0);
        network.DirectionAngle("A", "P", 0.0, 1e6);
        network.Net().m_eForcedSolver = kind;
        // Starting mu at the initial value shows that a successful adjustment overwrites it.
        double mu = kInitialUnitWeightError;
        CAdjustmentFailure failure;
        ASSERT_EQ(network.Net().Adjust(mu, &failure), EAdjustResult::Done) << failure.m_strReason;
        EXPECT_TRUE(std::isfinite(mu));
        // After the step every residual vanishes, so the count is 2 - 2 = 0, which is taken as 1,
        // and mu is near 0 rather than infinite or NaN.
        EXPECT_LT(mu, 1e-6);
        const CXY at = network.Coordinates().at("P");
        EXPECT_NEAR(at.x, 60.0, 1e-6);
        EXPECT_NEAR(at.y, 80.0, 1e-6);
    }
}

TEST(NotDeterminableNames, ALongListIsCut) {
    CAdjustNetwork network;
    network.Initial("A", {0, 0});
    network.Unknown("P", {300, 400});
    network.Distance("A", "P", 0.01);
    network.DirectionAngle("A", "P", 2.0);
    std::vector<std::string> names;
    // Twenty-five points, each with an empty station and no measurement, so all of them are
    // undetermined.
    for (int k = 1; k <= 25; ++k) {
        names.push_back("N" + std::to_string(k));
        network.Unknown(names.back(), {100.0 * k, 0});
    }
    // Created in this order; the message keeps the table order.
    for (const std::string& name : names) network.Net().AddStation(network.P(name), 5.0);
    std::vector<std::string> inTableOrder;
    // The expected order comes from the network's point table. The 'N' filter leaves out A and P,
    // which are determined.
    for (const CNetPoint* point : network.Net().Points())
        if (point->m_strName[0] == 'N') inTableOrder.push_back(point->m_strName);
    std::string shown;
    // The message names only the first 20 points, joined by ", ". The remaining 25 - 20 = 5 are
    // counted in the suffix " и еще 5.".
    for (size_t k = 0; k < 20; ++k) shown += (k ? ", " : "") + inTableOrder[k];

    double mu = 0.0;
    CAdjustmentFailure failure;
    EXPECT_EQ(network.Net().Adjust(mu, &failure), EAdjustResult::NotDeterminable);
    EXPECT_EQ(failure.m_strReason, "Сеть не может быть уравнена: не определяются пункты: " + shown + " и еще 5.");
    // The list handed back is not cut: all 25 names in table order.
    EXPECT_EQ(failure.m_Undetermined, inTableOrder);
}

// A network of initial points only has nothing to correct; its unit weight error still comes
// from the measurements between them.
TEST(AdjustmentWithoutUnknowns, OnlyTheUnitWeightErrorIsComputed) {
    CAdjustNetwork network;
    network.Initial("A", {0, 0});
    network.Initial("B", {300, 400});
    network.Initial("C", {-200, 450});
    network.Distance("A", "B", 0.02);
    network.Distance("B", "C", -0.01);
    // The station sights two targets, which gives one angle. Together with the two distances that
    // makes three observations.
    network.Station("A", 5.0, {{"B", 0.0}, {"C", 4.0}});
    double mu = 0.0;
    ASSERT_EQ(network.Net().Adjust(mu), EAdjustResult::Done);
    const CReferenceSolver reference(network);
    const Eigen::VectorXd v = reference.SqrtWeights().asDiagonal() * reference.Residuals(reference.Coordinates());
    // With no unknowns the count is 3 - 0 = 3.
    EXPECT_NEAR(mu, std::sqrt(v.squaredNorm() / 3.0), 1e-9);
    CPrecisionEstimate estimate;
    EXPECT_TRUE(EstimatePrecision(network.Net(), estimate));
    // Precision estimation succeeds but yields no rows, since there is no point to estimate.
    EXPECT_TRUE(estimate.m_Rows.empty());
}

// ---------------------------------------------------------------------------------------------
// Out of memory

TEST(AdjustmentOutOfMemory, NothingChangesAndMuIsTheInitialValue) {
    CAdjustNetwork network;
    CGridOptions options;
    options.m_nRows = 15;
    options.m_nColumns = 15;
    options.m_Initial = {0, 14, 210, 224};
    MakeGrid(network, options);
    // With 221 unknown points there are 442 unknowns. 442 × 442 × 8 bytes is about 1.56 MB, above
    // the 1 MiB limit set below.
    network.Net().m_eForcedSolver = ESolverKind::Dense;  // 442 x 442 doubles: 1.5 MB at once
    const std::map<std::string, CXY> before = network.Coordinates();
    double mu = 0.0;
    CAdjustmentFailure failure;
    CPrecisionEstimate estimate;
    bool estimated = true;
    CAdjustmentFailure precisionFailure;
    EAdjustResult result = EAdjustResult::Done;
    {
        // The limit is scoped to this block. Both calls run under it, and it is released before
        // the final Adjust outside.
        CAllocationLimit limit(1 << 20);
        result = network.Net().Adjust(mu, &failure);
        estimated = EstimatePrecision(network.Net(), estimate, &precisionFailure);
    }
    EXPECT_EQ(result, EAdjustResult::OutOfMemory);
    // mu comes back as 100000.0 on running out of memory, although it entered as 0.
    EXPECT_EQ(mu, 100000.0);
    EXPECT_EQ(failure.m_strReason, kAdjustOutOfMemory);
    EXPECT_FALSE(estimated);
    EXPECT_EQ(precisionFailure.m_strReason, kAdjustOutOfMemory);
    // The size check comes first, because the loop only walks points present after the call.
    EXPECT_EQ(network.Coordinates().size(), before.size());
    for (const auto& [name, at] : network.Coordinates()) {
        EXPECT_EQ(at.x, before.at(name).x) << name;
        EXPECT_EQ(at.y, before.at(name).y) << name;
    }
    // Without the limit the same network adjusts.
    EXPECT_EQ(network.Net().Adjust(mu), EAdjustResult::Done);
}

}  // namespace
