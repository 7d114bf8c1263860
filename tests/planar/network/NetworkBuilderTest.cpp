#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/text/NameText.h"
#include "model/settings/ObjectSettings.h"
#include "model/SkippedMeasurements.h"
#include "model/SurveyObject.h"
#include "planar/network/MeasureList.h"
#include "planar/NetworkTestModel.h"
#include "planar/PlanComputations.h"
#include "planar/network/PlanNetwork.h"
#include "planar/statements/PlanStatements.h"
#include "report/ReportText.h"

using namespace net_test;

namespace {

std::vector<std::string> SortedPointNames(const CPlanNetwork& network) {
    std::vector<std::string> names;
    for (const CNetPoint* point : network.Points()) names.push_back(point->m_strName);
    std::sort(names.begin(), names.end());
    return names;
}

TEST(NetworkBuilder, NoTaskWithMeasurementsGivesNoNetwork) {
    CSurveyObject object;
    EXPECT_EQ(BuildPlanNetwork(object, 1, 1, nullptr), nullptr);
    AddTask(object);  // empty
    EXPECT_EQ(BuildPlanNetwork(object, 1, 1, nullptr), nullptr);
    EXPECT_EQ(BuildPlanNetwork(object, 2, 5, nullptr), nullptr);
}

TEST(NetworkBuilder, MeasurementsEnterAsSidesStationsAndAngles) {
    CSurveyObject object;
    AddPoint(object, "A", 100.0, 200.0, 0x001);
    AddPoint(object, "B", 300.0, 400.0, 0x001);
    AddPoint(object, "P");
    AddPoint(object, "Q");
    CPlanTask& task = AddTask(object);
    CStation& station = AddStation(task, "P", 3.0);
    Observe(station, "A", {0, 0, 0});
    ObserveDistance(station, "B", 150.0, 0.02).m_Direction.SetDms(45, 30, 0);
    ObserveAzimuth(station, "Q", {30, 0, 0}, 8.0);
    AddAngle(task, "A", "Q", "B", {120, 15, 0}, 6.0);

    std::unique_ptr<CPlanNetwork> network = BuildPlanNetwork(object, 1, 1, nullptr);
    ASSERT_NE(network, nullptr);
    EXPECT_EQ(SortedPointNames(*network), std::vector<std::string>({"A", "B", "P", "Q"}));
    EXPECT_EQ(network->m_nKnown, 2);
    EXPECT_EQ(network->m_nUnknown, 2);

    CNetPoint* a = network->FindPoint("A", false);
    CNetPoint* b = network->FindPoint("B", false);
    CNetPoint* p = network->FindPoint("P", false);
    CNetPoint* q = network->FindPoint("Q", false);
    EXPECT_EQ(a->m_nUnknown, -1);
    EXPECT_EQ(b->m_nUnknown, -1);
    EXPECT_EQ(a->m_dX, 100.0);
    EXPECT_EQ(b->m_dY, 400.0);

    // Distance first: P enters first and is the first end of its sides.
    CNetSide* pb = network->FindSide(p, b, false);
    ASSERT_NE(pb, nullptr);
    EXPECT_EQ(pb->m_pFirst, p);
    EXPECT_EQ(pb->m_dDistance, 150.0);
    EXPECT_EQ(pb->m_dDistanceError, 0.02);
    EXPECT_EQ(pb->m_nFlags, CNetSide::kDistanceKnown | CNetSide::kDistanceMeasured);

    CNetSide* pq = network->FindSide(p, q, false);
    ASSERT_NE(pq, nullptr);
    EXPECT_DOUBLE_EQ(pq->AzimuthFrom(p), Radians(30, 0, 0));
    EXPECT_EQ(pq->m_dAzimuthError, 8.0);
    EXPECT_EQ(pq->m_nFlags, CNetSide::kAzimuthKnown | CNetSide::kAzimuthMeasured);

    // The angle's station comes before the station of the task (angles before stations).
    ASSERT_EQ(network->Stations().size(), 2u);
    const CNetStation& angle = *network->Stations()[0];
    EXPECT_EQ(angle.m_pPoint, q);
    EXPECT_EQ(angle.m_dError, 6.0);
    ASSERT_EQ(angle.m_Directions.size(), 2u);
    EXPECT_EQ(angle.Target(angle.m_Directions[0]), a);
    EXPECT_EQ(angle.m_Directions[0].m_dValue, 0.0);
    EXPECT_EQ(angle.Target(angle.m_Directions[1]), b);
    EXPECT_DOUBLE_EQ(angle.m_Directions[1].m_dValue, Radians(120, 15, 0));

    const CNetStation& net = *network->Stations()[1];
    EXPECT_EQ(net.m_pPoint, p);
    EXPECT_EQ(net.m_dError, 3.0);
    ASSERT_EQ(net.m_Directions.size(), 3u);
    EXPECT_EQ(net.Target(net.m_Directions[0]), a);
    EXPECT_EQ(net.Target(net.m_Directions[1]), b);
    EXPECT_EQ(net.m_Directions[1].m_pSide, pb);
    EXPECT_DOUBLE_EQ(net.m_Directions[1].m_dValue, Radians(45, 30, 0));
    EXPECT_EQ(net.Target(net.m_Directions[2]), q);
}

// An angle enters as the station of its vertex with directions to its back and fore points,
// and creates its points in that order: vertex, back, fore. The order shows where two names
// share a hash bucket (A and R do): the walk over the points, and so every statement, runs
// from the newest point of a bucket, and the unknowns are numbered in creation order.
TEST(NetworkBuilder, AnAngleCreatesItsVertexBeforeItsBackAndForePoints) {
    ASSERT_EQ(NameBucket("A"), NameBucket("R"));
    CSurveyObject object;
    AddPoint(object, "A", 100.0, 0.0);
    AddPoint(object, "R", 0.0, 0.0);
    AddPoint(object, "C", 0.0, 100.0, 0x001);
    AddAngle(AddTask(object), "A", "R", "C", {270, 0, 0}, 6.0);

    std::unique_ptr<CPlanNetwork> network = BuildPlanNetwork(object, 1, 1, nullptr);
    ASSERT_NE(network, nullptr);
    EXPECT_EQ(network->FindPoint("R", false)->m_nUnknown, 0);
    EXPECT_EQ(network->FindPoint("A", false)->m_nUnknown, 1);
    std::vector<std::string> walk;
    for (const CNetPoint* point : network->Points()) walk.push_back(point->m_strName);
    const auto a = std::find(walk.begin(), walk.end(), "A");
    const auto r = std::find(walk.begin(), walk.end(), "R");
    ASSERT_NE(a, walk.end());
    ASSERT_NE(r, walk.end());
    EXPECT_EQ(r - walk.begin(), a - walk.begin() + 1) << "the back point, created after the vertex, comes first";

    CReportText report;
    WriteCoordinateStatement(*network, report, CObjectSettings());
    std::vector<std::string> rows;
    for (const std::string& line : report.GetLines())
        if (line.rfind("|            A |", 0) == 0 || line.rfind("|            R |", 0) == 0) rows.push_back(line.substr(0, 16));
    EXPECT_EQ(rows, (std::vector<std::string>{"|            A |", "|            R |"}));
}

TEST(NetworkBuilder, NegativeStationDirectionEntersAsItsPositiveEquivalent) {
    CSurveyObject object;
    AddPoint(object, "S");
    AddPoint(object, "A");
    AddPoint(object, "B");
    CPlanTask& task = AddTask(object);
    CStation& station = AddStation(task, "S");
    Observe(station, "A");
    Observe(station, "B");
    Store(station.m_Observations[1].m_Direction, {-10, 20, 30});
    Store(station.m_Observations[0].m_Direction, {0, 0, 3e-6});  // seconds below 5e-06 are 0

    std::unique_ptr<CPlanNetwork> network = BuildPlanNetwork(object, 1, 1, nullptr);
    ASSERT_NE(network, nullptr);
    ASSERT_EQ(network->Stations().size(), 1u);
    const CNetStation& s = *network->Stations()[0];
    ASSERT_EQ(s.m_Directions.size(), 2u);
    EXPECT_EQ(s.m_Directions[0].m_dValue, 0.0);
    EXPECT_EQ(s.m_Directions[1].m_dValue, Radians(349, 39, 30));
    EXPECT_NEAR(s.m_Directions[1].m_dValue, (349.0 + 39.0 / 60 + 30.0 / 3600) * kPi / 180, 1e-12);
}

TEST(NetworkBuilder, StationsSwitchedOffOrWithoutDirections) {
    CSurveyObject object;
    for (const char* name : {"OFF", "DARK", "A", "B"}) AddPoint(object, name);
    CPlanTask& task = AddTask(object);
    CStation& off = AddStation(task, "OFF");
    Observe(off, "A");
    off.SwitchOff();
    CStation& dark = AddStation(task, "DARK");
    Observe(dark, "A").m_nDirectionState = 0x0001;
    Observe(dark, "B").m_nDirectionState = 0x0001;

    std::unique_ptr<CPlanNetwork> network = BuildPlanNetwork(object, 1, 1, nullptr);
    ASSERT_NE(network, nullptr);
    // The switched-off station gives nothing; the dark one gives its point, without sides.
    EXPECT_EQ(SortedPointNames(*network), std::vector<std::string>({"DARK"}));
    ASSERT_EQ(network->Stations().size(), 1u);
    EXPECT_TRUE(network->Stations()[0]->m_Directions.empty());
    EXPECT_TRUE(network->Sides().empty());
    CNetPoint* point = network->FindPoint("DARK", false);
    EXPECT_FALSE(point->IsKnown());
    EXPECT_EQ(point->m_nUnknown, 0);
    EXPECT_EQ(network->m_nKnown, 0);
}

TEST(NetworkBuilder, TaskWithNothingUsableGivesAnEmptyNetwork) {
    CSurveyObject object;
    AddPoint(object, "S");
    CPlanTask& task = AddTask(object);
    Observe(AddStation(task, "S"), "A");
    task.m_Stations[0].SwitchOff();
    std::unique_ptr<CPlanNetwork> network = BuildPlanNetwork(object, 1, 1, nullptr);
    ASSERT_NE(network, nullptr);
    EXPECT_EQ(network->GetPointCount(), 0u);
    EXPECT_TRUE(network->Stations().empty());
}

// Records naming points the catalogue lacks ("#", blanks, unknown names) are skipped whole,
// and leave no trace of their other points; a station loses only such a direction.
TEST(NetworkBuilder, RecordsWithPointsMissingFromTheCatalogueAreSkipped) {
    CSurveyObject object;
    for (const char* name : {"A", "B", "S"}) AddPoint(object, name, 0, 0, 0x001);
    AddPoint(object, "LONE");
    CPlanTask& task = AddTask(object);
    CStation& s = AddStation(task, "S");
    Observe(s, "#");
    Observe(s, "A");
    Observe(s, "  ");
    Observe(s, "NOWHERE");
    Observe(s, " B ");
    CStation& ghost = AddStation(task, "GHOST");  // not in the catalogue: the whole station goes
    ObserveDistance(ghost, "A", 10.0);
    Observe(ghost, "B");
    CStation& hash = AddStation(task, "#");
    Observe(hash, "A");
    CStation& lone = AddStation(task, "LONE");
    ObserveDistance(lone, "#", 12.0);
    ObserveAzimuth(lone, "", {10, 0, 0});
    CTraverse& traverse = AddTraverse(task);
    AddTraversePoint(traverse, "LONE");
    AddTraversePoint(traverse, "MISSING");
    AddTraversePoint(traverse, "A");
    SetAngle(traverse.m_Points[1], {90, 0, 0});
    traverse.m_Points[0].m_bHasDistance = true;
    SetDistance(traverse.m_Points[0].m_Distance, 20.0);

    CSkippedMeasurements skipped;
    std::unique_ptr<CPlanNetwork> network = BuildPlanNetwork(object, 1, 1, nullptr, &skipped);
    ASSERT_NE(network, nullptr);
    // Each missing name with the measurements naming it, in the order the records come
    // (distances, angles, stations): GHOST's distance and its two directions, the leg and the
    // angle at MISSING, the direction to NOWHERE. Blank and "#" names name no point.
    EXPECT_EQ(skipped.Lines(), std::vector<std::string>{"Измерения на пункты, которых нет в каталоге, не учтены: "
                                                        "GHOST (3), MISSING (2), NOWHERE (1)"});
    // LONE enters through its own station only (a station record of its own), never through
    // the distance and direction angle to nameless points or the leg to MISSING.
    EXPECT_EQ(SortedPointNames(*network), std::vector<std::string>({"A", "B", "LONE", "S"}));
    EXPECT_EQ(network->GetPointCount(), 4u);
    EXPECT_EQ(network->m_nKnown, 3);
    EXPECT_EQ(network->m_nUnknown, 1);
    ASSERT_EQ(network->Stations().size(), 2u);
    const CNetStation& station = *network->Stations()[0];
    EXPECT_EQ(station.m_pPoint->m_strName, "S");
    ASSERT_EQ(station.m_Directions.size(), 2u);
    EXPECT_EQ(station.Target(station.m_Directions[0])->m_strName, "A");
    EXPECT_EQ(station.Target(station.m_Directions[1])->m_strName, "B");
    EXPECT_EQ(network->Stations()[1]->m_pPoint->m_strName, "LONE");
    EXPECT_TRUE(network->FindPoint("LONE", false)->m_Sides.empty());
    EXPECT_EQ(network->Sides().size(), 2u);
}

// A merged record stands for all its measurements; a station whose point is missing loses its
// directions, counted under its name and under any missing target.
TEST(NetworkBuilder, MissingPointsAreCountedPerMeasurement) {
    CSurveyObject object;
    AddPoint(object, "A", 0, 0, 0x001);
    CPlanTask& task = AddTask(object);
    CStation& a = AddStation(task, "A");
    ObserveDistance(a, "Z", 10.0);
    ObserveDistance(AddStation(task, "Z"), "A", 10.01);
    CStation& ghost = AddStation(task, " G ");
    Observe(ghost, "A");
    Observe(ghost, "Z");
    CSkippedMeasurements skipped;
    ASSERT_NE(BuildPlanNetwork(object, 1, 1, nullptr, &skipped), nullptr);
    EXPECT_EQ(skipped.Lines(), std::vector<std::string>{"Измерения на пункты, которых нет в каталоге, не учтены: "
                                                        "Z (5), G (2)"});
}

// A negative distance (files are read as they are) is left out like a switched-off one and
// named with its station or traverse; a switched-off or a zero one is not named.
TEST(NetworkBuilder, NegativeDistancesAreLeftOutAndNamed) {
    CSurveyObject object;
    for (const char* name : {"A", "B", "C"}) AddPoint(object, name, 0, 0, 0x001);
    CPlanTask& task = AddTask(object);
    CStation& a = AddStation(task, "A");
    ObserveDistance(a, "B", -12.5);
    ObserveDistance(a, "C", 0.0);
    CObservation& off = ObserveDistance(a, "C", -3.0);
    SetOwnSwitch(off.m_Distance.m_nState, false);
    CTraverse& traverse = AddTraverse(task);
    for (const char* name : {"B", "C", "A"}) AddTraversePoint(traverse, name);
    traverse.m_Points[1].m_bHasDistance = true;
    SetDistance(traverse.m_Points[1].m_Distance, -7.0);

    CSkippedMeasurements skipped;
    std::unique_ptr<CPlanNetwork> network = BuildPlanNetwork(object, 1, 1, nullptr, &skipped);
    ASSERT_NE(network, nullptr);
    EXPECT_EQ(skipped.Lines(),
              std::vector<std::string>{"Отрицательные расстояния не учтены: станция A - B; ход 1: C - A"});
    for (const CNetSide* side : network->Sides()) EXPECT_FALSE(side->Has(CNetSide::kDistanceMeasured));
}

TEST(NetworkBuilder, MeasurementsOfAPointToItselfAreSkipped) {
    CSurveyObject object;
    AddPoint(object, "A");
    AddPoint(object, "B");
    CPlanTask& task = AddTask(object);
    CStation& station = AddStation(task, "A");
    ObserveDistance(station, " A", 5.0);
    Observe(station, "B");
    CTraverse& traverse = AddTraverse(task);
    AddTraversePoint(traverse, "B");
    AddTraversePoint(traverse, "A");
    AddTraversePoint(traverse, "A");
    SetAngle(traverse.m_Points[1], {0, 0, 0});

    std::unique_ptr<CPlanNetwork> network = BuildPlanNetwork(object, 1, 1, nullptr);
    ASSERT_NE(network, nullptr);
    ASSERT_EQ(network->Stations().size(), 1u);
    const CNetStation& s = *network->Stations()[0];
    ASSERT_EQ(s.m_Directions.size(), 1u);  // the direction to B; " A" is the station itself
    EXPECT_EQ(s.Target(s.m_Directions[0])->m_strName, "B");
    EXPECT_EQ(network->Sides().size(), 1u);
    EXPECT_FALSE(network->Sides()[0]->Has(CNetSide::kDistanceMeasured));
}

TEST(NetworkBuilder, PointOfSeveralTasksIsOneNetworkPoint) {
    CSurveyObject object;
    AddPoint(object, "I", 0, 0, 0x001);
    AddPoint(object, "C", 5, 5, 0x004);
    AddPoint(object, "U");
    CPlanTask& first = AddTask(object);
    ObserveDistance(AddStation(first, "I"), "U", 100.0);
    CPlanTask& second = AddTask(object);
    CStation& station = AddStation(second, "U");
    ObserveDistance(station, "I", 100.4, 0.03);
    ObserveDistance(station, "C", 50.0);

    std::unique_ptr<CPlanNetwork> network = BuildPlanNetwork(object, 1, 2, nullptr);
    ASSERT_NE(network, nullptr);
    EXPECT_EQ(network->GetPointCount(), 3u);
    CNetPoint* i = network->FindPoint("I", false);
    CNetPoint* u = network->FindPoint("U", false);
    CNetPoint* c = network->FindPoint("C", false);
    EXPECT_EQ(i->m_nUnknown, -1);
    EXPECT_EQ(u->m_nUnknown, 0);
    // Computed earlier but not initial: known from the start, and still an unknown.
    EXPECT_TRUE(c->IsKnown());
    EXPECT_EQ(c->m_nUnknown, 1);
    EXPECT_EQ(network->m_nKnown, 2);
    EXPECT_EQ(network->m_nUnknown, 2);
    EXPECT_EQ(network->Stations().size(), 2u);
    EXPECT_EQ(network->Stations()[0]->m_pPoint, i);
    EXPECT_EQ(network->Stations()[1]->m_pPoint, u);

    // Merging stays within a task: the later task's distance replaces the earlier one.
    CNetSide* side = network->FindSide(i, u, false);
    ASSERT_NE(side, nullptr);
    EXPECT_EQ(side->m_pFirst, i);
    EXPECT_EQ(side->m_dDistance, 100.4);
    EXPECT_EQ(side->m_dDistanceError, 0.03);

    std::unique_ptr<CPlanNetwork> only = BuildPlanNetwork(object, 1, 1, nullptr);
    ASSERT_NE(only, nullptr);
    EXPECT_EQ(only->FindSide(only->FindPoint("I", false), only->FindPoint("U", false), false)->m_dDistance, 100.0);
}

TEST(NetworkBuilder, CaseInsensitiveGroupingTakesTheFirstMembersPoints) {
    // The catalogue tells "пп1" from "ПП1"; the merge does not, and its record names the
    // points of the first member only.
    CSurveyObject object;
    AddPoint(object, "пп1", 0, 0, 0x001);
    AddPoint(object, "ПП1", 0, 0, 0x001);
    AddPoint(object, "B");
    CPlanTask& task = AddTask(object);
    CTraverse& traverse = AddTraverse(task);
    AddTraversePoint(traverse, "пп1");
    AddTraversePoint(traverse, "B");
    AddTraversePoint(traverse, "ПП1");
    traverse.m_Points[0].m_bHasDistance = true;
    SetDistance(traverse.m_Points[0].m_Distance, 100.0);
    traverse.m_Points[1].m_bHasDistance = true;
    SetDistance(traverse.m_Points[1].m_Distance, 100.2);

    std::unique_ptr<CPlanNetwork> network = BuildPlanNetwork(object, 1, 1, nullptr);
    ASSERT_NE(network, nullptr);
    EXPECT_EQ(SortedPointNames(*network), std::vector<std::string>({"B", "пп1"}));
    ASSERT_EQ(network->Sides().size(), 1u);
    EXPECT_DOUBLE_EQ(network->Sides()[0]->m_dDistance, 100.1);
}

TEST(NetworkBuilder, SmallAngleComesFromTheSettingsInMinutes) {
    struct CCase {
        double m_dMinutes;
        double m_dRadians;
    };
    const CCase cases[] = {{1.0, 0.0002908882086657216}, {2.5, 2.5 * kPi / 10800}, {0.0, 0.0}};
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.m_dMinutes);
        CSurveyObject object;
        object.m_Settings.m_dSmallAngle = c.m_dMinutes;
        AddPoint(object, "S");
        Observe(AddStation(AddTask(object), "S"), "A");
        std::unique_ptr<CPlanNetwork> network = BuildPlanNetwork(object, 1, 1, nullptr);
        ASSERT_NE(network, nullptr);
        EXPECT_NEAR(network->m_dSmallAngle, c.m_dRadians, 1e-18);
    }
}

