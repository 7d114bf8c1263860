/*
 * Tests of the route computation. ComputeRoute looks up each named point of a route in the design
 * catalogue. It gives each point the direction and length of the side to the next point, and a
 * chainage that adds the sides to the route's start. The last point gets no side of its own.
 * Directions run from the X axis towards Y, so (0,0)→(0,100) is 90°. The cases cover the plain
 * values, refusals, a gap in the chain, zero-length sides and infinite coordinates, then
 * CreateRoute and ComputeRoutes on a survey object's route list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "model/SurveyObject.h"
#include "project/ProjectTestSupport.h"
#include "project/Routes.h"

using namespace project_test;

namespace {

// Builds a route that holds only point names; every other point field keeps its default, so tests
// that need a marked value set it afterwards.
CRoute MakeRoute(const std::vector<std::string>& names, double start) {
    CRoute route;
    route.m_dStart = start;
    for (const std::string& name : names) {
        CRoutePoint point;
        point.m_strName = name;
        route.m_Points.push_back(point);
    }
    return route;
}

class RouteTest : public ::testing::Test {
protected:
    // P1→P2 runs along +Y and P2→P3 along +X, so both sides are 100 long, at 90° and 0°; P3bis
    // lies on P3 to give a zero-length side.
    void SetUp() override {
        AddPoint(m_Design, "P1", 0, 0);
        AddPoint(m_Design, "P2", 0, 100);
        AddPoint(m_Design, "P3", 100, 100);
        AddPoint(m_Design, "P3bis", 100, 100);
    }
    CPointCatalog m_Design;
};

struct CExpected {
    CDms m_Direction;
    double m_dDist;
    double m_dChainage;
};

// Compares each point in order: its direction to the whole second, its distance and its chainage;
// the trace names the point that fails.
void ExpectPoints(const CRoute& route, const std::vector<CExpected>& expected) {
    ASSERT_EQ(route.m_Points.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(route.m_Points[i].m_strName);
        EXPECT_TRUE(HasDms(route.m_Points[i].m_angA, expected[i].m_Direction));
        EXPECT_DOUBLE_EQ(route.m_Points[i].m_dDist, expected[i].m_dDist);
        EXPECT_DOUBLE_EQ(route.m_Points[i].m_dChainage, expected[i].m_dChainage);
    }
}

TEST_F(RouteTest, ChainagesFromTheStart) {
    CRoute route = MakeRoute({"P1", "P2", "P3"}, 1000);
    ASSERT_EQ(ComputeRoute(route, m_Design), 0);
    // Chainages add the sides: 1000, then 1000+100, then 1100+100. The last point gets direction 0
    // and distance 0.
    ExpectPoints(route, {{{90, 0, 0}, 100, 1000}, {{0, 0, 0}, 100, 1100}, {{0, 0, 0}, 0, 1200}});
}

TEST_F(RouteTest, OnePointGetsTheStartChainage) {
    CRoute route = MakeRoute({"P2"}, 35.5);
    // The preset 12° and 9 are overwritten: a single point is the last one, so it is cleared to 0°
    // and 0, and its chainage is the start.
    route.m_Points[0].m_angA.SetDms(12, 0, 0);
    route.m_Points[0].m_dDist = 9;
    ASSERT_EQ(ComputeRoute(route, m_Design), 0);
    ExpectPoints(route, {{{0, 0, 0}, 0, 35.5}});
}

TEST_F(RouteTest, RefusedWithoutPointsOrFirstDesignPoint) {
    CRoute empty = MakeRoute({}, 0);
    EXPECT_EQ(ComputeRoute(empty, m_Design), -1);

    // The first point is missing from the catalogue. The start chainage 10 is still written into
    // it, then the call returns -1 and leaves the others' preset -1 values alone.
    CRoute route = MakeRoute({"X", "P1", "P2"}, 10);
    route.m_Points[1].m_dChainage = -1;
    route.m_Points[2].m_dChainage = -1;
    EXPECT_EQ(ComputeRoute(route, m_Design), -1);
    EXPECT_DOUBLE_EQ(route.m_Points[0].m_dChainage, 10);
    EXPECT_DOUBLE_EQ(route.m_Points[1].m_dChainage, -1);
    EXPECT_DOUBLE_EQ(route.m_Points[2].m_dChainage, -1);
}

TEST_F(RouteTest, MissingPointInTheMiddleStopsButTheLastGetsTheChainageReached) {
    // The walk goes P1 (0) to P2 (100) and stops at X. P2 gets its chainage but no side, X and P3
    // keep their presets, and the final P1 takes the chainage reached, 100, with distance 0. The
    // call still returns 0.
    CRoute route = MakeRoute({"P1", "P2", "X", "P3", "P1"}, 0);
    route.m_Points[1].m_dChainage = -1;
    route.m_Points[1].m_dDist = -1;
    route.m_Points[2].m_dChainage = -1;
    route.m_Points[3].m_dChainage = -1;
    route.m_Points[3].m_dDist = -1;
    ASSERT_EQ(ComputeRoute(route, m_Design), 0);
    EXPECT_TRUE(HasDms(route.m_Points[0].m_angA, {90, 0, 0}));
    EXPECT_DOUBLE_EQ(route.m_Points[1].m_dChainage, 100);  // its own chainage, not a stale one
    EXPECT_DOUBLE_EQ(route.m_Points[1].m_dDist, -1);        // no side to the missing point
    EXPECT_DOUBLE_EQ(route.m_Points[2].m_dChainage, -1);
    EXPECT_DOUBLE_EQ(route.m_Points[3].m_dChainage, -1);
    EXPECT_DOUBLE_EQ(route.m_Points[3].m_dDist, -1);
    EXPECT_DOUBLE_EQ(route.m_Points[4].m_dChainage, 100);
    EXPECT_DOUBLE_EQ(route.m_Points[4].m_dDist, 0);
}

TEST_F(RouteTest, IdenticalConsecutivePointsKeepTheDirection) {
    // P1→P3 is 45° and 100√2 long. P3→P3bis has no length, so the preset 33° stays and the
    // distance is 0. P3bis→P2 runs along −X at 180° for 100, so the last chainage is 100√2 + 0 +
    // 100.
    CRoute route = MakeRoute({"P1", "P3", "P3bis", "P2"}, 0);
    route.m_Points[1].m_angA.SetDms(33, 0, 0);
    ASSERT_EQ(ComputeRoute(route, m_Design), 0);
    EXPECT_TRUE(HasDms(route.m_Points[0].m_angA, {45, 0, 0}));
    EXPECT_TRUE(HasDms(route.m_Points[1].m_angA, {33, 0, 0}));
    EXPECT_DOUBLE_EQ(route.m_Points[1].m_dDist, 0);
    EXPECT_TRUE(HasDms(route.m_Points[2].m_angA, {180, 0, 0}));
    EXPECT_DOUBLE_EQ(route.m_Points[3].m_dChainage, std::sqrt(2.0) * 100 + 100);
}

TEST_F(RouteTest, NonFiniteCoordinatesGiveFiniteValues) {
    // A point at infinite X makes both sides through it non-finite; every stored distance and
    // chainage must still come out finite.
    AddPoint(m_Design, "Far", std::numeric_limits<double>::infinity(), 0);
    CRoute route = MakeRoute({"P1", "Far", "P2"}, 0);
    ASSERT_EQ(ComputeRoute(route, m_Design), 0);
    for (const CRoutePoint& point : route.m_Points) {
        EXPECT_TRUE(std::isfinite(point.m_dDist));
        EXPECT_TRUE(std::isfinite(point.m_dChainage));
    }
}

TEST(CreateRouteTest, NamesTheRouteByItsNumberAndListsTheSelection) {
    CSurveyObject object;
    // Routes are numbered in the order they are created in the object, and each name is built from
    // that number.
    CRoute* first = CreateRoute(object, {"P1", "P2"});
    CRoute* second = CreateRoute(object, {"Т5"});
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->m_strName, "Трасса 1");
    EXPECT_EQ(second->m_strName, "Трасса 2");
    EXPECT_EQ(second->m_nNumber, 2);
    ASSERT_EQ(first->m_Points.size(), 2u);
    EXPECT_EQ(first->m_Points[0].m_strName, "P1");
    EXPECT_EQ(first->m_Points[1].m_strName, "P2");
    EXPECT_EQ(second->m_Points[0].m_strName, "Т5");
    EXPECT_EQ(object.m_Routes.GetCount(), 2u);
}

TEST(CreateRouteTest, ComputeRoutesRunsOverTheList) {
    CSurveyObject object;
    AddPoint(object.m_DesignPoints, "A", 0, 0);
    AddPoint(object.m_DesignPoints, "B", 30, 40);
    // The first route starts at 5 and the second keeps its default start. The 3-4-5 side gives 55
    // and 50, so that default is 0 and both routes were computed.
    CreateRoute(object, {"A", "B"})->m_dStart = 5;
    CreateRoute(object, {"B", "A"});
    ComputeRoutes(object.m_Routes, object.m_DesignPoints);
    EXPECT_DOUBLE_EQ(object.m_Routes[0].m_Points[1].m_dChainage, 55);
    EXPECT_DOUBLE_EQ(object.m_Routes[1].m_Points[1].m_dChainage, 50);
}

}  // namespace
