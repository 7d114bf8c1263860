// The diagnostics of an adjusted network against an independent dense computation: the same
// observation equations (atan2 and hypot, differentiated numerically) evaluated at the adjusted
// coordinates, N^-1 formed whole and q_vv = diag(P^-1 - A N^-1 A^T).
#include <gtest/gtest.h>

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "model/settings/ObjectSettings.h"
#include "planar/AdjustTestNetwork.h"
#include "planar/diagnostics/DiagnosticsTestNetwork.h"
#include "planar/adjustment/NormalSystem.h"
#include "planar/adjustment/PlanAdjustment.h"
#include "planar/diagnostics/Distributions.h"
#include "planar/diagnostics/NetworkDiagnostics.h"

namespace {

using namespace adjust_test;
using namespace diagnostics_test;

// What the dense computation gives, by the key of each observation.
struct CDenseObservation {
    // Residual of the observation from the reference solver, taken at the adjusted coordinates.
    double m_dV = 0.0;
    // Cofactor of the residual, 1/p minus the diagonal entry of A N^-1 A^T; it is zero when no
    // other observation checks this one.
    double m_dQvv = 0.0;
    // The weight p, the square of the solver's square-root weight.
    double m_dWeight = 0.0;
};
// Whole-network reference: the per-observation values, the inverse normal matrix m_Q with one row
// and column per unknown coordinate, the redundancy f (rows minus columns of A) and mu.
struct CDenseReference {
    std::map<std::string, CDenseObservation> m_Observations;
    Eigen::MatrixXd m_Q;
    double m_dMu = 0.0;
    int m_nRedundancy = 0;
    // Kept after solving because the ellipse check needs IndexOf to find each point's 2x2 block in
    // m_Q.
    CReferenceSolver m_Solver;
};

// Orders the two names so the key does not depend on which end came first: ("B", "A") and ("A",
// "B") both give "A|B".
std::string SortedPair(const std::string& a, const std::string& b) { return a < b ? a + "|" + b : b + "|" + a; }

// Builds the matching key for an equation. An angle keeps its three points in order, because from,
// at and to are not interchangeable; direction angles and distances go by their sorted pair.
std::string KeyOf(const CObservationEquation& equation) {
    switch (equation.m_eKind) {
        case CObservationEquation::kAngle: return "angle|" + equation.m_strA + "|" + equation.m_strB + "|" + equation.m_strC;
        case CObservationEquation::kAzimuth: return "azimuth|" + SortedPair(equation.m_strA, equation.m_strB);
        case CObservationEquation::kDistance: return "distance|" + SortedPair(equation.m_strA, equation.m_strB);
    }
    return "";
}

// A side's direction angle is reported from the side's first point, which need not be where it
// was measured from: direction angles and distances are matched by their pair of points.
std::string KeyOf(const CObservationDiagnostics& row) {
    // These keys must be spelled exactly like the equation keys, or the lookup in the test finds
    // no dense counterpart for the row.
    switch (row.m_eKind) {
        case EObservationKind::Angle:
            return "angle|" + row.m_pFrom->m_strName + "|" + row.m_pAt->m_strName + "|" + row.m_pTo->m_strName;
        case EObservationKind::Azimuth: return "azimuth|" + SortedPair(row.m_pFrom->m_strName, row.m_pTo->m_strName);
        case EObservationKind::Distance: return "distance|" + SortedPair(row.m_pFrom->m_strName, row.m_pTo->m_strName);
    }
    return "";
}

// Recomputes the diagnostics the long way at the network's adjusted coordinates. N = A^T P A is
// inverted whole, and q_vv comes from the diagonal of A N^-1 A^T. Each row's values are stored
// under its key, so the comparison does not depend on the order of rows.
CDenseReference SolveDensely(CAdjustNetwork& network) {
    CDenseReference reference{{}, {}, 0.0, 0, CReferenceSolver(network)};
    CReferenceSolver& solver = reference.m_Solver;
    // The coordinates must be set before A and v are formed, so both are evaluated at the adjusted
    // point the diagnostics also use.
    solver.SetCoordinates(network.Coordinates());
    const Eigen::MatrixXd a = solver.Jacobian(solver.Coordinates());
    // Squares each square-root weight: 0.2 gives p = 0.04.
    const Eigen::VectorXd p = solver.SqrtWeights().cwiseAbs2();
    const Eigen::VectorXd v = solver.Residuals(solver.Coordinates());
    // Applies P as a diagonal, so no full observations-by-observations matrix is built.
    const Eigen::MatrixXd n = a.transpose() * p.asDiagonal() * a;
    // Inverting N whole needs N to be nonsingular, that is, the network's initial points must fix
    // its position and rotation.
    reference.m_Q = n.inverse();
    const Eigen::MatrixXd aqa = a * reference.m_Q * a.transpose();
    // Observations minus unknowns: for example, 30 equations on 20 coordinates give f = 10.
    reference.m_nRedundancy = static_cast<int>(a.rows() - a.cols());
    // mu = sqrt(v^T P v / f); with v^T P v = 40 and f = 10, mu = 2.
    reference.m_dMu = std::sqrt(v.dot(p.asDiagonal() * v) / reference.m_nRedundancy);
    for (Eigen::Index k = 0; k < a.rows(); ++k) {
        // Row k of A is taken to belong to the k-th equation of network.Equations(); the key
        // lookup depends on that order.
        const CObservationEquation& equation = network.Equations()[static_cast<size_t>(k)];
        // A second equation with the same key would replace the first, and the size comparison in
        // the test would then fail.
        reference.m_Observations[KeyOf(equation)] = {v[k], 1.0 / p[k] - aqa(k, k), p[k]};
    }
    return reference;
}

// Relative for values of 1 and more; small values (a w near zero is the difference of nearly
// equal numbers) to the same absolute tolerance.
void ExpectClose(double actual, double expected, double tolerance, const std::string& what) {
    // The tolerance scales with |expected| once it is past 1. With tolerance 1e-9, expected 250
    // allows 2.5e-7, while expected 0.3 allows 1e-9.
    EXPECT_NEAR(actual, expected, tolerance * std::max(1.0, std::fabs(expected))) << what;
}

// One parameter set: a name that becomes the test's suffix, the grid to build, and an optional
// solver to force.
struct CDenseCase {
    const char* m_pszName;
    CGridOptions m_Grid;
    // Copied into m_eForcedSolver; nullopt leaves the solver choice to the network.
    std::optional<ESolverKind> m_eSolver;
};

// Grid options from a size, the indices of the initial points and a random seed.
CGridOptions Grid(int rows, int columns, std::vector<int> initial, unsigned seed) {
    CGridOptions options;
    options.m_nRows = rows;
    options.m_nColumns = columns;
    options.m_Initial = std::move(initial);
    options.m_nSeed = seed;
    return options;
}

// Takes the options by value and returns the changed copy, so it wraps a Grid(...) call. The
// blunder of `seconds` goes on sight `sight` of station `station`.
CGridOptions WithBlunder(CGridOptions options, int station, size_t sight, double seconds) {
    options.m_nBlunderStation = station;
    options.m_nBlunderSight = sight;
    options.m_dBlunder = seconds;
    return options;
}

class DenseAgreement : public ::testing::TestWithParam<CDenseCase> {};

// Adjusts and diagnoses the grid, then checks each observation's redundancy, residual, w, tau,
// residual error, minimal bias and flag, and each point's ellipse, against the dense reference.
TEST_P(DenseAgreement, EllipsesRedundancyAndStandardizedResiduals) {
    const CDenseCase& c = GetParam();
    CAdjustNetwork network;
    MakeGrid(network, c.m_Grid);
    // Set before AdjustAndDiagnose, so the forced solver is the one that produces the diagnostics.
    network.Net().m_eForcedSolver = c.m_eSolver;
    const CNetworkDiagnostics diagnostics = AdjustAndDiagnose(network);
    // Runs after the adjustment, because the reference reads the adjusted coordinates from the
    // network.
    const CDenseReference reference = SolveDensely(network);
    const double mu = reference.m_dMu;

    // A hard assertion: with unequal counts, the per-row lookups below would not cover the same
    // observations.
    ASSERT_EQ(diagnostics.m_Observations.size(), reference.m_Observations.size());
    EXPECT_EQ(diagnostics.m_Test.m_nRedundancy, reference.m_nRedundancy);
    EXPECT_NEAR(diagnostics.m_Test.m_dMu, mu, 1e-10 * mu);
    double redundancySum = 0.0;
    for (const CObservationDiagnostics& row : diagnostics.m_Observations) {
        const std::string key = KeyOf(row);
        SCOPED_TRACE(key);
        ASSERT_EQ(reference.m_Observations.count(key), 1u);
        const CDenseObservation& dense = reference.m_Observations.at(key);
        // The redundancy numbers r = p * q_vv are the diagonal of the redundancy matrix, whose
        // trace is f; the sum is checked after the loop.
        redundancySum += row.m_dRedundancy;
        // Example: q_vv = 0.5 with p = 1.6 gives r = 0.8.
        EXPECT_NEAR(row.m_dRedundancy, dense.m_dQvv * dense.m_dWeight, 1e-9);
        // Both sides are scaled by sqrt(p), so angle and distance residuals, in different units,
        // share one tolerance.
        ExpectClose(row.m_dResidual * std::sqrt(dense.m_dWeight), dense.m_dV * std::sqrt(dense.m_dWeight), 1e-9, "v");
        // w = v / sqrt(q_vv): v = 0.006 with q_vv = 0.0004 gives 0.006 / 0.02 = 0.3.
        const double w = dense.m_dV / std::sqrt(dense.m_dQvv);
        // The grids of these cases give every observation some redundancy, so all three optionals
        // must be present on every row.
        ASSERT_TRUE(row.m_dW && row.m_dTau && row.m_dMinimalBias);
        ExpectClose(*row.m_dW, w, 1e-9, "w");
        ExpectClose(*row.m_dTau, w / mu, 1e-9, "tau");
        // The residual error is mu * sqrt(q_vv); it is compared as a ratio to 1, so tiny values do
        // not pass on the absolute tolerance alone.
        ExpectClose(row.m_dResidualError / (mu * std::sqrt(dense.m_dQvv)), 1.0, 1e-9, "mv");
        // The minimal detectable bias is the non-centrality divided by sqrt(p q_vv p).
        // Non-centrality 4 with p = 1 and q_vv = 0.25 gives 4 / 0.5 = 8.
        const double bias = diagnostics.m_dNonCentrality / std::sqrt(dense.m_dWeight * dense.m_dQvv * dense.m_dWeight);
        ExpectClose(*row.m_dMinimalBias / bias, 1.0, 1e-9, "mdb");
        // A row is flagged only when |w| is strictly above the critical value; a value equal to it
        // is not flagged.
        EXPECT_EQ(row.m_bFlagged, std::fabs(w) > diagnostics.m_dCriticalW);
    }
    EXPECT_NEAR(redundancySum, reference.m_nRedundancy, 1e-9);

    // Two coordinates per unknown point, so m_Q has twice as many rows as there are points with
    // ellipses.
    ASSERT_EQ(diagnostics.m_Ellipses.size(), static_cast<size_t>(reference.m_Q.rows() / 2));
    for (const CPointEllipse& ellipse : diagnostics.m_Ellipses) {
        SCOPED_TRACE(ellipse.m_pPoint->m_strName);
        // Row of the point's first coordinate in m_Q; a negative index means the point is not
        // among the unknowns.
        const int i = reference.m_Solver.IndexOf(ellipse.m_pPoint->m_strName);
        ASSERT_GE(i, 0);
        // The X, Y cofactor block of this point alone.
        const Eigen::Matrix2d block = reference.m_Q.block<2, 2>(i, i);
        // SelfAdjointEigenSolver sorts the eigenvalues in ascending order, so index 1 gives the
        // semi-major axis and index 0 the semi-minor.
        Eigen::SelfAdjointEigenSolver<Eigen::Matrix2d> eigen(block);
        const double a = mu * std::sqrt(eigen.eigenvalues()[1]);
        const double b = mu * std::sqrt(eigen.eigenvalues()[0]);
        // The eigenvector of the larger eigenvalue points along the major axis.
        const Eigen::Vector2d major = eigen.eigenvectors().col(1);
        double theta = std::atan2(major.y(), major.x());  // from X towards Y
        // An axis and its opposite are the same line, so the bearing is folded into [0, pi): -0.5
        // becomes 2.64.
        if (theta < 0) theta += kPi;
        if (theta >= kPi) theta -= kPi;
        EXPECT_NEAR(ellipse.m_dA, a, 1e-6 * a);
        EXPECT_NEAR(ellipse.m_dB, b, 1e-6 * b);
        // The bearing of a nearly round ellipse is barely defined; compare it as a direction.
        EXPECT_NEAR(std::remainder(ellipse.m_dTheta - theta, kPi), 0.0, 1e-6 * kPi);
        // The confidence semi-axis is the reported semi-axis times the reported scale, so the
        // tolerance is only rounding-sized.
        EXPECT_NEAR(ellipse.m_dConfidenceA, diagnostics.m_dConfidenceScale * ellipse.m_dA, 1e-15 * a);
        // The coordinate error m_x is mu times the square root of the X cofactor.
        EXPECT_NEAR(ellipse.m_dMx, mu * std::sqrt(block(0, 0)), 1e-6 * ellipse.m_dMx);
    }
}

// Both solvers run on one grid and must agree with the reference. A single initial point and a
// grid with a 50" blunder complete the set; the last lambda names each test after m_pszName.
INSTANTIATE_TEST_SUITE_P(
    Diagnostics, DenseAgreement,
    ::testing::Values(CDenseCase{"DenseSolver", Grid(4, 5, {0, 19}, 11), ESolverKind::Dense},
                      CDenseCase{"SparseSolver", Grid(4, 5, {0, 19}, 11), ESolverKind::Sparse},
                      CDenseCase{"OneInitialPoint", Grid(3, 4, {5}, 3), std::nullopt},
                      CDenseCase{"WithABlunder", WithBlunder(Grid(4, 4, {0, 15}, 5), 6, 2, 50.0), std::nullopt}),
    [](const ::testing::TestParamInfo<CDenseCase>& info) { return std::string(info.param.m_pszName); });

// A 50" blunder on one direction must show up as the largest w, on an angle at the blundered
// station, flagged, with the blundered target at one of its ends.
TEST(NetworkDiagnostics, ATenSigmaBlunderOnADirectionHasTheLargestWAndTheMark) {
    // The directions have a standard error of 5": the blunder is 50".
    const int station = 6;
    // Zero-based: the third sight of the station.
    const size_t sight = 2;
    CAdjustNetwork network;
    MakeGrid(network, WithBlunder(Grid(4, 4, {0, 15}, 5), station, sight, 50.0));
    const CNetworkDiagnostics diagnostics = AdjustAndDiagnose(network);
    // m_nLargestW is an index into m_Observations.
    ASSERT_TRUE(diagnostics.m_nLargestW);
    const CObservationDiagnostics& largest = diagnostics.m_Observations[*diagnostics.m_nLargestW];
    EXPECT_TRUE(largest.m_bFlagged);
    ASSERT_EQ(largest.m_eKind, EObservationKind::Angle);
    EXPECT_EQ(largest.m_pAt->m_strName, GridName(station));
    // The blundered target, as the station sees it in its sighting order.
    std::vector<std::string> targets;
    // Lists the targets of the blundered station in the order they were sighted, so index `sight`
    // names the target whose direction carries the blunder.
    for (const auto& candidate : network.Net().Stations())
        if (candidate->m_pPoint->m_strName == GridName(station))
            for (const CNetDirection& direction : candidate->m_Directions)
                targets.push_back(candidate->Target(direction)->m_strName);
    // Guards the indexing below.
    ASSERT_GT(targets.size(), sight);
    // The blundered direction enters the angles on both sides of it, so the target may be at
    // either end of the largest angle.
    EXPECT_TRUE(largest.m_pFrom->m_strName == targets[sight] || largest.m_pTo->m_strName == targets[sight])
        << largest.m_pFrom->m_strName << " - " << largest.m_pTo->m_strName;
}

// 0.001 is two-sided, so the critical w is the normal quantile at 0.9995, 3.2905. A grid without a
// blunder should then have no row flagged.
TEST(NetworkDiagnostics, ABlunderFreeNetworkFlagsNothingAtOneInAThousand) {
    CAdjustNetwork network;
    MakeGrid(network, Grid(4, 5, {0, 19}, 23));
    CDiagnosticLevels levels;
    levels.m_dSignificance = 0.001;
    const CNetworkDiagnostics diagnostics = AdjustAndDiagnose(network, levels);
    EXPECT_NEAR(diagnostics.m_dCriticalW, 3.290526731491926, 1e-12);
    // Guards that the check runs over a large number of rows.
    ASSERT_GE(diagnostics.m_Observations.size(), 200u);
    for (const CObservationDiagnostics& row : diagnostics.m_Observations) EXPECT_FALSE(row.m_bFlagged) << *row.m_dW;
}

// H hangs on the network: the measurements to it have no check. Their redundancy must be zero and
// they must get no w, tau or minimal bias; the rest must stay above the weak threshold.
TEST(NetworkDiagnostics, AMeasurementNothingChecksHasNoStandardizedResidual) {
    CAdjustNetwork network;
    MakeHangingPoint(network);
    const CNetworkDiagnostics diagnostics = AdjustAndDiagnose(network);
    int uncontrolled = 0;
    for (const CObservationDiagnostics& row : diagnostics.m_Observations) {
        // Only rows that end at H are uncontrolled.
        const bool hangs = row.m_pTo->m_strName == "H";
        SCOPED_TRACE(row.m_pFrom->m_strName + " - " + row.m_pTo->m_strName);
        if (!hangs) {
            EXPECT_GT(row.m_dRedundancy, kNoRedundancy);
            continue;
        }
        ++uncontrolled;
        EXPECT_NEAR(row.m_dRedundancy, 0.0, 1e-10);
        EXPECT_TRUE(row.IsWeak());
        // w = v / sqrt(q_vv) has no value when q_vv = 0, so these stay unset.
        EXPECT_FALSE(row.m_dW || row.m_dTau || row.m_dMinimalBias);
        EXPECT_FALSE(row.m_bFlagged);
        // mu * sqrt(q_vv) with q_vv = 0.
        EXPECT_NEAR(row.m_dResidualError, 0.0, 1e-9);
    }
    EXPECT_EQ(uncontrolled, 2);
    // The largest w is still chosen, and only among rows that have a w.
    ASSERT_TRUE(diagnostics.m_nLargestW);
    EXPECT_TRUE(diagnostics.m_Observations[*diagnostics.m_nLargestW].m_dW);
}

// The statistic mu^2 * f is tested two-sided against chi-square bounds with f degrees of freedom.
TEST(NetworkDiagnostics, GlobalTestIsTwoSidedChiSquareOfMuSquaredTimesF) {
    CAdjustNetwork network;
    MakeGrid(network, Grid(3, 4, {0, 11}, 9));
    CDiagnosticLevels levels;
    levels.m_dSignificance = 0.10;
    const CNetworkDiagnostics diagnostics = AdjustAndDiagnose(network, levels);
    const CGlobalTest& test = diagnostics.m_Test;
    EXPECT_EQ(test.m_nObservations, static_cast<int64_t>(network.Equations().size()));
    // A 3x4 grid with two initial points leaves 10 unknown points, which is 20 coordinates.
    EXPECT_EQ(test.m_nUnknowns, 20);
    EXPECT_EQ(test.m_nRedundancy, test.m_nObservations - test.m_nUnknowns);
    const double f = static_cast<double>(test.m_nRedundancy);
    EXPECT_DOUBLE_EQ(test.m_dStatistic, test.m_dMu * test.m_dMu * f);
    ASSERT_TRUE(test.m_dLowerBound && test.m_dUpperBound && test.m_bAccepted);
    // At significance 0.10, the bounds are the 0.05 and 0.95 quantiles.
    EXPECT_DOUBLE_EQ(*test.m_dLowerBound, ChiSquareQuantile(0.05, f));
    EXPECT_DOUBLE_EQ(*test.m_dUpperBound, ChiSquareQuantile(0.95, f));
    // The statistic is accepted when it lies within the bounds, both ends included.
    EXPECT_EQ(*test.m_bAccepted, test.m_dStatistic >= *test.m_dLowerBound && test.m_dStatistic <= *test.m_dUpperBound);
}

// With f = 0 there are no bounds, no acceptance and no largest w, but the single unknown point P
// still gets its ellipse.
TEST(NetworkDiagnostics, WithoutRedundancyThereIsNothingToTest) {
    CAdjustNetwork network;
    MakeWithoutRedundancy(network, "P");
    const CNetworkDiagnostics diagnostics = AdjustAndDiagnose(network);
    EXPECT_EQ(diagnostics.m_Test.m_nRedundancy, 0);
    EXPECT_FALSE(diagnostics.m_Test.m_dLowerBound || diagnostics.m_Test.m_dUpperBound || diagnostics.m_Test.m_bAccepted);
    EXPECT_FALSE(diagnostics.m_nLargestW);
    ASSERT_EQ(diagnostics.m_Ellipses.size(), 1u);
}

// Rows come grouped by kind, in the order angles, direction angles, distances, and within a kind
// in the order measured.
TEST(NetworkDiagnostics, RowsFollowTheMeasurementStatement) {
    CAdjustNetwork network;
    MakeHangingPoint(network);
    network.DirectionAngle("P", "A", 2.0, 5.0);
    const CNetworkDiagnostics diagnostics = AdjustAndDiagnose(network);
    std::vector<EObservationKind> kinds;
    for (const CObservationDiagnostics& row : diagnostics.m_Observations) kinds.push_back(row.m_eKind);
    // Three angles at A, three at B, one at Q; then the direction angle; then four distances.
    std::vector<EObservationKind> expected(7, EObservationKind::Angle);
    expected.push_back(EObservationKind::Azimuth);
    expected.insert(expected.end(), 4, EObservationKind::Distance);
    EXPECT_EQ(kinds, expected);
    // The third angle at A, from Q to B.
    const CObservationDiagnostics& closing = diagnostics.m_Observations[2];
    EXPECT_EQ(closing.m_pFrom->m_strName + closing.m_pAt->m_strName + closing.m_pTo->m_strName, "QAB");
}

// The settings hold percentages: 0.1 % becomes 0.001 and 99 % becomes 0.99. A power of 100 % is
// not a level, so the default 0.80 is used instead.
TEST(DiagnosticLevels, PercentagesOfTheSettingsWithTheDefaultsForValuesThatAreNotLevels) {
    CObjectSettings settings;
    settings.m_dSignificance = 0.1;
    settings.m_dTestPower = 100.0;
    settings.m_dEllipseConfidence = 99.0;
    const CDiagnosticLevels levels = DiagnosticLevels(settings);
    EXPECT_DOUBLE_EQ(levels.m_dSignificance, 0.001);
    EXPECT_DOUBLE_EQ(levels.m_dPower, 0.80);
    EXPECT_DOUBLE_EQ(levels.m_dConfidence, 0.99);
}

// Each of 0, 1, a negative value and NaN must make the estimate throw invalid_argument.
TEST(DiagnosticLevels, ComputingWithALevelOutsideZeroToOneIsRefused) {
    CAdjustNetwork network;
    MakeHangingPoint(network);
    double mu = 0.0;
    // The network is adjusted first, so the throw can only come from the bad level.
    ASSERT_EQ(network.Net().Adjust(mu), EAdjustResult::Done);
    for (double bad : {0.0, 1.0, -0.5, std::nan("")}) {
        CDiagnosticLevels levels;
        levels.m_dPower = bad;
        CNetworkDiagnostics diagnostics;
        EXPECT_THROW(EstimateDiagnostics(network.Net(), levels, diagnostics), std::invalid_argument) << bad;
    }
}

}  // namespace