TEST(NetworkBuilder, MeasureSetOfATaskIsHonoured) {
    CSurveyObject object;
    AddPoint(object, "S");
    AddPoint(object, "A");
    AddPoint(object, "B");
    CPlanTask& task = AddTask(object);
    CStation& station = AddStation(task, "S");
    ObserveDistance(station, "A", 10.0);
    ObserveDistance(station, "B", 20.0);
    CMeasureSet set = CMeasureSet::FromTask(task);
    set.m_Distances.pop_back();  // the set no longer sees S-B

    for (bool withSet : {true, false}) {
        SCOPED_TRACE(withSet);
        std::unique_ptr<CPlanNetwork> network = BuildPlanNetwork(object, 1, 1, withSet ? &set : nullptr);
        ASSERT_NE(network, nullptr);
        CNetPoint* s = network->FindPoint("S", false);
        const CNetSide* sa = network->FindSide(s, network->FindPoint("A", false), false);
        const CNetSide* sb = network->FindSide(s, network->FindPoint("B", false), false);
        ASSERT_NE(sa, nullptr);
        ASSERT_NE(sb, nullptr);  // the station's direction makes the side either way
        EXPECT_TRUE(sa->Has(CNetSide::kDistanceMeasured));
        EXPECT_EQ(sb->Has(CNetSide::kDistanceMeasured), !withSet);
    }
}

}  // namespace
