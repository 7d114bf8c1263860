/*
 * Exercises the measurement records of plan and levelling tasks: reduction of a slope distance to
 * a horizontal one, instrument names, and the 16-bit state words that stations, traverses and
 * levelling lines stamp into their parts. As these tests read them, a state word keeps the owner's
 * identifier in its high byte (owner 4 gives 4 << 8 = 1024) and flags such as kSwitchedOff and
 * kFromTraverse in its low bits. SetId stamps the owner into every part without touching flags,
 * and SwitchOff and SwitchOn set and clear the parts' off flag while each part keeps its own
 * switch across the round trip. Station errors are read from a profile store that keeps them in
 * thousandths.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "model/records/HeightTask.h"
#include "model/records/PlanTask.h"
#include "model/settings/Profile.h"

namespace {

constexpr double kPi = 3.141592653589793;

// Converts degrees to radians before the cosine; the vertical-angle cases build their expected
// value with it, so 2°30' is passed as 2.5.
double CosDegrees(double degrees) { return std::cos(degrees * kPi / 180.0); }

// One reduction case: m_bReduce and m_nMode go to the measurement's m_bReduce and m_nReduction.
// The two reduction doubles hold a height difference in mode 0 or the two end heights in mode 1,
// and degrees with minutes form the vertical angle used in mode 2.
struct CReduceCase {
    const char* m_pszName;
    uint16_t m_bReduce;
    uint16_t m_nMode;
    double m_dSlope;
    double m_dReduction1;
    double m_dReduction2;
    int32_t m_nDegrees;
    int32_t m_nMinutes;
    double m_dExpected;
};

// Lets gtest name a failing case by m_pszName instead of printing the struct's bytes.
void PrintTo(const CReduceCase& c, std::ostream* os) { *os << c.m_pszName; }

class DistanceReduce : public ::testing::TestWithParam<CReduceCase> {};

TEST_P(DistanceReduce, GivesTheHorizontalLength) {
    const CReduceCase& c = GetParam();
    CDistanceMeasurement distance;
    distance.m_bReduce = c.m_bReduce;
    distance.m_nReduction = c.m_nMode;
    distance.m_dSlope = c.m_dSlope;
    distance.m_dReduction1 = c.m_dReduction1;
    distance.m_dReduction2 = c.m_dReduction2;
    distance.m_VerticalAngle = {c.m_nDegrees, c.m_nMinutes};
    // Every case also requires a finite result, so a square root of a negative number must never
    // reach m_dHorizontal.
    distance.m_dHorizontal = 42.0;  // what an unusable reduction must leave alone
    distance.Reduce();
    EXPECT_NEAR(distance.m_dHorizontal, c.m_dExpected, 1e-10);
    EXPECT_TRUE(std::isfinite(distance.m_dHorizontal));
}

// Worked values: a 6 m difference over 100 m gives sqrt(10000 − 36), and heights 10 and 16 give
// the same. Heights 20 and 12 over 50 m give sqrt(2500 − 64). Angle mode takes −2°30' as 2.5° and
// a lone −30' as 0.5°, and a slope of −80 gives a positive 80·cos 5°. Mode 3, or a height
// difference exceeding the line (12 over 10), leaves the preset 42.
INSTANTIATE_TEST_SUITE_P(
    Model, DistanceReduce,
    ::testing::Values(
        CReduceCase{"NotReducedKeepsTheSlope", 0, 2, 100.0, 0, 0, 10, 0, 100.0},
        CReduceCase{"NotReducedIgnoresTheMode", 0, 0, 100.0, 6.0, 0, 0, 0, 100.0},
        CReduceCase{"HeightDifference", 1, 0, 100.0, 6.0, 0, 0, 0, std::sqrt(10000.0 - 36.0)},
        CReduceCase{"NegativeHeightDifference", 1, 0, 100.0, -6.0, 0, 0, 0,
                    std::sqrt(10000.0 - 36.0)},
        CReduceCase{"TwoHeights", 1, 1, 100.0, 10.0, 16.0, 0, 0, std::sqrt(10000.0 - 36.0)},
        CReduceCase{"TwoHeightsDescending", 1, 1, 50.0, 20.0, 12.0, 0, 0,
                    std::sqrt(2500.0 - 64.0)},
        CReduceCase{"VerticalAngle", 1, 2, 100.0, 0, 0, 2, 30, 100.0 * CosDegrees(2.5)},
        CReduceCase{"NegativeVerticalAngle", 1, 2, 100.0, 0, 0, -2, 30, 100.0 * CosDegrees(2.5)},
        CReduceCase{"NegativeMinutesOnly", 1, 2, 100.0, 0, 0, 0, -30, 100.0 * CosDegrees(0.5)},
        CReduceCase{"NegativeLengthGivesAPositiveOne", 1, 2, -80.0, 0, 0, 5, 0,
                    80.0 * CosDegrees(5.0)},
        CReduceCase{"HeightsIgnoredInAngleMode", 1, 2, 100.0, 10.0, 90.0, 0, 0, 100.0},
        CReduceCase{"UnknownModeLeavesTheLength", 1, 3, 100.0, 0, 0, 2, 30, 42.0},
        CReduceCase{"HeightDifferenceLongerThanTheLine", 1, 0, 10.0, 12.0, 0, 0, 0, 42.0},
        CReduceCase{"HeightsFurtherApartThanTheLine", 1, 1, 10.0, 0.0, 12.0, 0, 0, 42.0}),
    [](const auto& info) { return std::string(info.param.m_pszName); });

// Each instrument code maps to its fixed name, the leading space and comma included, and a new
// measurement starts as a distance meter.
TEST(DistanceMeasurement, NamesItsInstrument) {
    struct {
        uint16_t m_nInstrument;
        const char* m_pszName;
    } const cases[] = {
        {CDistanceMeasurement::kDistanceMeter, " ,Светодальномер"},
        {CDistanceMeasurement::kTape, " ,Мерная лента"},
    };
    for (const auto& c : cases) {
        CDistanceMeasurement distance;
        distance.m_nInstrument = c.m_nInstrument;
        EXPECT_EQ(distance.GetInstrumentName(), c.m_pszName);
    }
    EXPECT_EQ(CDistanceMeasurement().m_nInstrument, CDistanceMeasurement::kDistanceMeter);
}

// Only the target and the two presence flags are set; the state words keep whatever a new
// CObservation holds.
CObservation MakeObservation(const char* target, bool distance, bool azimuth) {
    CObservation observation;
    observation.m_strTarget = target;
    observation.m_bHasDistance = distance;
    observation.m_bHasAzimuth = azimuth;
    return observation;
}

// Parts an observation does not carry are switched off as well (B has neither distance nor
// azimuth), and SwitchOff keeps the owner id in the high byte.
TEST(Station, SwitchOffMarksEveryPartOfEveryObservation) {
    CStation station;
    station.m_Observations.push_back(MakeObservation("A", true, true));
    station.m_Observations.push_back(MakeObservation("B", false, false));
    station.SetId(9);
    station.SwitchOff();

    EXPECT_TRUE(station.IsSwitchedOff());
    EXPECT_EQ(station.GetId(), 9);
    for (const CObservation& observation : station.m_Observations) {
        SCOPED_TRACE(observation.m_strTarget);
        EXPECT_TRUE(IsSwitchedOff(observation.m_nDirectionState));
        EXPECT_TRUE(IsSwitchedOff(observation.m_Distance.m_nState));
        EXPECT_TRUE(IsSwitchedOff(observation.m_nAzimuthState));
        EXPECT_EQ(StateOwnerId(observation.m_nDirectionState), 9) << "owner id kept";
    }
}

// Switching a station off and on again gives every part back its own switch: a part that was
// off before the station (switched off on its own, after a blunder search say) stays off.
TEST(Station, SwitchingOnRestoresEachPartsOwnSwitch) {
    CStation station;
    station.m_Observations.push_back(MakeObservation("A", true, true));
    station.m_Observations.push_back(MakeObservation("B", true, false));
    station.SetId(4);
    CObservation& b = station.m_Observations[1];
    // B's direction goes off by its own switch before the station does, so it must not count as
    // off with the station.
    SetOwnSwitch(b.m_nDirectionState, false);

    station.SwitchOff();
    EXPECT_TRUE(IsOffWithStation(station.m_Observations[0].m_nDirectionState));
    EXPECT_FALSE(IsOffWithStation(b.m_nDirectionState)) << "off on its own";
    EXPECT_TRUE(station.HasPartsOffWithStation());
    station.SwitchOn();

    EXPECT_FALSE(station.IsSwitchedOff());
    EXPECT_FALSE(station.HasPartsOffWithStation());
    const CObservation& a = station.m_Observations[0];
    // Owner 4 in the high byte with every flag clear.
    for (uint16_t state : {a.m_nDirectionState, a.m_Distance.m_nState, a.m_nAzimuthState, b.m_Distance.m_nState,
                           b.m_nAzimuthState})
        EXPECT_EQ(state, 4 << 8) << "back on, owner kept";
    // The direction keeps kSwitchedOff next to the owner because its own switch was off before the
    // station went off.
    EXPECT_EQ(b.m_nDirectionState, 4 << 8 | state_flags::kSwitchedOff) << "still off";
}

TEST(Station, OwnSwitchSetWhileTheStationIsOffIsKept) {
    CStation station;
    station.m_Observations.push_back(MakeObservation("A", true, false));
    station.SwitchOff();
    CObservation& a = station.m_Observations[0];
    // Own switches changed while the station is off win on SwitchOn: the direction set off stays
    // off, the distance set on comes back on, and the untouched azimuth returns on.
    SetOwnSwitch(a.m_nDirectionState, false);  // the user's tick, while the station is off
    SetOwnSwitch(a.m_Distance.m_nState, true);
    station.SwitchOn();
    EXPECT_TRUE(IsSwitchedOff(a.m_nDirectionState));
    EXPECT_FALSE(IsSwitchedOff(a.m_Distance.m_nState));
    EXPECT_FALSE(IsSwitchedOff(a.m_nAzimuthState));
}

// A station read switched off from a form that does not tell the parts' own switches: all of
// its parts that are off come back with it.
TEST(Station, PartsTakenAsOffWithTheStationAllComeBack) {
    CStation station;
    station.m_Observations.push_back(MakeObservation("A", true, true));
    // States are written directly, as a loaded record would give them, with nothing marking parts
    // as off with the station, so HasPartsOffWithStation starts false.
    station.m_nState = state_flags::kSwitchedOff;
    station.m_Observations[0].m_nDirectionState = state_flags::kSwitchedOff;
    station.m_Observations[0].m_nAzimuthState = state_flags::kSwitchedOff;
    EXPECT_FALSE(station.HasPartsOffWithStation());
    // After this, every part that is off counts as off with the station, so SwitchOn clears all
    // three words to 0, no owner having been set.
    station.TakePartsAsOffWithStation();
    EXPECT_TRUE(station.HasPartsOffWithStation());
    station.SwitchOn();
    const CObservation& a = station.m_Observations[0];
    EXPECT_EQ(a.m_nDirectionState | a.m_Distance.m_nState | a.m_nAzimuthState, 0);
}

TEST(Station, SetIdStampsTheOwnerAndKeepsTheFlags) {
    CStation station;
    station.m_Observations.push_back(MakeObservation("A", true, true));
    station.m_Observations[0].m_Distance.m_nState = state_flags::kSwitchedOff;
    station.m_nState = state_flags::kSwitchedOff;
    station.SetId(200);

    // 200 << 8 is 51200, which still fits the 16-bit word; the station and the distance keep
    // kSwitchedOff beside it, and the other parts get the owner alone.
    EXPECT_EQ(station.m_nState, 200 << 8 | state_flags::kSwitchedOff);
    const CObservation& observation = station.m_Observations[0];
    EXPECT_EQ(observation.m_nDirectionState, 200 << 8);
    EXPECT_EQ(observation.m_Distance.m_nState, 200 << 8 | state_flags::kSwitchedOff);
    EXPECT_EQ(observation.m_nAzimuthState, 200 << 8);
}

// Adding to m_Stations gives the next identifier (the second station gets 2) and stamps it into
// its observations' state words.
TEST(Station, AddedToATaskCarriesItsIdentifier) {
    CPlanTask task;
    task.m_Stations.Add(std::make_unique<CStation>());
    auto station = std::make_unique<CStation>();
    station->m_Observations.push_back(MakeObservation("A", true, false));
    CStation* added = task.m_Stations.Add(std::move(station));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->GetId(), 2);
    EXPECT_EQ(StateOwnerId(added->m_Observations[0].m_nDirectionState), 2);
    EXPECT_EQ(StateOwnerId(added->m_Observations[0].m_Distance.m_nState), 2);
}

// A traverse's point parts get the owner id and kFromTraverse, the traverse's own state gets no
// kFromTraverse, and an off flag set before SetId survives it.
TEST(Traverse, SetIdMarksItsMeasurementsAsTraverseOnes) {
    CTraverse traverse;
    traverse.m_Points.resize(2);
    traverse.m_Points[1].m_nAngleState = state_flags::kSwitchedOff;
    traverse.SetId(3);

    EXPECT_EQ(traverse.GetId(), 3);
    EXPECT_EQ(traverse.m_nState & state_flags::kFromTraverse, 0);
    for (const CTraversePoint& point : traverse.m_Points)
        for (uint16_t state : {point.m_nAngleState, point.m_Distance.m_nState, point.m_nAzimuthState}) {
            EXPECT_EQ(StateOwnerId(state), 3);
            EXPECT_NE(state & state_flags::kFromTraverse, 0);
        }
    EXPECT_TRUE(IsSwitchedOff(traverse.m_Points[1].m_nAngleState));
    EXPECT_FALSE(IsSwitchedOff(traverse.m_Points[0].m_nAngleState));
}

TEST(HeightLine, SetIdStampsTheSections) {
    CHeightLine line;
    line.m_Sections.resize(3);
    // A low-byte flag set before SetId, which must be kept under the new owner byte.
    line.m_Sections[2].m_nState = 0x01;
    line.SetId(17);
    EXPECT_EQ(line.GetId(), 17);
    for (const CHeightSection& section : line.m_Sections) EXPECT_EQ(StateOwnerId(section.m_nState), 17);
    EXPECT_EQ(line.m_Sections[2].m_nState & 0xFF, 0x01);
}

// An empty store gives the store defaults 10000, 10 and 10000 thousandths, i.e. 10, 0.01 and 10.
// Stored 2500, 3 and 7000 read as 2.5, 0.003 and 7.0. Only the station keys are read, so the value
// under "Err Direct" has no effect, and the new station's state is 0.
TEST(Station, FromProfileTakesTheStationErrors) {
    CMemoryProfile empty;
    std::unique_ptr<CStation> fresh = CStation::FromProfile(empty);
    EXPECT_DOUBLE_EQ(fresh->m_dDirectionError, 10.0);
    EXPECT_DOUBLE_EQ(fresh->m_dDistanceError, 0.01);
    EXPECT_DOUBLE_EQ(fresh->m_dAzimuthError, 10.0);

    CMemoryProfile store;
    store.WriteInt("Err PN Station", 2500);
    store.WriteInt("Err PNS Dist", 3);
    store.WriteInt("Err PNS DU", 7000);
    store.WriteInt("Err Direct", 99000);  // not the station's value
    std::unique_ptr<CStation> station = CStation::FromProfile(store);
    EXPECT_DOUBLE_EQ(station->m_dDirectionError, 2.5);
    EXPECT_DOUBLE_EQ(station->m_dDistanceError, 0.003);
    EXPECT_DOUBLE_EQ(station->m_dAzimuthError, 7.0);
    EXPECT_EQ(station->m_nState, 0);
}

// An empty name shows as a fixed placeholder and a set name as itself; a new task also has
// m_bTaskFlag set and status 0.
TEST(PlanTask, ShowsAnUntitledTaskByAFixedName) {
    CPlanTask task;
    EXPECT_EQ(task.GetDisplayName(), "Задача без названия");
    task.m_strName = "Сеть 1";
    EXPECT_EQ(task.GetDisplayName(), "Сеть 1");
    EXPECT_TRUE(task.m_bTaskFlag);
    EXPECT_EQ(task.m_nStatus, 0u);
}

}  // namespace
