/*
 * Checks how survey measurements of a plan task become merged records. CMeasureSet::FromTask
 * collects pointers into the task's station observations and then its traverse points.
 * BuildMeasureList reads a task, through a given set only when that set was made from the same
 * task, and groups what is switched on and measured. Distances, direction angles and angles are
 * grouped by their point names regardless of case, taking a mean and a root-sum-square error.
 * Station records carry their switched-on directions. CollectMeasurements repeats this over a
 * range of task numbers, and the list is null when nothing is found.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "model/SurveyObject.h"
#include "planar/network/MeasureList.h"
#include "planar/NetworkTestModel.h"

using namespace net_test;

namespace {

// Keeps list order and returns pointers into the list, so the result is only valid while the list
// lives.
std::vector<const CMeasureRecord*> OfKind(const CMeasureList& list, uint16_t kind) {
    std::vector<const CMeasureRecord*> records;
    for (const CMeasureRecord& record : list)
        if (record.m_nKind == kind) records.push_back(&record);
    return records;
}

// ---------------------------------------------------------------------------------------------
// The set: references in the order stations (observations), then traverses (points).

TEST(MeasureSet, ReferencesStationsThenTraversesInOrder) {
    CSurveyObject object;
    CPlanTask& task = AddTask(object);
    CStation& station = AddStation(task, "S");
    ObserveDistance(station, "A", 10.0);
    // B has no distance but is still referenced with m_bMeasured false, and so is C, which has
    // only a direction angle.
    Observe(station, "B");  // no distance: still referenced, as not measured
    ObserveAzimuth(station, "C", {45, 0, 0}, 7.0);
    // A non-zero azimuth state does not keep the observation out of the set: the set references
    // everything and leaves filtering to the list.
    station.m_Observations[2].m_nAzimuthState = 0x0301;

    CTraverse& traverse = AddTraverse(task);
    for (const char* name : {"T1", "T2", "T3"}) {
        CTraversePoint& point = AddTraversePoint(traverse, name);
        // All three points get an angle, yet only T2 has both a back and a fore point, so the set
        // holds a single angle, at T2.
        SetAngle(point, {90, 0, 0}, 5.0);  // at the ends there is no angle to take
        point.m_bHasDistance = true;
        SetDistance(point.m_Distance, 20.0);
        // The last point has no leg after it, so a traverse of three points gives two distances
        // and two direction angles, T1-T2 and T2-T3.
        point.m_bHasAzimuth = true;
        point.m_dAzimuthError = 3.0;
    }

    const CMeasureSet set = CMeasureSet::FromTask(task);
    EXPECT_EQ(set.m_nTask, task.GetId());

    struct CExpectedDistance {
        const CDistanceMeasurement* m_pDistance;
        bool m_bMeasured;
        const char* m_pszFrom;
        const char* m_pszTo;
    };
    // Station references come before traverse ones, and within each they follow model order: S-A,
    // S-B, S-C, then the two legs.
    const CExpectedDistance distances[] = {
        {&station.m_Observations[0].m_Distance, true, "S", "A"},
        {&station.m_Observations[1].m_Distance, false, "S", "B"},
        {&station.m_Observations[2].m_Distance, false, "S", "C"},
        {&traverse.m_Points[0].m_Distance, true, "T1", "T2"},
        {&traverse.m_Points[1].m_Distance, true, "T2", "T3"},
    };
    ASSERT_EQ(set.m_Distances.size(), std::size(distances));
    for (size_t i = 0; i < std::size(distances); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(set.m_Distances[i].m_pDistance, distances[i].m_pDistance);
        EXPECT_EQ(set.m_Distances[i].m_bMeasured, distances[i].m_bMeasured);
        EXPECT_EQ(set.m_Distances[i].m_strFrom, distances[i].m_pszFrom);
        EXPECT_EQ(set.m_Distances[i].m_strTo, distances[i].m_pszTo);
    }

    // One azimuth from the station, for C, and one for each of the two traverse legs.
    ASSERT_EQ(set.m_Azimuths.size(), 3u);
    EXPECT_EQ(set.m_Azimuths[0].m_pValue, &station.m_Observations[2].m_Azimuth);
    EXPECT_EQ(set.m_Azimuths[0].m_pState, &station.m_Observations[2].m_nAzimuthState);
    EXPECT_EQ(set.m_Azimuths[0].m_dError, 7.0);
    EXPECT_EQ(set.m_Azimuths[0].m_strFrom, "S");
    EXPECT_EQ(set.m_Azimuths[0].m_strTo, "C");
    EXPECT_EQ(set.m_Azimuths[1].m_pValue, &traverse.m_Points[0].m_Azimuth);
    EXPECT_EQ(set.m_Azimuths[1].m_strFrom, "T1");
    EXPECT_EQ(set.m_Azimuths[1].m_strTo, "T2");
    EXPECT_EQ(set.m_Azimuths[1].m_dError, 3.0);
    EXPECT_EQ(set.m_Azimuths[2].m_pState, &traverse.m_Points[1].m_nAzimuthState);
    EXPECT_EQ(set.m_Azimuths[2].m_strFrom, "T2");
    EXPECT_EQ(set.m_Azimuths[2].m_strTo, "T3");

    ASSERT_EQ(set.m_Angles.size(), 1u);
    EXPECT_EQ(set.m_Angles[0].m_pValue, &traverse.m_Points[1].m_Angle);
    EXPECT_EQ(set.m_Angles[0].m_pState, &traverse.m_Points[1].m_nAngleState);
    EXPECT_EQ(set.m_Angles[0].m_dError, 5.0);
    EXPECT_EQ(set.m_Angles[0].m_strBack, "T1");
    EXPECT_EQ(set.m_Angles[0].m_strVertex, "T2");
    EXPECT_EQ(set.m_Angles[0].m_strFore, "T3");
}

// ---------------------------------------------------------------------------------------------
// Distances: groups of the same two points, their mean and combined error.

struct CDistanceMember {
    const char* m_pszFrom;
    const char* m_pszTo;
    double m_dLength;
    double m_dError;
    // Either kEdm or kTape; a tape member's error is scaled by the root of its length before the
    // merge.
    uint16_t m_nInstrument;
    // The cases use 0 for a member that counts; each non-zero state they use drops the member.
    uint16_t m_nState;
    // Copied into m_bHasDistance, so a false value makes the leg unmeasured.
    bool m_bMeasured;
};

struct CDistanceRecordExpected {
    const char* m_pszFrom;
    const char* m_pszTo;
    double m_dValue;
    double m_dError;
};

struct CDistanceCase {
    const char* m_pszName;
    std::vector<CDistanceMember> m_Members;
    // Expected records in list order; the names are those of the first member that joins a group.
    std::vector<CDistanceRecordExpected> m_Records;
};

// Lets gtest print the case name instead of a byte dump of the struct.
void PrintTo(const CDistanceCase& c, std::ostream* os) { *os << c.m_pszName; }

constexpr uint16_t kEdm = CDistanceMeasurement::kDistanceMeter;
constexpr uint16_t kTape = CDistanceMeasurement::kTape;

class DistanceGroups : public ::testing::TestWithParam<CDistanceCase> {};

TEST_P(DistanceGroups, MergeIntoRecords) {
    const CDistanceCase& c = GetParam();
    CSurveyObject object;
    CPlanTask& task = AddTask(object);
    // Every member is the leg of a two-point traverse of its own, so that its from-point and
    // to-point are free of any station.
    for (const CDistanceMember& member : c.m_Members) {
        CTraverse& traverse = AddTraverse(task);
        CTraversePoint& from = AddTraversePoint(traverse, member.m_pszFrom);
        from.m_bHasDistance = member.m_bMeasured;
        // The length, error and instrument go onto the from-point, since a traverse point's
        // distance runs to the next point.
        SetDistance(from.m_Distance, member.m_dLength, member.m_dError, member.m_nInstrument);
        from.m_Distance.m_nState = member.m_nState;
        AddTraversePoint(traverse, member.m_pszTo);
    }
    std::unique_ptr<CMeasureList> list = BuildMeasureList(task, nullptr);
    ASSERT_NE(list, nullptr);
    const auto records = OfKind(*list, CMeasureRecord::kDistance);
    ASSERT_EQ(records.size(), c.m_Records.size());
    // Two-point traverses have no angle and no direction angle, so distance records must make up
    // the whole list.
    EXPECT_EQ(records.size(), list->size());
    for (size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(records[i]->m_strName1, c.m_Records[i].m_pszFrom);
        EXPECT_EQ(records[i]->m_strName2, c.m_Records[i].m_pszTo);
        EXPECT_EQ(records[i]->m_strName3, "");
        EXPECT_EQ(records[i]->m_nTask, task.GetId());
        EXPECT_NEAR(records[i]->m_dValue, c.m_Records[i].m_dValue, 1e-12);
        // The error tolerance is tighter than the value's because every expected error is an exact
        // product of roots.
        EXPECT_NEAR(records[i]->m_dError, c.m_Records[i].m_dError, 1e-15);
    }
}

INSTANTIATE_TEST_SUITE_P(
    MeasureList, DistanceGroups,
    ::testing::Values(
        CDistanceCase{"TwoDistanceMeterLengthsMergeWithoutDividingTheError",
                      {{"A", "B", 100.000, 0.01, kEdm, 0, true}, {"A", "B", 100.010, 0.01, kEdm, 0, true}},
                      {{"A", "B", 100.005, std::sqrt(2.0) * 0.01}}},
        CDistanceCase{"TapeMemberErrorGrowsWithTheRootOfTheLength",
                      {{"A", "B", 100.0, 0.001, kTape, 0, true}},
                      {{"A", "B", 100.0, 0.01}}},
        CDistanceCase{"TapeAndDistanceMeterCombine",
                      {{"A", "B", 100.0, 0.001, kTape, 0, true}, {"A", "B", 100.02, 0.01, kEdm, 0, true}},
                      {{"A", "B", 100.01, std::sqrt(2.0) * 0.01}}},
        CDistanceCase{"EitherOrderJoinsAndTheFirstNamesStay",
                      {{"B", "A", 50.0, 0.01, kEdm, 0, true}, {"A", "B", 50.2, 0.02, kEdm, 0, true}},
                      {{"B", "A", 50.1, std::sqrt(0.0001 + 0.0004)}}},
        CDistanceCase{"CyrillicNamesJoinWhateverTheirCase",
                      {{"пп1", "Ёлка", 30.0, 0.01, kEdm, 0, true}, {"ПП1", "ёлка", 30.1, 0.01, kEdm, 0, true},
                       {"ёЛКА", "Пп1", 30.2, 0.01, kEdm, 0, true}},
                      {{"пп1", "Ёлка", 30.1, std::sqrt(3.0) * 0.01}}},
        CDistanceCase{"ZeroLengthIsIgnoredAndDoesNotJoin",
                      {{"A", "B", 0.0, 0.01, kEdm, 0, true}, {"A", "B", 1e-7, 0.01, kEdm, 0, true},
                       {"B", "A", 70.0, 0.01, kEdm, 0, true}},
                      {{"B", "A", 70.0, 0.01}}},
        CDistanceCase{"SwitchedOffIsIgnoredAndDoesNotJoin",
                      {{"A", "B", 70.0, 0.01, kEdm, 0, true}, {"A", "B", 90.0, 0.01, kEdm, 0x0201, true},
                       {"C", "D", 20.0, 0.01, kEdm, 0x0001, true}},
                      {{"A", "B", 70.0, 0.01}}},
        CDistanceCase{"UnmeasuredPartIsIgnored",
                      {{"A", "B", 70.0, 0.01, kEdm, 0, false}, {"B", "C", 80.0, 0.01, kEdm, 0, true}},
                      {{"B", "C", 80.0, 0.01}}},
        CDistanceCase{"OtherPairsStayApartInOrderOfTheirFirstMember",
                      {{"A", "B", 10.0, 0.01, kEdm, 0, true}, {"B", "C", 20.0, 0.01, kEdm, 0, true},
                       {"A", "C", 30.0, 0.01, kEdm, 0, true}, {"C", "B", 22.0, 0.01, kEdm, 0, true}},
                      {{"A", "B", 10.0, 0.01}, {"B", "C", 21.0, std::sqrt(2.0) * 0.01}, {"A", "C", 30.0, 0.01}}},
        CDistanceCase{"NamesThatConcatenateAlikeStayApart",
                      {{"1", "23", 10.0, 0.01, kEdm, 0, true}, {"12", "3", 11.0, 0.01, kEdm, 0, true}},
                      {{"1", "23", 10.0, 0.01}, {"12", "3", 11.0, 0.01}}}),
    [](const ::testing::TestParamInfo<CDistanceCase>& info) { return std::string(info.param.m_pszName); });

TEST(MeasureList, StationDistancesRunFromTheStationToTheTarget) {
    CSurveyObject object;
    CPlanTask& task = AddTask(object);
    CStation& station = AddStation(task, "S");
    ObserveDistance(station, "A", 100.0);
    CStation& back = AddStation(task, "A");
    // S-A from one station and A-s from another join: the record takes S, A from the first and the
    // mean (100.0 + 100.1) / 2 = 100.05.
    ObserveDistance(back, "s", 100.1);  // the same line, measured back, name in another case
    std::unique_ptr<CMeasureList> list = BuildMeasureList(task, nullptr);
    ASSERT_NE(list, nullptr);
    const auto records = OfKind(*list, CMeasureRecord::kDistance);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]->m_strName1, "S");
    EXPECT_EQ(records[0]->m_strName2, "A");
    EXPECT_NEAR(records[0]->m_dValue, 100.05, 1e-12);
}

// ---------------------------------------------------------------------------------------------
// Direction angles.

struct CAzimuthMember {
    const char* m_pszFrom;
    const char* m_pszTo;
    CDms m_Value;
    double m_dError;
    uint16_t m_nState;
};

struct CAzimuthCase {
    const char* m_pszName;
    std::vector<CAzimuthMember> m_Members;
    // The error of a direction angle stays in seconds and is combined by root sum of squares.
    std::vector<CDistanceRecordExpected> m_Records;  // value in radians, error in seconds
};

void PrintTo(const CAzimuthCase& c, std::ostream* os) { *os << c.m_pszName; }

class AzimuthGroups : public ::testing::TestWithParam<CAzimuthCase> {};

TEST_P(AzimuthGroups, MergeIntoRecords) {
    const CAzimuthCase& c = GetParam();
    CSurveyObject object;
    CPlanTask& task = AddTask(object);
    for (const CAzimuthMember& member : c.m_Members) {
        CStation& station = AddStation(task, member.m_pszFrom);
        // Each member sits on a station of its own so that the from-names may repeat.
        ObserveAzimuth(station, member.m_pszTo, member.m_Value, member.m_dError).m_nAzimuthState = member.m_nState;
        station.m_nState = 0x0001;  // the station itself gives no record; its direction angle still counts
    }
    std::unique_ptr<CMeasureList> list = BuildMeasureList(task, nullptr);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), c.m_Records.size());
    for (size_t i = 0; i < list->size(); ++i) {
        SCOPED_TRACE(i);
        const CMeasureRecord& record = (*list)[i];
        EXPECT_EQ(record.m_nKind, CMeasureRecord::kAzimuth);
        EXPECT_EQ(record.m_strName1, c.m_Records[i].m_pszFrom);
        EXPECT_EQ(record.m_strName2, c.m_Records[i].m_pszTo);
        EXPECT_NEAR(record.m_dValue, c.m_Records[i].m_dValue, 1e-12);
        EXPECT_NEAR(record.m_dError, c.m_Records[i].m_dError, 1e-12);
    }
}

INSTANTIATE_TEST_SUITE_P(
    MeasureList, AzimuthGroups,
    ::testing::Values(
        CAzimuthCase{"BackDirectionIsReversedBeforeItJoins",
                     {{"A", "B", {10, 0, 0}, 10.0, 0}, {"B", "A", {190, 0, 20}, 10.0, 0}},
                     {{"A", "B", Radians(10, 0, 10), std::sqrt(200.0)}}},
        CAzimuthCase{"CaseOfTheNamesDoesNotMatter",
                     {{"пп1", "ПП2", {10, 0, 0}, 3.0, 0}, {"ПП1", "пп2", {10, 0, 30}, 4.0, 0},
                      {"Пп2", "пП1", {190, 0, 0}, 12.0, 0}},
                     {{"пп1", "ПП2", Radians(10, 0, 10), 13.0}}},
        CAzimuthCase{"NegativeValueCountsAsItsPositiveEquivalent",
                     {{"A", "B", {-10, 20, 30}, 10.0, 0}},
                     {{"A", "B", Radians(349, 39, 30), 10.0}}},
        CAzimuthCase{"SwitchedOffIsIgnoredAndDoesNotJoin",
                     {{"A", "B", {10, 0, 0}, 10.0, 0}, {"A", "B", {20, 0, 0}, 10.0, 0x0001},
                      {"C", "D", {20, 0, 0}, 10.0, 0x0001}},
                     {{"A", "B", Radians(10, 0, 0), 10.0}}},
        CAzimuthCase{"MembersAcrossNorthAverageToNorth",
                     {{"A", "B", {359, 59, 50}, 10.0, 0}, {"A", "B", {0, 0, 10}, 10.0, 0},
                      {"A", "B", {0, 0, 30}, 10.0, 0}},
                     {{"A", "B", Radians(0, 0, 10), std::sqrt(300.0)}}},
        CAzimuthCase{"FirstJustEastOfNorthStaysInTheTurn",
                     {{"A", "B", {0, 0, 10}, 10.0, 0}, {"B", "A", {179, 59, 30}, 10.0, 0}},
                     {{"A", "B", Radians(359, 59, 50), std::sqrt(200.0)}}},
        CAzimuthCase{"DifferentPairsStayApart",
                     {{"A", "B", {10, 0, 0}, 10.0, 0}, {"A", "C", {20, 0, 0}, 10.0, 0}},
                     {{"A", "B", Radians(10, 0, 0), 10.0}, {"A", "C", Radians(20, 0, 0), 10.0}}}),
    [](const ::testing::TestParamInfo<CAzimuthCase>& info) { return std::string(info.param.m_pszName); });

// Reading writes the positive equivalent of a negative value back into the observation, while a
// back direction keeps its stored value and is reversed only in the record.
TEST(MeasureList, ReadingDirectionAnglesNormalisesTheModelButDoesNotReverseIt) {
    CSurveyObject object;
    CPlanTask& task = AddTask(object);
    CStation& a = AddStation(task, "A");
    ObserveAzimuth(a, "B", {10, 0, 0});
    CStation& b = AddStation(task, "B");
    CObservation& back = ObserveAzimuth(b, "A", {190, 0, 20});
    CStation& c = AddStation(task, "C");
    CObservation& negative = ObserveAzimuth(c, "D", {});
    Store(negative.m_Azimuth, {-10, 20, 30});  // after the vector has its final size

    ASSERT_NE(BuildMeasureList(task, nullptr), nullptr);
    EXPECT_EQ(negative.m_Azimuth, Angle(349, 39, 30));
    EXPECT_EQ(back.m_Azimuth, Angle(190, 0, 20));
}

// ---------------------------------------------------------------------------------------------
// Angles: back, vertex and fore each in their own position.

TEST(MeasureList, AnglesGroupByBackVertexAndForeInTheirPositions) {
    CSurveyObject object;
    CPlanTask& task = AddTask(object);
    struct CLeg {
        const char* m_pszBack;
        const char* m_pszVertex;
        const char* m_pszFore;
        CDms m_Angle;
        double m_dError;
        uint16_t m_nState;
    };
    // The first two join to 100°0'10" with error sqrt(5² + 5²); C-B-A keeps its own record because
    // an angle is not reversed like a direction.
    const CLeg legs[] = {
        {"A", "B", "C", {100, 0, 0}, 5.0, 0},
        {"a", "b", "c", {100, 0, 20}, 5.0, 0},      // the same angle, names in another case
        {"C", "B", "A", {260, 0, 0}, 5.0, 0},       // turned the other way: its own record
        {"A", "B", "C", {120, 0, 0}, 5.0, 0x0001},  // switched off: ignored, does not join
        {"A", "C", "B", {-10, 20, 30}, 7.0, 0},     // negative: its positive equivalent
    };
    for (const CLeg& leg : legs) {
        CTraverse& traverse = AddTraverse(task);
        AddTraversePoint(traverse, leg.m_pszBack);
        AddTraversePoint(traverse, leg.m_pszVertex);
        AddTraversePoint(traverse, leg.m_pszFore);
        SetAngle(traverse.m_Points[1], leg.m_Angle, leg.m_dError);
        traverse.m_Points[1].m_nAngleState = leg.m_nState;
    }
    std::unique_ptr<CMeasureList> list = BuildMeasureList(task, nullptr);
    ASSERT_NE(list, nullptr);
    const auto records = OfKind(*list, CMeasureRecord::kAngle);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(list->size(), 3u);  // no distances were measured

    struct CExpected {
        const char* m_pszBack;
        const char* m_pszVertex;
        const char* m_pszFore;
        double m_dValue;
        double m_dError;
    };
    const CExpected expected[] = {
        {"A", "B", "C", Radians(100, 0, 10), std::sqrt(50.0)},
        {"C", "B", "A", Radians(260, 0, 0), 5.0},
        {"A", "C", "B", Radians(349, 39, 30), 7.0},
    };
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(records[i]->m_strName1, expected[i].m_pszBack);
        EXPECT_EQ(records[i]->m_strName2, expected[i].m_pszVertex);
        EXPECT_EQ(records[i]->m_strName3, expected[i].m_pszFore);
        EXPECT_NEAR(records[i]->m_dValue, expected[i].m_dValue, 1e-12);
        EXPECT_NEAR(records[i]->m_dError, expected[i].m_dError, 1e-12);
    }
    // The fifth traverse's stored angle has been rewritten in the model to its positive
    // equivalent.
    EXPECT_EQ(task.m_Traverses[4].m_Points[1].m_Angle, Angle(349, 39, 30));
}

TEST(MeasureList, AnglesAcrossAFullTurnAverageToAFullTurn) {
    CSurveyObject object;
    CPlanTask& task = AddTask(object);
    // Both values sit about a full turn: -5" and +1" mean -2", i.e. 359°59'58", where a plain
    // average would give about 180°.
    for (CDms value : {CDms{359, 59, 55}, CDms{0, 0, 1}}) {
        CTraverse& traverse = AddTraverse(task);
        for (const char* name : {"A", "B", "C"}) AddTraversePoint(traverse, name);
        SetAngle(traverse.m_Points[1], value);
    }
    std::unique_ptr<CMeasureList> list = BuildMeasureList(task, nullptr);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 1u);
    EXPECT_NEAR((*list)[0].m_dValue, Radians(359, 59, 58), 1e-12);
}

// ---------------------------------------------------------------------------------------------
// Stations.

TEST(MeasureList, StationRecordsCarryTheirDirectionsThatAreOn) {
    CSurveyObject object;
    CPlanTask& task = AddTask(object);
    CStation& first = AddStation(task, "S1", 4.0);
    // A zero direction is kept, unlike a zero distance.
    Observe(first, "A", {0, 0, 0});
    Observe(first, "B", {45, 10, 5}).m_nDirectionState = 0x0101;  // switched off
    Observe(first, "C", {-10, 20, 30});
    // S2 is switched off as a whole and gives no record; S3 has no observations and gives none
    // either.
    CStation& off = AddStation(task, "S2");
    Observe(off, "A", {1, 0, 0});
    off.SwitchOff();
    AddStation(task, "S3");  // no observations
    // S4 still gives a record, with its error but with no directions, since its only direction is
    // off.
    CStation& allOff = AddStation(task, "S4", 6.0);
    Observe(allOff, "A", {1, 0, 0}).m_nDirectionState = 0x0001;

    std::unique_ptr<CMeasureList> list = BuildMeasureList(task, nullptr);
    ASSERT_NE(list, nullptr);
    const auto stations = OfKind(*list, CMeasureRecord::kStation);
    ASSERT_EQ(stations.size(), 2u);
    EXPECT_EQ(list->size(), 2u);

    EXPECT_EQ(stations[0]->m_strName1, "S1");
    EXPECT_EQ(stations[0]->m_strName2, "");
    EXPECT_EQ(stations[0]->m_nTask, task.GetId());
    EXPECT_EQ(stations[0]->m_dError, 4.0);
    ASSERT_EQ(stations[0]->m_Directions.size(), 2u);
    EXPECT_EQ(stations[0]->m_Directions[0].m_strTarget, "A");
    EXPECT_EQ(stations[0]->m_Directions[1].m_strTarget, "C");
    // The negative direction is carried as its positive equivalent.
    EXPECT_EQ(stations[0]->m_Directions[1].m_Direction.ToRadians(), Radians(349, 39, 30));

    EXPECT_EQ(stations[1]->m_strName1, "S4");
    EXPECT_EQ(stations[1]->m_dError, 6.0);
    EXPECT_TRUE(stations[1]->m_Directions.empty());
}

TEST(MeasureList, RecordsComeAsDistancesDirectionAnglesAnglesStations) {
    CSurveyObject object;
    CPlanTask& task = AddTask(object);
    CTraverse& traverse = AddTraverse(task);
    for (const char* name : {"T1", "T2", "T3"}) AddTraversePoint(traverse, name);
    SetAngle(traverse.m_Points[1], {180, 0, 0});
    traverse.m_Points[1].m_bHasAzimuth = true;
    traverse.m_Points[1].m_bHasDistance = true;
    SetDistance(traverse.m_Points[1].m_Distance, 5.0);
    CStation& station = AddStation(task, "S");
    Observe(station, "T1");
    // The station's S-T2 distance comes before the traverse leg T2-T3, since station observations
    // lead the set; the T1 target adds only a direction.
    ObserveDistance(station, "T2", 7.0);

    std::unique_ptr<CMeasureList> list = BuildMeasureList(task, nullptr);
    ASSERT_NE(list, nullptr);
    std::vector<uint16_t> kinds;
    for (const CMeasureRecord& record : *list) kinds.push_back(record.m_nKind);
    const std::vector<uint16_t> expected = {CMeasureRecord::kDistance, CMeasureRecord::kDistance,
                                            CMeasureRecord::kAzimuth, CMeasureRecord::kAngle,
                                            CMeasureRecord::kStation};
    EXPECT_EQ(kinds, expected);
    EXPECT_EQ((*list)[0].m_strName1, "S");   // station observations come first in the set
    EXPECT_EQ((*list)[1].m_strName1, "T2");
}

// ---------------------------------------------------------------------------------------------
// Which set is used, and when there is no list.

TEST(MeasureList, EmptyTaskGivesNoList) {
    CSurveyObject object;
    CPlanTask& task = AddTask(object);
    // With neither stations nor traverse points the result is null, not an empty list.
    EXPECT_EQ(BuildMeasureList(task, nullptr), nullptr);
    AddTraverse(task);  // a traverse without points adds nothing to the set
    EXPECT_EQ(BuildMeasureList(task, nullptr), nullptr);
}

TEST(MeasureList, TaskWithStationsButNothingUsableGivesAnEmptyList) {
    CSurveyObject object;
    CPlanTask& task = AddTask(object);
    // A station alone, even without observations, is enough for a list object, which then comes
    // back empty.
    AddStation(task, "S");
    std::unique_ptr<CMeasureList> list = BuildMeasureList(task, nullptr);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->empty());
}

TEST(MeasureList, SetOfTheSameTaskIsUsedAnotherIsNot) {
    CSurveyObject object;
    CPlanTask& task = AddTask(object);
    CStation& station = AddStation(task, "S");
    ObserveDistance(station, "A", 10.0);
    ObserveDistance(station, "B", 20.0);

    CMeasureSet set = CMeasureSet::FromTask(task);
    // The set holds S-B only; since it was made from this task it is used as it stands and yields
    // one distance record.
    set.m_Distances.erase(set.m_Distances.begin());  // the set sees only S-B
    std::unique_ptr<CMeasureList> withSet = BuildMeasureList(task, &set);
    ASSERT_NE(withSet, nullptr);
    ASSERT_EQ(OfKind(*withSet, CMeasureRecord::kDistance).size(), 1u);
    EXPECT_EQ(OfKind(*withSet, CMeasureRecord::kDistance)[0]->m_strName2, "B");

    // A set whose m_nTask differs is passed over and a fresh set is read from the task, so both
    // distances return.
    set.m_nTask = task.GetId() + 1;  // made from another task: a fresh set is taken
    std::unique_ptr<CMeasureList> fresh = BuildMeasureList(task, &set);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(OfKind(*fresh, CMeasureRecord::kDistance).size(), 2u);
}

TEST(MeasureList, SwitchingOffThroughTheSetTakesEffect) {
    CSurveyObject object;
    CPlanTask& task = AddTask(object);
    CStation& station = AddStation(task, "S");
    ObserveDistance(station, "A", 10.0);
    CMeasureSet set = CMeasureSet::FromTask(task);
    // The set points into the model, so this state change alters the observation itself and the
    // record disappears.
    set.m_Distances[0].m_pDistance->m_nState |= 0x0001;
    std::unique_ptr<CMeasureList> list = BuildMeasureList(task, &set);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(OfKind(*list, CMeasureRecord::kDistance).empty());
}

// ---------------------------------------------------------------------------------------------
// Collecting over a range of tasks.

struct CRangeCase {
    const char* m_pszName;
    int32_t m_nFirst;
    int32_t m_nLast;
    // An empty vector means the collected list is expected to be null.
    std::vector<int32_t> m_Tasks;  // task numbers of the distance records, in order; empty: none
};

void PrintTo(const CRangeCase& c, std::ostream* os) { *os << c.m_pszName; }

class CollectRange : public ::testing::TestWithParam<CRangeCase> {};

TEST_P(CollectRange, TakesTheExistingTasksInNumberOrder) {
    const CRangeCase& c = GetParam();
    // Tasks 1..4 with one distance each; task 2 is deleted, task 4 has nothing at all.
    CSurveyObject object;
    for (int i = 1; i <= 4; ++i) {
        CPlanTask& task = AddTask(object);
        // Naming the station S<i> ties each record back to the task that produced it.
        if (i != 4) ObserveDistance(AddStation(task, "S" + std::to_string(i)), "A", 10.0 * i);
    }
    object.m_PlanTasks.Remove(object.m_PlanTasks.FindById(2));

    // Tasks missing from the range, and tasks with nothing at all, are skipped; when no task in
    // the range gives a list the result is null.
    std::unique_ptr<CMeasureList> list = CollectMeasurements(object.m_PlanTasks, c.m_nFirst, c.m_nLast, nullptr);
    if (c.m_Tasks.empty()) {
        EXPECT_EQ(list, nullptr);
        return;
    }
    ASSERT_NE(list, nullptr);
    std::vector<int32_t> tasks;
    for (const CMeasureRecord* record : OfKind(*list, CMeasureRecord::kDistance)) {
        tasks.push_back(record->m_nTask);
        EXPECT_EQ(record->m_strName1, "S" + std::to_string(record->m_nTask));
    }
    EXPECT_EQ(tasks, c.m_Tasks);
}

INSTANTIATE_TEST_SUITE_P(
    MeasureList, CollectRange,
    ::testing::Values(CRangeCase{"OneTask", 3, 3, {3}}, CRangeCase{"RangeSkipsTheMissingTask", 1, 4, {1, 3}},
                      CRangeCase{"OnlyTheMissingTask", 2, 2, {}}, CRangeCase{"OnlyAnEmptyTask", 4, 4, {}},
                      CRangeCase{"ReversedRange", 3, 1, {}}, CRangeCase{"BeyondTheTasks", 5, 9, {}},
                      CRangeCase{"WidestRange", INT32_MIN, INT32_MAX, {1, 3}}),
    [](const ::testing::TestParamInfo<CRangeCase>& info) { return std::string(info.param.m_pszName); });

TEST(MeasureList, CollectingPassesTheSetOnToItsTask) {
    CSurveyObject object;
    CPlanTask& first = AddTask(object);
    ObserveDistance(AddStation(first, "S1"), "A", 10.0);
    CPlanTask& second = AddTask(object);
    ObserveDistance(AddStation(second, "S2"), "A", 20.0);

    CMeasureSet set = CMeasureSet::FromTask(second);
    // The emptied set matches only the second task, so S2's distance is left out while S1's is
    // read fresh; both station records remain, since only distances were cleared.
    set.m_Distances.clear();
    std::unique_ptr<CMeasureList> list = CollectMeasurements(object.m_PlanTasks, 1, 2, &set);
    ASSERT_NE(list, nullptr);
    const auto distances = OfKind(*list, CMeasureRecord::kDistance);
    ASSERT_EQ(distances.size(), 1u);
    EXPECT_EQ(distances[0]->m_nTask, first.GetId());
    EXPECT_EQ(OfKind(*list, CMeasureRecord::kStation).size(), 2u);
}

}  // namespace
