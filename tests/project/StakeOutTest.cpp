/*
 * Tests of stake-out. FindNearest picks up to a given count of catalogue points closest to a
 * position. CreateStakeOut uses it to hand each selected design point to its nearest control
 * stations, as tasks on a survey object. ComputeStakeOut and ComputeStakeOutTask give each point a
 * direction, a distance and, when there is an orientation point, a circle reading. The FindNearest
 * cases fix the slot rules: slots fill in catalogue iteration order, and a candidate replaces the
 * farthest point held only when its truncated squared distance is strictly smaller. Orienting
 * points, missing names, non-finite coordinates and counts out of range are checked too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "model/SurveyObject.h"
#include "project/ProjectTestSupport.h"
#include "project/StakeOut.h"
#include "support/RecordingPrompt.h"

using namespace project_test;

namespace {

using Names = std::vector<std::string>;

// Catalogue iteration order is the map order, so results are compared as slot contents where
// the order is known, and as sets otherwise.
Names Sorted(Names names) {
    std::sort(names.begin(), names.end());
    return names;
}

TEST(FindNearestTest, PicksTheNearestPointsAndSkipsOrientingOnes) {
    CPointCatalog catalog;
    AddPoint(catalog, "A", 0, 0);
    AddPoint(catalog, "B", 10, 0);
    AddPoint(catalog, "C", 20, 0);
    AddPoint(catalog, "D", 30, 0);
    AddPoint(catalog, "O", 1, 0, point_flags::kInitial | point_flags::kOrienting);
    AddPoint(catalog, "E", 0, 0, 0);  // without coordinates: still a candidate
    struct CCase {
        int32_t m_nCount;
        double m_dX;
        Names m_Expected;
    };
    // At 21 on the X axis, C is 1 away, D 9 and B 11. At 1, A and E tie at distance 1, while O at
    // distance 0 is skipped as orienting. Asking for 10 returns only the five candidates, and zero
    // or negative counts return nothing.
    const CCase cases[] = {
        {1, 21, {"C"}},
        {2, 21, {"C", "D"}},
        {3, 29, {"B", "C", "D"}},
        {2, 1, {"A", "E"}},
        {10, 0, {"A", "B", "C", "D", "E"}},
        {0, 0, {}},
        {-3, 0, {}},
    };
    for (const CCase& c : cases) {
        EXPECT_EQ(Sorted(FindNearest(catalog, c.m_nCount, c.m_dX, 0)), c.m_Expected)
            << c.m_nCount << " at " << c.m_dX;
    }
}

TEST(FindNearestTest, ResultKeepsSlotOrderAndTruncatesSquaredDistances) {
    CPointCatalog catalog;
    AddPoint(catalog, "far", 100, 0);
    AddPoint(catalog, "near", 1, 0);
    // Iteration order, not insertion order, decides the slots, so the test reads that order back
    // from the catalogue.
    const std::vector<CControlPoint*>& order = catalog.GetPoints();
    ASSERT_EQ(order.size(), 2u);
    // With one slot, whichever came first is replaced only by a strictly nearer point.
    EXPECT_EQ(FindNearest(catalog, 1, 0, 0), Names{"near"});
    // Two slots hold both in iteration order, not sorted by distance.
    EXPECT_EQ(FindNearest(catalog, 2, 0, 0), (Names{order[0]->m_strName, order[1]->m_strName}));

    // 0.3^2 and 0.9^2 both cut to 0: the first held stays.
    CPointCatalog ties;
    AddPoint(ties, "t1", 0.3, 0);
    AddPoint(ties, "t2", 0.9, 0);
    const std::string first = ties.GetPoints()[0]->m_strName;
    EXPECT_EQ(FindNearest(ties, 1, 0, 0), Names{first});
}

TEST(FindNearestTest, ReplacementTakesTheSlotOfTheFarthestHeld) {
    struct CCase {
        const char* m_szName;
        double m_Distances[3];   // of the points in iteration order, along +Y
        int m_Expected[2];       // iteration positions of the names in the two slots
    };
    // Two slots are filled first by the first two points. {10,1,5}: 5 is nearer than the farthest
    // held (10, in slot 0) and takes its slot, giving positions 2 and 1. {10,10,1}: of two equal
    // farthest, the first slot is replaced. {3,4,4}: 4 is not strictly nearer than 4, so nothing
    // changes.
    const CCase cases[] = {
        {"not sorted by distance", {10, 1, 5}, {2, 1}},
        {"first of equal farthest replaced", {10, 10, 1}, {2, 1}},
        {"no strictly nearer point", {3, 4, 4}, {0, 1}},
    };
    for (const CCase& c : cases) {
        CPointCatalog catalog;
        // All three start at the origin and are then moved along +Y by iteration position, so each
        // case places its distances whatever order the names sort in.
        for (const char* name : {"Рп1", "Рп2", "Рп3"}) AddPoint(catalog, name, 0, 0);
        const std::vector<CControlPoint*> order = catalog.GetPoints();
        for (size_t i = 0; i < 3; ++i) order[i]->m_dY = c.m_Distances[i];
        const Names expected = {order[c.m_Expected[0]]->m_strName, order[c.m_Expected[1]]->m_strName};
        EXPECT_EQ(FindNearest(catalog, 2, 0, 0), expected) << c.m_szName;
    }
}

TEST(FindNearestTest, NonFiniteCoordinatesDoNotBreakTheChoice) {
    CPointCatalog catalog;
    AddPoint(catalog, "nan", std::numeric_limits<double>::quiet_NaN(), 0);
    AddPoint(catalog, "inf", std::numeric_limits<double>::infinity(), 0);
    AddPoint(catalog, "A", 5, 5);
    // With three slots and three candidates, the non-finite points are returned as well.
    EXPECT_EQ(FindNearest(catalog, 3, 0, 0).size(), 3u);
    // A point whose squared distance is not a number must not hold a slot against real ones.
    EXPECT_EQ(FindNearest(catalog, 1, 0, 0), Names{"A"});
}

class CreateStakeOutTest : public ::testing::Test {
protected:
    // Stations Рп1 and Рп2 lie 100 apart on the X axis. П1 is 10 from Рп1 and П2 is 10 from Рп2,
    // so with one station per point each point goes to a different station.
    void SetUp() override {
        AddPoint(m_Object.m_Points, "Рп1", 0, 0);
        AddPoint(m_Object.m_Points, "Рп2", 100, 0);
        AddPoint(m_Object.m_DesignPoints, "П1", 10, 0);
        AddPoint(m_Object.m_DesignPoints, "П2", 90, 0);
    }
    // Flattens each task to "station/second" and its point names joined by ";". The list is sorted
    // because task order follows catalogue iteration.
    std::vector<std::pair<std::string, std::string>> Tasks() const {
        std::vector<std::pair<std::string, std::string>> tasks;
        for (const CStakeOutTask& task : m_Object.m_StakeOut) {
            std::string points;
            for (const CStakeOutPoint& point : task.m_Points) points += point.m_strName + ";";
            tasks.emplace_back(task.m_strName + "/" + task.m_strSecond, points);
        }
        return Sorted2(tasks);
    }
    static std::vector<std::pair<std::string, std::string>> Sorted2(std::vector<std::pair<std::string, std::string>> v) {
        std::sort(v.begin(), v.end());
        return v;
    }
    CSurveyObject m_Object;
    CRecordingPrompt m_Prompt;
};

TEST_F(CreateStakeOutTest, TooManyStationsWarnsAndUsesAllPoints) {
    // Three stations are asked for, but only two control points exist. A warning comes first, then
    // the done message, and П1 goes to both stations, in tasks with an empty second point.
    EXPECT_EQ(CreateStakeOut(m_Object, {"П1"}, 3, m_Prompt), 2);
    ASSERT_EQ(m_Prompt.m_Entries.size(), 2u);
    EXPECT_EQ(m_Prompt.m_Entries[0].m_strText,
              "В сети задано только 2 исходных пунктов,\nкоторые могут быть использованы для расчета!");
    EXPECT_EQ(m_Prompt.m_Entries[0].m_strCaption, kProgramCaption);
    EXPECT_FALSE(m_Prompt.m_Entries[0].m_bQuestion);
    EXPECT_EQ(m_Prompt.m_Entries[1].m_strText, "Выносные элементы рассчитаны!");
    EXPECT_EQ(m_Prompt.m_Entries[1].m_strCaption, kProgramCaption);
    EXPECT_EQ(Tasks(), (Sorted2({{"Рп1/", "П1;"}, {"Рп2/", "П1;"}})));
}

TEST_F(CreateStakeOutTest, EachPointGoesToItsNearestStations) {
    // "missing" is not in the design catalogue and is dropped without a message; the two tasks are
    // numbered 1 and 2 in the object's list.
    EXPECT_EQ(CreateStakeOut(m_Object, {"П1", "П2", "missing"}, 1, m_Prompt), 2);
    ASSERT_EQ(m_Prompt.m_Entries.size(), 1u);
    EXPECT_EQ(m_Prompt.m_Entries[0].m_strText, "Выносные элементы рассчитаны!");
    EXPECT_EQ(Tasks(), (Sorted2({{"Рп1/", "П1;"}, {"Рп2/", "П2;"}})));
    ASSERT_EQ(m_Object.m_StakeOut.GetCount(), 2u);
    EXPECT_EQ(m_Object.m_StakeOut[0].m_nNumber, 1);
    EXPECT_EQ(m_Object.m_StakeOut[1].m_nNumber, 2);
}

TEST_F(CreateStakeOutTest, RunningTwiceAddsThePointTwiceToTheSameTask) {
    // The second run finds the task made by the first and appends П1 to it again; nothing removes
    // the repeat.
    CreateStakeOut(m_Object, {"П1"}, 1, m_Prompt);
    CreateStakeOut(m_Object, {"П1"}, 1, m_Prompt);
    EXPECT_EQ(Tasks(), (Sorted2({{"Рп1/", "П1;П1;"}})));
}

TEST_F(CreateStakeOutTest, TaskWithOrientationPointIsNotReused) {
    auto oriented = std::make_unique<CStakeOutTask>();
    oriented->m_strName = "Рп1";
    oriented->m_strSecond = "Рп2";
    // The task with a second point set is not taken, so a new Рп1 task is made beside it. The
    // existing "рП2" task, which has no second point, takes П2.
    m_Object.m_StakeOut.Add(std::move(oriented));
    auto lowerCase = std::make_unique<CStakeOutTask>();
    lowerCase->m_strName = "рП2";  // the station is matched without regard to case
    m_Object.m_StakeOut.Add(std::move(lowerCase));
    CreateStakeOut(m_Object, {"П1", "П2"}, 1, m_Prompt);
    EXPECT_EQ(Tasks(), (Sorted2({{"Рп1/Рп2", ""}, {"Рп1/", "П1;"}, {"рП2/", "П2;"}})));
}

TEST_F(CreateStakeOutTest, CountOutsideTheDialogRangeDoesNothing) {
    // Each refused count returns -1 before any message or task is made, so the next count runs on
    // the same unchanged object.
    for (int32_t n : {0, -1, 101}) {
        EXPECT_EQ(CreateStakeOut(m_Object, {"П1"}, n, m_Prompt), -1) << n;
    }
    EXPECT_TRUE(m_Prompt.m_Entries.empty());
    EXPECT_TRUE(m_Object.m_StakeOut.IsEmpty());
}

TEST(CreateStakeOutOrientingTest, OrientingPointIsNeverAStation) {
    CSurveyObject object;
    // The orienting point lies 1 from П1 and Рп1 lies 490 away, yet Рп1 becomes the station.
    AddPoint(object.m_Points, "Ор", 10, 0, point_flags::kInitial | point_flags::kOrienting);
    AddPoint(object.m_Points, "Рп1", 500, 0);
    AddPoint(object.m_DesignPoints, "П1", 10, 1);
    CRecordingPrompt prompt;
    CreateStakeOut(object, {"П1"}, 1, prompt);
    ASSERT_EQ(object.m_StakeOut.GetCount(), 1u);
    EXPECT_EQ(object.m_StakeOut[0].m_strName, "Рп1");
}

struct CElementCase {
    const char* m_szName;
    CPlanePoint m_Station;
    bool m_bOriented;
    CPlanePoint m_Orientation;
    CPlanePoint m_Design;
    CDms m_Direction;
    CDms m_Reading;
    double m_dDist;
};

TEST(ComputeStakeOutTest, Elements) {
    // The reading is the design direction less the orientation direction, reduced into one turn:
    // 90−0 gives 90, and 0−90 gives 270. With the orientation on the station, the reading equals
    // the direction 233°07'48" of (−30,−40). Without an orientation point, only the direction and
    // distance are checked.
    const CElementCase cases[] = {
        {"east of station", {0, 0}, true, {100, 0}, {0, 50}, {90, 0, 0}, {90, 0, 0}, 50},
        {"reading reduced into one turn", {0, 0}, true, {0, 100}, {100, 0}, {0, 0, 0}, {270, 0, 0}, 100},
        {"orientation on the station", {0, 0}, true, {0, 0}, {-30, -40}, {233, 7, 48}, {233, 7, 48}, 50},
        {"without orientation", {10, 10}, false, {0, 0}, {20, 20}, {45, 0, 0}, {}, std::sqrt(200.0)},
    };
    for (const CElementCase& c : cases) {
        SCOPED_TRACE(c.m_szName);
        const CControlPoint station = MakePoint(c.m_Station.m_dX, c.m_Station.m_dY);
        const CControlPoint orientation = MakePoint(c.m_Orientation.m_dX, c.m_Orientation.m_dY);
        const CControlPoint design = MakePoint(c.m_Design.m_dX, c.m_Design.m_dY);
        CStakeOutPoint point;
        point.m_angReading.SetDms(12, 0, 0);  // left from an earlier orientation point
        // A null orientation pointer selects the case with no reading.
        ComputeStakeOut(point, station, c.m_bOriented ? &orientation : nullptr, design);
        EXPECT_TRUE(HasDms(point.m_angA, c.m_Direction));
        // Without an orientation point there is no reading: no value, not zero.
        EXPECT_EQ(point.m_angReading.IsDefined(), c.m_bOriented);
        if (c.m_bOriented) EXPECT_TRUE(HasDms(point.m_angReading, c.m_Reading));
        EXPECT_NEAR(point.m_dDist, c.m_dDist, 1e-9);
    }
}

TEST(ComputeStakeOutTest, PointOnTheStationKeepsItsDirection) {
    const CControlPoint station = MakePoint(5, 5);
    CStakeOutPoint point;
    point.m_angA.SetDms(12, 30, 0);
    point.m_dDist = 7;
    // The design point lies on the station. The side has no length, so the preset 12°30' is kept,
    // while the preset distance 7 becomes 0.
    ComputeStakeOut(point, station, nullptr, station);
    EXPECT_TRUE(HasDms(point.m_angA, {12, 30, 0}));
    EXPECT_DOUBLE_EQ(point.m_dDist, 0);
}

TEST(ComputeStakeOutTest, NonFiniteCoordinatesGiveFiniteElements) {
    const CControlPoint station = MakePoint(0, 0);
    const CControlPoint design = MakePoint(std::numeric_limits<double>::quiet_NaN(), 5);
    CStakeOutPoint point;
    // The station serves as its own orientation point. With a NaN X, the distance and the
    // direction both come out 0.
    ComputeStakeOut(point, station, &station, design);
    EXPECT_DOUBLE_EQ(point.m_dDist, 0);
    EXPECT_TRUE(HasDms(point.m_angA, {0, 0, 0}));
}

TEST(ComputeStakeOutTest, TaskUsesTheCataloguesAndSkipsMissingPoints) {
    CPointCatalog control;
    CPointCatalog design;
    AddPoint(control, "S", 0, 0);
    AddPoint(control, "O", 100, 0);
    AddPoint(design, "P", 0, 50);
    CStakeOutTask task;
    task.m_strName = "S";
    task.m_strSecond = "O";
    task.m_Points.resize(2);
    task.m_Points[0].m_strName = "P";
    task.m_Points[1].m_strName = "gone";
    task.m_Points[1].m_dDist = 3;
    // S→O runs along +X, so P at (0,50) reads 90° at 50. "gone" is not in the design catalogue and
    // keeps its preset distance 3.
    ComputeStakeOutTask(task, control, design);
    EXPECT_DOUBLE_EQ(task.m_Points[0].m_dDist, 50);
    EXPECT_TRUE(HasDms(task.m_Points[0].m_angReading, {90, 0, 0}));
    EXPECT_DOUBLE_EQ(task.m_Points[1].m_dDist, 3);

    task.m_strName = "gone";
    task.m_Points[0].m_dDist = 1;
    // The station is now missing from the control catalogue, so no point is recomputed and the
    // preset 1 survives.
    ComputeStakeOutTask(task, control, design);
    EXPECT_DOUBLE_EQ(task.m_Points[0].m_dDist, 1);
}

}  // namespace
