/*
 * Checks stake-out by perpendiculars from a base line: for a design point, ComputePerpStakeOut
 * fills the distance along the base to the foot of the perpendicular, the signed offset across it,
 * and the direction and length from the base start to the point, returning -1 and writing nothing
 * when a base end is missing. ComputePerpStakeOutTask looks the base ends and the points up by
 * name in two catalogues.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/PointCatalog.h"
#include "model/records/ProjectRecords.h"
#include "project/PerpStakeOut.h"
#include "project/ProjectTestSupport.h"

using namespace project_test;

namespace {

// One base and design point with the expected results; m_dSb and m_dSp are the distances along the
// base and across it.
struct CPerpCase {
    const char* m_szName;
    CPlanePoint m_End;  // the base starts at (0, 0)
    CPlanePoint m_Design;
    double m_dSb;
    double m_dSp;
    CDms m_Direction;
    double m_dDist;
};

TEST(ComputePerpStakeOutTest, Elements) {
    // For base (0,0)-(100,0) and point (10,5) the foot lies 10 along and the point 5 across to the
    // right; turning the base to (0,100) puts (5,10) 10 along but 5 to the left, hence -5; a base
    // of one point leaves the whole 20 across.
    const CPerpCase cases[] = {
        {"right of the base", {100, 0}, {10, 5}, 10, 5, {26, 33, 54}, std::sqrt(125.0)},
        {"behind and left", {100, 0}, {-10, -5}, -10, -5, {206, 33, 54}, std::sqrt(125.0)},
        {"base towards east, point left", {0, 100}, {5, 10}, 10, -5, {63, 26, 5}, std::sqrt(125.0)},
        {"on the base line", {100, 100}, {50, 50}, std::sqrt(5000.0), 0, {45, 0, 0}, std::sqrt(5000.0)},
        {"base of coincident points", {0, 0}, {0, 20}, 0, 20, {90, 0, 0}, 20},
    };
    for (const CPerpCase& c : cases) {
        SCOPED_TRACE(c.m_szName);
        const CControlPoint start = MakePoint(0, 0);
        const CControlPoint end = MakePoint(c.m_End.m_dX, c.m_End.m_dY);
        const CControlPoint design = MakePoint(c.m_Design.m_dX, c.m_Design.m_dY);
        CStakeOutPoint point;
        // 0 reports success; the direction and length run from the start to the design point, e.g.
        // atan(5 / 10) = 26°33'54" and the square root of 125.
        ASSERT_EQ(ComputePerpStakeOut(point, &start, &end, design), 0);
        EXPECT_NEAR(point.m_dSb, c.m_dSb, 1e-9);
        EXPECT_NEAR(point.m_dSp, c.m_dSp, 1e-9);
        EXPECT_TRUE(HasDms(point.m_angA, c.m_Direction));
        EXPECT_NEAR(point.m_dDist, c.m_dDist, 1e-9);
    }
}

TEST(ComputePerpStakeOutTest, AngleFromTheBaseIsTakenInOneTurn) {
    // Base direction 90 deg, point direction 63 deg 26' 05.8": beta = -26 deg 33' 54.2".
    const CControlPoint start = MakePoint(0, 0);
    const CControlPoint end = MakePoint(0, 100);
    CStakeOutPoint point;
    ComputePerpStakeOut(point, &start, &end, MakePoint(5, 10));
    // Adding a full turn to the negative angle gives 333°26'05.8".
    EXPECT_TRUE(HasDms(point.m_angReading, {333, 26, 5}));
}

TEST(ComputePerpStakeOutTest, MissingBaseEndLeavesThePointAlone) {
    const CControlPoint start = MakePoint(0, 0);
    CStakeOutPoint point;
    point.m_dSb = 4;
    point.m_dDist = 4;
    // Either end missing returns -1 and leaves the point's earlier values.
    EXPECT_EQ(ComputePerpStakeOut(point, &start, nullptr, MakePoint(1, 1)), -1);
    EXPECT_EQ(ComputePerpStakeOut(point, nullptr, &start, MakePoint(1, 1)), -1);
    EXPECT_DOUBLE_EQ(point.m_dSb, 4);
    EXPECT_DOUBLE_EQ(point.m_dDist, 4);
}

TEST(ComputePerpStakeOutTest, TaskSkipsMissingDesignPointsAndNeedsBothBaseEnds) {
    CPointCatalog control;
    CPointCatalog design;
    AddPoint(control, "S", 0, 0);
    AddPoint(control, "E", 100, 0);
    AddPoint(design, "P", 10, 5);
    CPerpStakeOutTask task;
    // m_strName and m_strSecond name the base ends in the control catalogue; the points are looked
    // up among the design points.
    task.m_strName = "S";
    task.m_strSecond = "E";
    task.m_Points.resize(2);
    task.m_Points[0].m_strName = "P";
    task.m_Points[1].m_strName = "gone";
    task.m_Points[1].m_dSp = 8;
    ComputePerpStakeOutTask(task, control, design);
    EXPECT_NEAR(task.m_Points[0].m_dSp, 5, 1e-9);
    // A design point not found keeps what it had.
    EXPECT_DOUBLE_EQ(task.m_Points[1].m_dSp, 8);

    task.m_strSecond = "gone";
    task.m_Points[0].m_dSp = 1;
    ComputePerpStakeOutTask(task, control, design);
    // With a base end not found nothing is computed.
    EXPECT_DOUBLE_EQ(task.m_Points[0].m_dSp, 1);
}

TEST(ComputePerpStakeOutTest, NonFiniteCoordinatesGiveFiniteElements) {
    const CControlPoint start = MakePoint(0, 0);
    const CControlPoint end = MakePoint(std::numeric_limits<double>::infinity(), 0);
    CStakeOutPoint point;
    ComputePerpStakeOut(point, &start, &end, MakePoint(3, 4));
    EXPECT_TRUE(std::isfinite(point.m_dSb));
    EXPECT_TRUE(std::isfinite(point.m_dSp));
    // An infinite base end still leaves the distance from the start to (3, 4) at 5.
    EXPECT_DOUBLE_EQ(point.m_dDist, 5);
}

}  // namespace
