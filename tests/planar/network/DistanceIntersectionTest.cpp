// The crossing of two circles as an approximate-coordinate pass: which of the two crossings a
// further measurement picks, points that nothing decides, degenerate circles, the order after
// the seven passes, and generated trilateration and mixed networks computed to the truth.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/Prompt.h"
#include "planar/ApproxTestGeometry.h"
#include "planar/PlanComputations.h"
#include "planar/PromptWithIcons.h"
#include "planar/network/PlanNetwork.h"

using namespace approx_test;

namespace {

// Sets the catalogue position of a point to determine, before the network copies it.
void SetRoughPosition(CTestNetwork& net, const std::string& name, CXY at) {
    CControlPoint* point = net.m_Catalog.Lookup(name, false);
    ASSERT_NE(point, nullptr) << name;
    point->m_dX = at.x;
    point->m_dY = at.y;
}

// ---------------------------------------------------------------------------------------------
// The further measurement that picks the crossing

// A and B known 600 m apart on an east-west line; P lies 400 m north or south of it with its
// distances from both. The further measurement of each case must put P on its true side,
// whichever side that is; C is a third known point north-east of both.
struct CDeciderCase {
    const char* m_szLabel;
    std::function<void(CTestNetwork&)> m_Add;
};
void PrintTo(const CDeciderCase& c, std::ostream* out) { *out << c.m_szLabel; }

const CDeciderCase kDeciders[] = {
    {"a distance from a third known point", [](CTestNetwork& n) { n.Distance("C", "P"); }},
    {"the angle at the point between the two centres", [](CTestNetwork& n) { n.Station("P", 0.3, {"A", "B"}); }},
    {"the angle at the point between a centre and a third point", [](CTestNetwork& n) { n.Station("P", 1.3, {"C", "B"}); }},
    {"a known station sighting the point", [](CTestNetwork& n) { n.Station("A", 2.0, {"B", "P"}); }},
    {"a measured angle at a known point", [](CTestNetwork& n) { n.Angle("P", "B", "C"); }},
    {"a measured direction angle from a third known point", [](CTestNetwork& n) { n.DirectionAngle("C", "P"); }},
};

class DistanceIntersectionDecider : public ::testing::TestWithParam<CDeciderCase> {};

TEST_P(DistanceIntersectionDecider, PutsThePointOnItsTrueSide) {
    for (double north : {400.0, -400.0}) {
        SCOPED_TRACE(north);
        CTestNetwork net;
        net.Initial("A", {1000, 2000});
        net.Initial("B", {1000, 2600});
        net.Initial("C", {1900, 3300});
        net.Unknown("P", {1000 + north, 2250});
        net.Distance("A", "P");
        net.Distance("B", "P");
        GetParam().m_Add(net);
        EXPECT_EQ(net.Net().ComputeApproximate(), 0);
        net.ExpectTrue("P");
        net.ExpectKnownCountConsistent();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DistanceIntersectionDecider, ::testing::ValuesIn(kDeciders),
                         [](const ::testing::TestParamInfo<CDeciderCase>& info) { return "case" + std::to_string(info.index); });

TEST(DistanceIntersection, TwoDistancesAloneLeaveThePointAmbiguous) {
    CTestNetwork net;
    net.Initial("A", {1000, 2000});
    net.Initial("B", {1000, 2600});
    net.Unknown("P", {1400, 2250});
    net.Unknown("Q", {1600, 2700});
    net.Distance("A", "P");
    net.Distance("B", "P");
    net.Distance("P", "Q");  // to a point that is not known: decides nothing
    EXPECT_EQ(net.Net().SolveDistanceIntersection(), 0);
    EXPECT_EQ(net.Net().ComputeApproximate(), 2);
    net.ExpectNotComputed("P");
    net.ExpectAllFinite();
}

// A further measurement that cannot tell the crossings apart (a distance from a point on the
// line of the centres is the same from both) decides nothing.
TEST(DistanceIntersection, AMeasurementEqualAtBothCrossingsDecidesNothing) {
    CTestNetwork net;
    net.Initial("A", {1000, 2000});
    net.Initial("B", {1000, 2600});
    net.Initial("D", {1000, 3400});
    net.Unknown("P", {1400, 2250});
    net.Distance("A", "P");
    net.Distance("B", "P");
    net.Distance("D", "P");
    EXPECT_EQ(net.Net().ComputeApproximate(), 1);
    net.ExpectNotComputed("P");
}

// Without a deciding measurement, a rough position typed for the point decides when it lies
// plainly near one crossing; a position far from both (a point never placed) does not.
TEST(DistanceIntersection, ARoughPositionDecidesOnlyWhenItIsNearOneCrossing) {
    struct CCase {
        const char* m_szLabel;
        CXY m_Rough;
        bool m_bComputed;
        CXY m_Expected;
    } cases[] = {
        {"a few metres from the truth", {1395, 2262}, true, {1400, 2250}},
        {"near the other crossing", {610, 2240}, true, {600, 2250}},
        {"never placed", {0, 0}, false, {}},
        {"half-way between the crossings", {1000, 2300}, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_szLabel);
        CTestNetwork net;
        net.Initial("A", {1000, 2000});
        net.Initial("B", {1000, 2600});
        net.Unknown("P", {1400, 2250});
        SetRoughPosition(net, "P", c.m_Rough);
        net.Distance("A", "P");
        net.Distance("B", "P");
        EXPECT_EQ(net.Net().ComputeApproximate(), c.m_bComputed ? 0 : 1);
        if (c.m_bComputed) {
            net.ExpectAt("P", c.m_Expected);
        } else {
            net.ExpectNotComputed("P");
            EXPECT_EQ(net.P("P")->m_dX, c.m_Rough.x);
            EXPECT_EQ(net.P("P")->m_dY, c.m_Rough.y);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Degenerate circles: skipped, nothing non-finite, the point listed as not computed.

struct CDegenerateCase {
    const char* m_szLabel;
    std::function<void(CTestNetwork&)> m_Build;
};
void PrintTo(const CDegenerateCase& c, std::ostream* out) { *out << c.m_szLabel; }

const CDegenerateCase kDegenerate[] = {
    {"circles that do not meet",
     [](CTestNetwork& n) {
         n.Initial("A", {0, 0});
         n.Initial("B", {0, 600});
         n.Initial("C", {500, 900});
         n.Unknown("P", {400, 300});
         n.Distance("A", "P", 0.5);
         n.Distance("B", "P", 0.5);
         n.Distance("C", "P", 0.5);
     }},
    {"one circle inside the other",
     [](CTestNetwork& n) {
         n.Initial("A", {0, 0});
         n.Initial("B", {0, 600});
         n.Initial("C", {500, 900});
         n.Unknown("P", {400, 300});
         n.Distance("A", "P", 3.0);
         n.Distance("B", "P", 0.2);
         n.Distance("C", "P", 0.2);
     }},
    {"touching circles (the point on the line of the centres)",
     [](CTestNetwork& n) {
         n.Initial("A", {0, 0});
         n.Initial("B", {0, 600});
         n.Initial("C", {500, 900});
         n.Unknown("P", {0, 250});
         n.Distance("A", "P");
         n.Distance("B", "P");
         n.Station("C", 0.0, {"A", "P"});  // would decide, if there were two crossings
     }},
    {"centres at one place",
     [](CTestNetwork& n) {
         n.Initial("A", {0, 0});
         n.Initial("A2", {0, 0});
         n.Initial("C", {500, 900});
         n.Unknown("P", {400, 300});
         n.Distance("A", "P");
         n.Distance("A2", "P", 1.001);
         n.Station("C", 0.0, {"A", "P"});
     }},
    {"a distance that is not a number",
     [](CTestNetwork& n) {
         n.Initial("A", {0, 0});
         n.Initial("B", {0, 600});
         n.Unknown("P", {400, 300});
         n.Net().AddDistance(n.P("A"), n.P("P"), std::nan(""), 0.01);
         n.Distance("B", "P");
     }},
    {"an infinite distance",
     [](CTestNetwork& n) {
         n.Initial("A", {0, 0});
         n.Initial("B", {0, 600});
         n.Unknown("P", {400, 300});
         n.Net().AddDistance(n.P("A"), n.P("P"), HUGE_VAL, 0.01);
         n.Distance("B", "P");
     }},
};

class DistanceIntersectionDegenerate : public ::testing::TestWithParam<CDegenerateCase> {};

TEST_P(DistanceIntersectionDegenerate, SkipsThePoint) {
    CTestNetwork net;
    GetParam().m_Build(net);
    EXPECT_EQ(net.Net().SolveDistanceIntersection(), 0);
    EXPECT_EQ(net.Net().ComputeApproximate(), 1);
    net.ExpectNotComputed("P");
    // Only the measured values themselves may be other than finite.
    for (const CNetPoint* point : net.Net().Points())
        EXPECT_TRUE(std::isfinite(point->m_dX) && std::isfinite(point->m_dY)) << point->m_strName;
    for (const CNetSide* side : net.Net().Sides()) {
        EXPECT_TRUE(std::isfinite(side->m_dAzimuth)) << side->m_pFirst->m_strName << "-" << side->m_pSecond->m_strName;
        if (!side->Has(CNetSide::kDistanceMeasured)) {
            EXPECT_TRUE(std::isfinite(side->m_dDistance));
        }
    }
    net.ExpectKnownCountConsistent();
}

INSTANTIATE_TEST_SUITE_P(Cases, DistanceIntersectionDegenerate, ::testing::ValuesIn(kDegenerate),
                         [](const ::testing::TestParamInfo<CDegenerateCase>& info) { return "case" + std::to_string(info.index); });

// Points on a straight line between two known points, measured along it: every pair of circles
// only touches, so nothing is placed; a known point off the line then places them all.
TEST(DistanceIntersection, CollinearPointsNeedAPointOffTheLine) {
    for (bool offLine : {false, true}) {
        SCOPED_TRACE(offLine ? "with a point off the line" : "on the line only");
        CTestNetwork net;
        net.Initial("A", {3000, 1000});
        net.Initial("B", {3600, 1800});
        net.Unknown("P1", {3150, 1200});
        net.Unknown("P2", {3420, 1560});
        for (const char* from : {"A", "B"})
            for (const char* to : {"P1", "P2"}) net.Distance(from, to);
        net.Distance("P1", "P2");
        if (offLine) {
            net.Initial("C", {3100, 1700});
            net.Distance("C", "P1");
            net.Distance("C", "P2");
        }
        EXPECT_EQ(net.Net().ComputeApproximate(), offLine ? 0 : 2);
        for (const char* name : {"P1", "P2"})
            if (offLine)
                net.ExpectTrue(name);
            else
                net.ExpectNotComputed(name);
        net.ExpectAllFinite();
    }
}

// The command lists the points the crossings could not place, as it lists any other.
TEST(DistanceIntersection, TheCommandListsWhatTheCirclesCouldNotPlace) {
    CTestProject project;
    project.Initial("A", {0, 0});
    project.Initial("B", {0, 600});
    project.Initial("C", {500, 900});
    project.Unknown("P", {400, 300});
    project.Unknown("Q", {0, 250});
    CPlanTask& task = project.Task();
    // A station of one direction for every distance: no angle, no orientation to transfer.
    for (auto [from, to] : {std::pair{"A", "P"}, {"A", "Q"}, {"B", "P"}, {"B", "Q"}, {"C", "P"}})
        project.StationDistance(project.Station(task, from, 0.0, {to}), to);
    CIconRecordingPrompt prompt;
    // P: the distance from C decides its crossing; Q lies on the line A-B.
    EXPECT_EQ(ComputeApproximateCoordinates(project.m_Object, 1, 1, prompt), 1);
    ASSERT_EQ(prompt.m_Entries.size(), 1u);
    EXPECT_EQ(prompt.m_Entries[0].m_strText, "Не вычислены координаты 1 станций!\nQ;  ");
    project.ExpectCataloguedTrue("P");
    project.ExpectCatalogued("Q", {0, 0});
    project.ExpectCatalogueFinite();
}

// ---------------------------------------------------------------------------------------------
// After the seven passes

// P is placed by SolvePolar once Q is; its distances from A and B are a little off, so the
// crossing would put it elsewhere. The polar point stands: the crossing waits for the seven.
TEST(DistanceIntersection, RunsOnlyWhenTheSevenPassesStall) {
    CTestNetwork net;
    net.Initial("A", {1000, 2000});
    net.Initial("B", {1000, 2600});
    net.Unknown("Q", {1300, 1800});
    net.Unknown("P", {1400, 2250});
    net.Distance("A", "Q");
    net.DirectionAngle("A", "Q");
    net.Distance("Q", "P");
    net.DirectionAngle("Q", "P");
    net.Distance("A", "P", 1.0002);
    net.Distance("B", "P", 0.9998);
    net.Station("P", 0.0, {"A", "B"});
    EXPECT_EQ(net.Net().ComputeApproximate(), 0);
    net.ExpectTrue("Q");
    net.ExpectTrue("P");
}

// ---------------------------------------------------------------------------------------------
// Generated networks, error-free: every point computed, within a millimetre of the truth.

struct CGeneratedCase {
    const char* m_szLabel;
    int m_nRows;
    int m_nColumns;
    std::vector<int> m_Initial;
    double m_dReach;       // distances to every point within it
    int m_nAngleEvery;     // every n-th point is a station sighting its neighbours (0: none)
    double m_dRough;       // points to determine are catalogued this far (at most) from the
                           // truth; 0: never placed, at (0, 0)
    unsigned m_nSeed;
};
void PrintTo(const CGeneratedCase& c, std::ostream* out) { *out << c.m_szLabel; }

const CGeneratedCase kGenerated[] = {
    {"trilateration, three fixed points", 4, 5, {0, 1, 5}, 1100, 0, 0.0, 5},
    {"trilateration, long strip", 3, 10, {0, 1, 10}, 1100, 0, 0.0, 9},
    {"trilateration, two fixed points and rough positions", 4, 4, {0, 1}, 1100, 0, 25.0, 2},
    {"trilateration, two fixed points and one station", 4, 4, {0, 1}, 1100, 100, 0.0, 2},
    {"mixed distances and angles, two fixed points", 5, 5, {0, 1}, 800, 3, 0.0, 13},
};

class GeneratedNetwork : public ::testing::TestWithParam<CGeneratedCase> {};

TEST_P(GeneratedNetwork, EveryPointIsComputedToTheTruth) {
    const CGeneratedCase& c = GetParam();
    std::mt19937 random(c.m_nSeed);
    std::uniform_real_distribution<double> jitter(-0.25, 0.25);
    std::uniform_real_distribution<double> rough(-c.m_dRough, c.m_dRough);
    CTestNetwork net;
    std::vector<std::string> names;
    std::vector<CXY> truth;
    for (int index = 0; index < c.m_nRows * c.m_nColumns; ++index) {
        names.push_back("T" + std::to_string(index));
        truth.push_back({7000.0 + (index / c.m_nColumns + jitter(random)) * 500.0,
                         3000.0 + (index % c.m_nColumns + jitter(random)) * 500.0});
        bool initial = false;
        for (int fixed : c.m_Initial) initial = initial || fixed == index;
        if (initial) {
            net.Initial(names.back(), truth.back());
        } else {
            net.Unknown(names.back(), truth.back());
            if (c.m_dRough > 0)
                SetRoughPosition(net, names.back(), {truth.back().x + rough(random), truth.back().y + rough(random)});
        }
    }
    // Distances to every point within reach; every n-th point (the first among them) a
    // station sighting those points.
    for (size_t i = 0; i < names.size(); ++i) {
        std::vector<std::string> near;
        for (size_t j = 0; j < names.size(); ++j)
            if (j != i && Length(truth[i], truth[j]) <= c.m_dReach) near.push_back(names[j]);
        for (const std::string& other : near)
            if (other > names[i]) net.Distance(names[i], other);
        if (c.m_nAngleEvery > 0 && i % c.m_nAngleEvery == 0) {
            CNetStation* station = net.Net().AddStation(net.P(names[i]), 5.0);
            for (const std::string& other : near) net.Direction(station, other, 0.1 * i);
        }
    }
    EXPECT_EQ(net.Net().ComputeApproximate(), 0);
    for (size_t i = 0; i < names.size(); ++i) {
        const CNetPoint* point = net.P(names[i]);
        EXPECT_TRUE(point->IsKnown()) << names[i];
        EXPECT_LT(std::hypot(point->m_dX - truth[i].x, point->m_dY - truth[i].y), 0.001) << names[i];
    }
    net.ExpectAllFinite();
    net.ExpectKnownCountConsistent();
}

INSTANTIATE_TEST_SUITE_P(Cases, GeneratedNetwork, ::testing::ValuesIn(kGenerated),
                         [](const ::testing::TestParamInfo<CGeneratedCase>& info) { return "case" + std::to_string(info.index); });

}  // namespace
