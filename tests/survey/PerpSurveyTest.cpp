/*
 * Tests the perpendicular survey. ComputePoint turns offsets along and across a base (Sb, Sp) into
 * coordinates, distance and angle, and turns coordinates back into offsets. RefreshFromCatalog and
 * RecomputeSurvey take the base ends from a point catalog. The file also tests IsBaseEnd and
 * CollectPoints. Base and Offsets build a task and a point in offset format.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/settings/Profile.h"
#include "survey/PerpSurvey.h"
#include "SurveyTestSupport.h"

using namespace survey_test;

namespace {

// The ends are named "A" and "B"; catalog lookups and IsBaseEnd use these names.
CPerpTask Base(double xs, double ys, double xe, double ye) {
    CPerpTask task;
    task.m_strStart = "A";
    task.m_strEnd = "B";
    task.m_dStartX = xs;
    task.m_dStartY = ys;
    task.m_dEndX = xe;
    task.m_dEndY = ye;
    return task;
}

CPerpPoint Offsets(double sb, double sp) {
    CPerpPoint p;
    p.m_nFormat = perp_format::kSbSp;
    p.m_dSb = sb;
    p.m_dSp = sp;
    return p;
}

// On the base (0,0)-(100,0) the offsets are the coordinates; every quadrant and axis of the
// angle table.
TEST(PerpPoint, OffsetsOnBaseAlongX) {
    // The base runs along the x axis from the origin, so X equals Sb and Y equals Sp.
    const CPerpTask task = Base(0, 0, 100, 0);
    struct {
        double sb, sp, a;  // a in degrees
    } const kCases[] = {
        {10, 5, 26.565051177077990}, {10, -5, 360 - 26.565051177077990}, {10, 0, 0},
        {-10, 5, 180 - 26.565051177077990}, {-10, -5, 180 + 26.565051177077990}, {-10, 0, 180},
        {0, 5, 90}, {0, -5, 270}, {0, 0, 0},
    };
    // The angle is the direction from the base start. For (10,5) it is atan2(5,10) = 26.565°, a
    // negative Sp gives 360° minus that, and (0,0) expects 0.
    for (const auto& c : kCases) {
        SCOPED_TRACE(::testing::Message() << "Sb " << c.sb << " Sp " << c.sp);
        CPerpPoint p = Offsets(c.sb, c.sp);
        EXPECT_EQ(ComputePoint(task, p), 0);
        EXPECT_NEAR(p.m_dX, c.sb, 1e-12);
        EXPECT_NEAR(p.m_dY, c.sp, 1e-12);
        EXPECT_NEAR(p.m_dDist, std::hypot(c.sb, c.sp), 1e-12);
        EXPECT_NEAR(p.m_angA.ToRadians(), Rad(c.a), 1e-12);
    }
    // 26.565051° is 26° 33' 54.18": 0.565051 × 60 = 33.903 minutes, and 0.903 × 60 = 54.18
    // seconds, checked here as whole seconds.
    CPerpPoint p = Offsets(10, 5);
    ComputePoint(task, p);
    EXPECT_EQ(p.m_angA.m_nDegrees, 26);
    EXPECT_EQ(p.m_angA.m_nMinutes, 33);
    EXPECT_EQ(static_cast<int>(p.m_angA.m_dSeconds), 54);
}

// In coordinate format the computation runs the other way, from X and Y to the offsets.
TEST(PerpPoint, CoordinatesGiveOffsets) {
    const CPerpTask task = Base(0, 0, 100, 0);
    CPerpPoint p;
    p.m_nFormat = perp_format::kXY;
    p.m_dX = 10;
    p.m_dY = -5;
    ComputePoint(task, p);
    EXPECT_NEAR(p.m_dSb, 10, 1e-12);
    EXPECT_NEAR(p.m_dSp, -5, 1e-12);
}

// On an oblique base, offsets to coordinates and back must agree.
TEST(PerpPoint, RoundTripOnObliqueBase) {
    // The base from (500,300) to (420,380) runs along neither axis. The tolerance is 1e-9 because
    // coordinates of a few hundred carry rounding.
    const CPerpTask task = Base(500, 300, 420, 380);
    const double kOffsets[][2] = {{12.5, 3.25}, {-7, 4}, {30, -11}, {-2, -9}, {0, 6}, {15, 0}};
    for (const auto& o : kOffsets) {
        CPerpPoint p = Offsets(o[0], o[1]);
        ComputePoint(task, p);
        CPerpPoint q;
        q.m_nFormat = perp_format::kXY;
        q.m_dX = p.m_dX;
        q.m_dY = p.m_dY;
        ComputePoint(task, q);
        EXPECT_NEAR(q.m_dSb, o[0], 1e-9);
        EXPECT_NEAR(q.m_dSp, o[1], 1e-9);
        // The angle from the reverse computation must equal the forward one.
        EXPECT_NEAR(AngleGap(q.m_angA.ToRadians(), p.m_angA.ToRadians()), 0, 1e-12);
    }
}

// The point sits on the base start (default X and Y of 0), so its distance is zero. The angle is
// expected to be the direction of the base from (0,0) to (0,100), 90°.
TEST(PerpPoint, PointOnStartKeepsTheBaseDirection) {
    const CPerpTask task = Base(0, 0, 0, 100);
    CPerpPoint p;
    p.m_nFormat = perp_format::kXY;
    ComputePoint(task, p);
    EXPECT_NEAR(p.m_angA.ToRadians(), Rad(90), 1e-12);
    EXPECT_EQ(p.m_dSb, 0.0);
    EXPECT_EQ(p.m_dSp, 0.0);
}

TEST(PerpPoint, UnknownFormatComputesNothing) {
    const CPerpTask task = Base(0, 0, 100, 0);
    CPerpPoint p = Offsets(3, 4);
    // Format 3 is neither kSbSp nor kXY, so the point must come back unchanged field for field.
    p.m_nFormat = 3;
    const CPerpPoint before = p;
    ComputePoint(task, p);
    EXPECT_EQ(p, before);
}

TEST(PerpTask, RefreshAndRecompute) {
    CPointCatalog catalog;
    AddPoint(catalog, "A", 10, 20);
    AddPoint(catalog, "B", 110, 20);
    CCollection<CPerpTask> tasks;
    auto task = std::make_unique<CPerpTask>(Base(1, 2, 3, 4));
    task->m_Points.push_back(Offsets(10, 5));
    tasks.Add(std::move(task));

    // The catalog ends A (10,20) and B (110,20) replace the stored (1,2)-(3,4), so the offsets
    // (10,5) give (20,25).
    RecomputeSurvey(tasks, catalog);
    EXPECT_NEAR(tasks[0].m_Points[0].m_dX, 20, 1e-12);
    EXPECT_NEAR(tasks[0].m_Points[0].m_dY, 25, 1e-12);

    // The end "C" is not in the catalog. The call returns -1, yet the start is already set to 10
    // while the end stays 0.
    CPerpTask missingEnd = Base(0, 0, 0, 0);
    missingEnd.m_strEnd = "C";
    EXPECT_EQ(RefreshFromCatalog(missingEnd, catalog), -1);
    EXPECT_EQ(missingEnd.m_dStartX, 10.0);
    EXPECT_EQ(missingEnd.m_dEndX, 0.0);

    // With the start missing, neither end changes.
    CPerpTask missingStart = Base(1, 1, 2, 2);
    missingStart.m_strStart = "Z";
    EXPECT_EQ(RefreshFromCatalog(missingStart, catalog), -1);
    EXPECT_EQ(missingStart.m_dStartX, 1.0);
    EXPECT_EQ(missingStart.m_dEndX, 2.0);
}

// Names must match exactly: letter case and a trailing space both make the match fail.
TEST(PerpTask, IsBaseEndIsExact) {
    const CPerpTask task = Base(0, 0, 1, 1);
    EXPECT_TRUE(IsBaseEnd(task, "A"));
    EXPECT_TRUE(IsBaseEnd(task, "B"));
    EXPECT_FALSE(IsBaseEnd(task, "a"));
    EXPECT_FALSE(IsBaseEnd(task, "A "));
}

// Point "7" is added twice and point "8" has an infinite height. Only one point is collected: "7",
// with its type 0x21 as its flags. "8" is not added.
TEST(PerpTask, CollectPoints) {
    CPerpTask task = Base(0, 0, 100, 0);
    task.m_Points.push_back(Offsets(10, 5));
    task.m_Points.back().m_strName = "7";
    task.m_Points.back().m_nType = 0x21;
    task.m_Points.push_back(task.m_Points.back());
    task.m_Points.push_back(Offsets(1, 1));
    task.m_Points.back().m_strName = "8";
    task.m_Points.back().m_dH = std::numeric_limits<double>::infinity();
    for (CPerpPoint& p : task.m_Points) ComputePoint(task, p);

    CMemoryProfile profile;
    CPointCatalog plain;
    EXPECT_EQ(CollectPoints(task, profile, plain), 1);
    ASSERT_NE(plain.Find("7"), nullptr);
    EXPECT_EQ(plain.Find("7")->m_nFlags, 0x21u);
    EXPECT_EQ(plain.Find("8"), nullptr);

    // With import marks on, the collected name is prefixed with the base ends, so "7" becomes
    // "A-B:7".
    profile.WriteInt(profile::kImportMarks, 1);
    CPointCatalog marked;
    EXPECT_EQ(CollectPoints(task, profile, marked), 1);
    EXPECT_NE(marked.Find("A-B:7"), nullptr);
}

}  // namespace
