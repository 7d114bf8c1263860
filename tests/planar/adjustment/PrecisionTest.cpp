// The precision of an adjusted network: checked against the cofactor matrix of the independent
// reference solution (numerical Jacobian, dense inverse) and against values that follow from
// the geometry by hand.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "planar/AdjustTestNetwork.h"
#include "planar/adjustment/PlanAdjustment.h"
#include "planar/network/PlanNetwork.h"

using namespace adjust_test;

namespace {

struct CPrecisionCase {
    const char* m_szName;
    std::function<void(CAdjustNetwork&)> m_Build;
};
void PrintTo(const CPrecisionCase& c, std::ostream* out) { *out << c.m_szName; }

const CPrecisionCase kPrecisionCases[] = {
    {"traverse between initial points with a closing station",
     [](CAdjustNetwork& n) {
         n.Initial("A", {1000, 1000});
         n.Initial("B", {1200, 1600});
         n.Initial("C", {700, 2300});
         n.Unknown("P1", {950, 1400}, {0.03, -0.05});
         n.Unknown("P2", {1050, 1900}, {-0.04, 0.02});
         n.Station("A", 4.0, {{"B", 0.0}, {"P1", 2.0}});
         n.Station("P1", 4.0, {{"A", -1.0}, {"P2", 3.0}, {"B", 1.0}});
         n.Station("P2", 4.0, {{"P1", 2.0}, {"C", 0.0}, {"B", -3.0}});
         n.Distance("A", "P1", 0.004);
         n.Distance("P1", "P2", -0.003);
         n.Distance("P2", "C", 0.002);
         n.DirectionAngle("P2", "C", 5.0, 6.0);
     }},
    {"grid",
     [](CAdjustNetwork& n) {
         CGridOptions options;
         options.m_nRows = 4;
         options.m_nColumns = 5;
         options.m_Initial = {0, 19};
         options.m_nSeed = 5;
         MakeGrid(n, options);
     }},
};

class PrecisionAgainstReference : public ::testing::TestWithParam<CPrecisionCase> {};

TEST_P(PrecisionAgainstReference, RowsFollowFromTheCofactorMatrix) {
    CAdjustNetwork network;
    GetParam().m_Build(network);
    CReferenceSolver reference(network);
    reference.Step();
    double mu = 0.0;
    ASSERT_EQ(network.Net().Adjust(mu), EAdjustResult::Done);
    CPrecisionEstimate estimate;
    CAdjustmentFailure failure;
    ASSERT_TRUE(EstimatePrecision(network.Net(), estimate, &failure)) << failure.m_strReason;
    EXPECT_DOUBLE_EQ(estimate.m_dMu, mu);
    EXPECT_NEAR(estimate.m_dMu, reference.UnitWeightError(), 1e-6 * mu);

    // Rows: points in table order that are not initial, each side of the point in its order.
    std::vector<std::pair<std::string, std::string>> expectedOrder;
    for (const CNetPoint* point : network.Net().Points())
        if (!point->IsInitial())
            for (const CNetSide* side : point->m_Sides)
                expectedOrder.emplace_back(point->m_strName, side->Other(point)->m_strName);
    ASSERT_EQ(estimate.m_Rows.size(), expectedOrder.size());

    const Eigen::MatrixXd q = reference.Cofactor();
    const double m = estimate.m_dMu;
    std::map<std::pair<std::string, std::string>, const CPrecisionRow*> bySide;
    for (size_t k = 0; k < estimate.m_Rows.size(); ++k) {
        const CPrecisionRow& row = estimate.m_Rows[k];
        const std::string p = row.m_pPoint->m_strName;
        const std::string r = row.m_pOther->m_strName;
        SCOPED_TRACE(p + " - " + r);
        EXPECT_EQ(std::make_pair(p, r), expectedOrder[k]);
        EXPECT_EQ(row.m_bFirstOfPoint, k == 0 || estimate.m_Rows[k - 1].m_pPoint != row.m_pPoint);

        const int i = reference.IndexOf(p);
        ASSERT_GE(i, 0);
        EXPECT_NEAR(row.m_dMx, m * std::sqrt(q(i, i)), 1e-6 * row.m_dMx);
        EXPECT_NEAR(row.m_dMy, m * std::sqrt(q(i + 1, i + 1)), 1e-6 * row.m_dMy);
        EXPECT_NEAR(row.m_dM, m * std::sqrt(q(i, i) + q(i + 1, i + 1)), 1e-6 * row.m_dM);

        const Eigen::VectorXd g = reference.Gradient(
            [&](const std::map<std::string, CXY>& at) { return Length(at.at(p), at.at(r)); });
        const Eigen::VectorXd h = reference.Gradient(
            [&](const std::map<std::string, CXY>& at) { return std::atan2(at.at(r).y - at.at(p).y, at.at(r).x - at.at(p).x); });
        const double ms = m * std::sqrt(g.dot(q * g));
        const double ma = m * std::sqrt(h.dot(q * h)) * kRho;
        const double s = Length(reference.Coordinates().at(p), reference.Coordinates().at(r));
        EXPECT_NEAR(row.m_dMs, ms, 1e-6 * ms);
        EXPECT_NEAR(row.m_dMa, ma, 1e-6 * ma);
        if (ms / s > 1e-06 * (1 + 1e-6)) {
            EXPECT_NEAR(row.m_dT, s / ms, 1e-5 * s / ms);
        } else if (ms / s < 1e-06 * (1 - 1e-6)) {
            EXPECT_EQ(row.m_dT, 1000000.0);
        }

        // A side between two points to determine is reported under both, with the same values.
        auto twin = bySide.find({r, p});
        if (twin != bySide.end()) {
            EXPECT_EQ(twin->second->m_dMs, row.m_dMs);
            EXPECT_EQ(twin->second->m_dT, row.m_dT);
            EXPECT_EQ(twin->second->m_dMa, row.m_dMa);
        }
        bySide[{p, r}] = &row;
    }
}

INSTANTIATE_TEST_SUITE_P(Networks, PrecisionAgainstReference, ::testing::ValuesIn(kPrecisionCases),
                         [](const ::testing::TestParamInfo<CPrecisionCase>& info) { return "case" + std::to_string(info.index); });

// P 1000 m north of the initial point A and joined to initial points only, through one side:
// a distance A-P of the given error, and the direction of A-P from a direction angle and from
// an angle at A that disagree by 7.0711" (both 10"), which makes mu = 0.5. The angular
// observations do not touch the length of A-P, so Ms = mu * (distance error).
struct CRelativeCase {
    double m_dDistanceError;
    double m_dExpectedT;
    double m_dTolerance;
};
void PrintTo(const CRelativeCase& c, std::ostream* out) { *out << "distance error " << c.m_dDistanceError << " m"; }

class PrecisionOfAPointJoinedToInitialPoints : public ::testing::TestWithParam<CRelativeCase> {};

TEST_P(PrecisionOfAPointJoinedToInitialPoints, RelativeErrorOfItsSide) {
    CAdjustNetwork network;
    network.Initial("A", {0, 0});
    network.Initial("B", {0, 1000});
    network.Unknown("P", {1000, 0});
    network.Distance("A", "P", 0.0, GetParam().m_dDistanceError);
    network.DirectionAngle("A", "P", 7.0710678118654755, 10.0);
    network.Station("A", 10.0, {{"B", 0.0}, {"P", 0.0}});
    double mu = 0.0;
    ASSERT_EQ(network.Net().Adjust(mu), EAdjustResult::Done);
    CPrecisionEstimate estimate;
    ASSERT_TRUE(EstimatePrecision(network.Net(), estimate));
    EXPECT_NEAR(estimate.m_dMu, 0.5, 1e-5);

    ASSERT_EQ(estimate.m_Rows.size(), 1u);
    const CPrecisionRow& row = estimate.m_Rows[0];
    EXPECT_EQ(row.m_pPoint->m_strName, "P");
    EXPECT_EQ(row.m_pOther->m_strName, "A");
    EXPECT_TRUE(row.m_bFirstOfPoint);
    const double error = GetParam().m_dDistanceError < 1e-06 ? 0.0001 : GetParam().m_dDistanceError;
    EXPECT_NEAR(row.m_dMs, estimate.m_dMu * error, 1e-9 * row.m_dMs);
    // The side runs along X: its length error is P's error in X, its direction error P's
    // error in Y over the length.
    EXPECT_NEAR(row.m_dMs, row.m_dMx, 1e-4 * row.m_dMs);
    EXPECT_NEAR(row.m_dMa, row.m_dMy / 1000.0 * kRho, 1e-6 * row.m_dMa);
    EXPECT_NEAR(row.m_dM, std::hypot(row.m_dMx, row.m_dMy), 1e-9 * row.m_dM);
    EXPECT_NEAR(row.m_dT, GetParam().m_dExpectedT, GetParam().m_dTolerance);
}

INSTANTIATE_TEST_SUITE_P(DistanceErrors, PrecisionOfAPointJoinedToInitialPoints,
                         ::testing::Values(CRelativeCase{0.02, 100000.0, 5e-4},   // Ms 0.01 m over 1000 m
                                           CRelativeCase{0.004, 500000.0, 5e-3},  // Ms 0.002 m
                                           CRelativeCase{0.0005, 1000000.0, 0.0},  // Ms/s 2.5e-7
                                           CRelativeCase{0.0, 1000000.0, 0.0}));   // error 0 acts as 0.0001 m

// A point with three sides (to three initial points): one full row and two short ones, in the
// order of its side list; the side along X again gives Ms = Mx and Ma = My / s.
TEST(PrecisionRows, ThreeSidesGiveOneFullRowAndTwoShortOnes) {
    CAdjustNetwork network;
    network.Initial("A", {0, 0});
    network.Initial("B", {0, 1000});
    network.Initial("C", {1500, 800});
    network.Unknown("P", {1000, 0}, {0.001, -0.001});
    network.Distance("A", "P", 0.002);
    network.Distance("B", "P", -0.004);
    network.Distance("C", "P", 0.003);
    network.Station("P", 5.0, {{"A", 0.0}, {"B", 3.0}, {"C", -2.0}});
    double mu = 0.0;
    ASSERT_EQ(network.Net().Adjust(mu), EAdjustResult::Done);
    CPrecisionEstimate estimate;
    ASSERT_TRUE(EstimatePrecision(network.Net(), estimate));
    ASSERT_EQ(estimate.m_Rows.size(), 3u);
    const char* others[] = {"A", "B", "C"};
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(estimate.m_Rows[k].m_pPoint->m_strName, "P");
        EXPECT_EQ(estimate.m_Rows[k].m_pOther->m_strName, others[k]);
        EXPECT_EQ(estimate.m_Rows[k].m_bFirstOfPoint, k == 0);
    }
    const CPrecisionRow& row = estimate.m_Rows[0];
    const double s = std::hypot(network.P("P")->m_dX, network.P("P")->m_dY);
    EXPECT_NEAR(row.m_dMs, row.m_dMx, 1e-4 * row.m_dMs);
    EXPECT_NEAR(row.m_dMa, row.m_dMy / s * kRho, 1e-4 * row.m_dMa);
    // The three rows differ in the side values only.
    EXPECT_NE(estimate.m_Rows[1].m_dMs, estimate.m_Rows[2].m_dMs);
}

// Initial points get no rows, even with sides; a network of initial points none at all.
TEST(PrecisionRows, OnlyPointsToDetermine) {
    CAdjustNetwork network;
    network.Initial("A", {0, 0});
    network.Initial("B", {0, 800});
    network.Unknown("P", {500, 400}, {0.02, 0.01});
    network.Distance("A", "P", 0.003);
    network.Distance("B", "P", -0.002);
    network.Distance("A", "B", 0.001);
    network.Station("A", 5.0, {{"B", 0.0}, {"P", 2.0}});
    double mu = 0.0;
    ASSERT_EQ(network.Net().Adjust(mu), EAdjustResult::Done);
    CPrecisionEstimate estimate;
    ASSERT_TRUE(EstimatePrecision(network.Net(), estimate));
    ASSERT_EQ(estimate.m_Rows.size(), 2u);
    for (const CPrecisionRow& row : estimate.m_Rows) EXPECT_EQ(row.m_pPoint->m_strName, "P");
}

}  // namespace
