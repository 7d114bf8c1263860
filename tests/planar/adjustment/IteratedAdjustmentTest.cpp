// The iterated adjustment: from rough approximations it reaches the least-squares solution of
// an independent Gauss-Newton solver (dense QR of the weighted Jacobian) where one step stops
// short; a network whose steps never settle is refused and left as it was.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <ostream>
#include <random>
#include <string>

#include "planar/AdjustTestNetwork.h"
#include "planar/adjustment/IteratedAdjustment.h"
#include "planar/adjustment/PlanAdjustment.h"
#include "planar/network/PlanNetwork.h"

using namespace adjust_test;

namespace {

double MaxDistance(const std::map<std::string, CXY>& a, const std::map<std::string, CXY>& b) {
    double largest = 0.0;
    for (const auto& [name, at] : a) largest = std::max(largest, Length(at, b.at(name)));
    return largest;
}

// Trilateration: distances between all points within reach, three initial points, noise of a
// few millimetres, approximations up to `offset` metres off.
void MakeTrilateration(CAdjustNetwork& n, double offset, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> jitter(-0.2, 0.2);
    std::uniform_real_distribution<double> shift(-offset, offset);
    std::normal_distribution<double> noise(0.0, 0.004);
    std::vector<std::string> names;
    std::vector<CXY> truth;
    for (int index = 0; index < 16; ++index) {
        names.push_back("L" + std::to_string(index));
        truth.push_back({4000.0 + (index / 4 + jitter(random)) * 600.0, 9000.0 + (index % 4 + jitter(random)) * 600.0});
        if (index == 0 || index == 1 || index == 4)
            n.Initial(names.back(), truth.back());
        else
            n.Unknown(names.back(), truth.back(), {shift(random), shift(random)});
    }
    for (size_t i = 0; i < names.size(); ++i)
        for (size_t j = i + 1; j < names.size(); ++j)
            if (Length(truth[i], truth[j]) < 1300) n.Distance(names[i], names[j], noise(random), 0.005);
}

struct CRoughCase {
    const char* m_szLabel;
    std::function<void(CAdjustNetwork&)> m_Build;
};
void PrintTo(const CRoughCase& c, std::ostream* out) { *out << c.m_szLabel; }

const CRoughCase kRoughCases[] = {
    {"grid, approximations half a metre off",
     [](CAdjustNetwork& n) {
         CGridOptions options;
         options.m_nRows = 5;
         options.m_nColumns = 4;
         options.m_Initial = {0, 19};
         options.m_dOffset = 0.5;
         MakeGrid(n, options);
     }},
    {"grid without direction angles, approximations three metres off",
     [](CAdjustNetwork& n) {
         CGridOptions options;
         options.m_nRows = 3;
         options.m_nColumns = 8;
         options.m_Initial = {0, 23};
         options.m_nAzimuthEvery = 0;
         options.m_dOffset = 3.0;
         options.m_nSeed = 4;
         MakeGrid(n, options);
     }},
    {"trilateration, approximations two metres off", [](CAdjustNetwork& n) { MakeTrilateration(n, 2.0, 21); }},
    {"trilateration, approximations thirty centimetres off", [](CAdjustNetwork& n) { MakeTrilateration(n, 0.3, 8); }},
};

class IteratedAdjustment : public ::testing::TestWithParam<CRoughCase> {};

TEST_P(IteratedAdjustment, ReachesTheLeastSquaresSolution) {
    CAdjustNetwork network;
    GetParam().m_Build(network);
    CReferenceSolver reference(network);
    reference.Converge();

    // One step alone stops short of the solution by more than the tolerance below.
    {
        CAdjustNetwork single;
        GetParam().m_Build(single);
        double mu = 0.0;
        ASSERT_EQ(single.Net().Adjust(mu), EAdjustResult::Done);
        EXPECT_GT(MaxDistance(single.Coordinates(), reference.Coordinates()), 1e-5);
    }

    double mu = 0.0;
    CIterationSummary summary;
    CAdjustmentFailure failure;
    ASSERT_EQ(AdjustIterated(network.Net(), mu, summary, &failure), EAdjustResult::Done) << failure.m_strReason;
    EXPECT_LT(MaxDistance(network.Coordinates(), reference.Coordinates()), 1e-5);  // 0.01 mm
    EXPECT_NEAR(mu, reference.UnitWeightError(), 1e-6 * mu);
    EXPECT_GE(summary.m_nSteps, 2);
    EXPECT_LE(summary.m_nSteps, kMaxAdjustmentSteps);
    EXPECT_LT(summary.m_dLastCorrection, kConvergenceLimit);
    EXPECT_TRUE(failure.m_strReason.empty());
}

INSTANTIATE_TEST_SUITE_P(Networks, IteratedAdjustment, ::testing::ValuesIn(kRoughCases),
                         [](const ::testing::TestParamInfo<CRoughCase>& info) { return "case" + std::to_string(info.index); });

// Approximations on the solution already: the first step's correction is below the limit, and
// the step is the only one.
TEST(IteratedAdjustmentSteps, ExactApproximationsTakeOneStep) {
    CAdjustNetwork network;
    network.Initial("A", {0, 0});
    network.Initial("B", {0, 800});
    network.Unknown("P", {500, 300});
    network.Distance("A", "P");
    network.Distance("B", "P");
    network.Station("A", 3.0, {{"B", 0.0}, {"P", 0.0}});
    double mu = 0.0;
    CIterationSummary summary;
    ASSERT_EQ(AdjustIterated(network.Net(), mu, summary), EAdjustResult::Done);
    EXPECT_EQ(summary.m_nSteps, 1);
    EXPECT_LT(summary.m_dLastCorrection, 1e-9);
    EXPECT_NEAR(network.Coordinates().at("P").x, 500, 1e-9);
    EXPECT_NEAR(network.Coordinates().at("P").y, 300, 1e-9);
}

// Two distances too short to meet, the point started off the line of the two ends: there is
// no place where both fit, the steps jump from one side to the other and never settle.
TEST(IteratedAdjustmentSteps, StepsThatNeverSettleAreRefused) {
    CAdjustNetwork network;
    network.Initial("A", {0, 0});
    network.Initial("B", {0, 200});
    network.Unknown("P", {0, 100}, {30, 0});
    network.Distance("A", "P", -10.0);
    network.Distance("B", "P", -10.0);
    const std::map<std::string, CXY> before = network.Coordinates();
    double mu = 0.0;
    CIterationSummary summary;
    CAdjustmentFailure failure;
    ASSERT_EQ(AdjustIterated(network.Net(), mu, summary, &failure), EAdjustResult::NotDeterminable);
    EXPECT_EQ(summary.m_nSteps, kMaxAdjustmentSteps);
    EXPECT_GE(summary.m_dLastCorrection, kConvergenceLimit);
    char expected[256];
    std::snprintf(expected, sizeof expected,
                  "Сеть не может быть уравнена: уравнивание не сходится за 10 шагов (наибольшая поправка "
                  "последнего шага %.1f мм).",
                  summary.m_dLastCorrection * 1000.0);
    EXPECT_EQ(failure.m_strReason, expected);
    EXPECT_EQ(mu, kInitialUnitWeightError);
    for (const auto& [name, at] : network.Coordinates()) {
        EXPECT_EQ(at.x, before.at(name).x) << name;
        EXPECT_EQ(at.y, before.at(name).y) << name;
    }
}

// A step that fails (here the first: a point without any measurement) leaves the network as
// it was and says why, as the single step does.
TEST(IteratedAdjustmentSteps, AFailingStepIsReportedAsTheSingleStepReportsIt) {
    CAdjustNetwork network;
    network.Initial("A", {0, 0});
    network.Unknown("P", {300, 400}, {0.2, 0.1});
    network.Unknown("R", {-300, 200});
    network.Distance("A", "P");
    network.DirectionAngle("A", "P");
    network.Net().AddStation(network.P("R"), 5.0);
    double mu = 0.0;
    CIterationSummary summary;
    CAdjustmentFailure failure;
    EXPECT_EQ(AdjustIterated(network.Net(), mu, summary, &failure), EAdjustResult::NotDeterminable);
    EXPECT_EQ(failure.m_strReason, "Сеть не может быть уравнена: не определяются пункты: R.");
    EXPECT_EQ(summary.m_nSteps, 0);
    EXPECT_NEAR(network.Coordinates().at("P").x, 300.2, 1e-12);
}

}  // namespace
