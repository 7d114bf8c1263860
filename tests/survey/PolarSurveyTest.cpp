/*
 * Checks the station-side computations of a polar survey. These cover the limb zero from
 * orientation records and single readings at their edge cases, such as zero distance, a point on
 * the station and zenith circles. They also cover format aliases and unknown codes. The station
 * steps follow: format inheritance, refresh from a point catalogue, instrument height against
 * horizon, recomputing a survey after the catalogue moves, and collecting computed points into a
 * catalogue. Small helpers build stations that sit at their default position, so the expected
 * values can be worked by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/settings/Profile.h"
#include "survey/PolarSurvey.h"
#include "SurveyTestSupport.h"

using namespace survey_test;

namespace {

// Orientation records sighting a point due north of a station at the origin, so that each
// record's difference is minus its circle reading.
CPolarStation StationWithReadings(std::initializer_list<CAngleValue> readings) {
    // The station keeps its default position and each target is at (100, 0), direction 0. A circle
    // reading of 350 deg therefore gives a difference of 10 deg.
    CPolarStation station;
    for (const CAngleValue& r : readings) station.m_Orientations.push_back({"N", 100.0, 0.0, r});
    return station;
}

// Without orientation records the result is -1. The limb zero is left as it was, and the deviation
// and index outputs are reset to 0.
TEST(LimbZero, NoOrientationChangesNothing) {
    CPolarStation station;
    station.m_dLimbZero = 1.25;
    double deviation = 7.0;
    int32_t index = 7;
    EXPECT_EQ(ComputeLimbZero(station, &deviation, &index), -1);
    EXPECT_EQ(station.m_dLimbZero, 1.25);
    EXPECT_EQ(deviation, 0.0);
    EXPECT_EQ(index, 0);
}

// Readings of 0 deg 0' 10" and 359 deg 59' 50" give differences of 359 deg 59' 50" and 0 deg 0'
// 10". Both lie 180 deg less 10" from their plain average of 180 deg, so the largest deviation may
// be reported at either record.
TEST(LimbZero, MeanIsPlainNotCircular) {
    // Differences of 359 deg 59' 50" and 0 deg 0' 10": the plain mean is 180 deg.
    CPolarStation station = StationWithReadings({Dms(0, 0, 10), Dms(359, 59, 50)});
    double deviation = 0.0;
    int32_t index = 5;
    EXPECT_EQ(ComputeLimbZero(station, &deviation, &index), 0);
    EXPECT_NEAR(station.m_dLimbZero, kPi, 1e-12);
    EXPECT_NEAR(deviation, kPi - Rad(10.0 / 3600), 1e-9);
    EXPECT_TRUE(index == 0 || index == 1);
}

// The target at (0, 50) is at 90 deg and the reading is 350 deg, so the difference is 100 deg. A
// single record reports a deviation of exactly 1e-08 and an index of -1.
TEST(LimbZero, OneRecordGivesItsDifferenceAndNoDeviation) {
    CPolarStation station = StationWithReadings({Dms(350, 0, 0)});
    station.m_Orientations[0].m_dX = 0.0;
    station.m_Orientations[0].m_dY = 50.0;  // east: 90 deg
    double deviation = 0.0;
    int32_t index = 5;
    EXPECT_EQ(ComputeLimbZero(station, &deviation, &index), 0);
    EXPECT_NEAR(station.m_dLimbZero, Rad(100), 1e-12);
    EXPECT_EQ(deviation, 1e-08);
    EXPECT_EQ(index, -1);
}

// The unnamed record is left out of the mean: (10 + 10 + 13) / 3 = 11 deg. The reported index
// still counts it, so the 13 deg record is index 3, not 2.
TEST(LimbZero, LargestDeviationNamesItsRecordAmongAll) {
    // Differences 10, (unnamed), 10, 13 deg: mean 11 deg, largest deviation 2 deg at record 3.
    CPolarStation station = StationWithReadings({Dms(350, 0, 0), Dms(0, 0, 0), Dms(350, 0, 0), Dms(347, 0, 0)});
    station.m_Orientations[1].m_strName.clear();
    double deviation = 0.0;
    int32_t index = 0;
    ComputeLimbZero(station, &deviation, &index);
    EXPECT_NEAR(station.m_dLimbZero, Rad(11), 1e-12);
    EXPECT_NEAR(deviation, Rad(2), 1e-12);
    EXPECT_EQ(index, 3);
}

// When every record is unnamed, the call still returns 0, sets the limb zero to 0 and gives an
// index of -1.
TEST(LimbZero, OnlyUnnamedRecordsGiveZero) {
    CPolarStation station = StationWithReadings({Dms(10, 0, 0)});
    station.m_Orientations[0].m_strName.clear();
    station.m_dLimbZero = 2.0;
    double deviation = 0.0;
    int32_t index = 0;
    EXPECT_EQ(ComputeLimbZero(station, &deviation, &index), 0);
    EXPECT_EQ(station.m_dLimbZero, 0.0);
    EXPECT_EQ(index, -1);
}

// A station at its default position with horizon 101.5.
CPolarStation PlainStation() {
    CPolarStation station;
    station.m_dHorizon = 101.5;
    return station;
}

// Format 0 with V = 0 leaves H as it was. With V = 1.5 and B = 0, H = 101.5 + 0 - 1.5 = 100.
TEST(PolarReading, HeightOnlyWithTargetHeight) {
    CPolarStation station = PlainStation();
    CPolarReading r;
    r.m_nFormat = 0;
    r.m_dL = 100.0;
    r.m_dH = 55.0;
    r.m_dV = 0.0;
    ComputeReading(station, r);
    EXPECT_EQ(r.m_dH, 55.0);
    EXPECT_NEAR(r.m_dS, 100.0, 1e-12);
    r.m_dV = 1.5;
    ComputeReading(station, r);
    EXPECT_NEAR(r.m_dH, 100.0, 1e-12);
}

// S = K L cos^2(B) = 100 * 0.5 * 0.96985 = 48.4923, and D = L cos(B) = 0.5 * 0.98481 = 0.4924.
TEST(PolarReading, StadiaReductionWithCoefficient100) {
    CPolarStation station = PlainStation();
    station.m_dRangeCoef = 100.0;
    CPolarReading r;
    r.m_nFormat = 0;
    r.m_dL = 0.5;
    r.m_angB = Dms(10, 0, 0);
    ComputeReading(station, r);
    EXPECT_NEAR(r.m_dS, 48.4923, 5e-5);
    EXPECT_NEAR(r.m_dS, 50.0 * std::pow(std::cos(Rad(10)), 2), 1e-12);
    EXPECT_NEAR(r.m_dD, 0.4924, 5e-5);
}

// A zenith distance of 90 deg is a vertical angle of 0, so S = K L = 50 and dH = 0.
TEST(PolarReading, ZenithNinetyIsHorizontal) {
    CPolarStation station = PlainStation();
    station.m_nVertCircle = 2;
    station.m_dRangeCoef = 100.0;
    CPolarReading r;
    r.m_nFormat = 0;
    r.m_dL = 0.5;
    r.m_angB = Dms(90, 0, 0);
    ComputeReading(station, r);
    EXPECT_NEAR(r.m_dS, 50.0, 1e-12);
    EXPECT_NEAR(r.m_dDH, 0.0, 1e-12);
}

// From (10, 20) to (-40, 20) the offsets are dx = -50 and dy = 0, giving S = 50 and A = pi. This
// is the edge where atan2 returns a half turn.
TEST(PolarReading, CoordinatesWestOfStationGiveHalfTurn) {
    CPolarStation station = PlainStation();
    station.m_dX = 10.0;
    station.m_dY = 20.0;
    CPolarReading r;
    r.m_nFormat = 10;
    r.m_dX = -40.0;
    r.m_dY = 20.0;
    ComputeReading(station, r);
    EXPECT_NEAR(r.m_dS, 50.0, 1e-12);
    EXPECT_NEAR(r.m_angA.ToRadians(), kPi, 1e-12);
}

// Format 10 with the point on the station gives S = 0, and the distances follow from it.
TEST(PolarReading, CoordinatesOnStationDoNotStopTheComputation) {
    CPolarStation station = PlainStation();
    CPolarReading r;
    r.m_nFormat = 10;
    r.m_angR = Dms(12, 0, 0);
    ComputeReading(station, r);
    EXPECT_EQ(r.m_dS, 0.0);
    EXPECT_EQ(r.m_dL, 0.0);
    EXPECT_EQ(r.m_dX, 0.0);
    // There is no direction from a station to itself: A and R are left without a value, not
    // as 0 deg and the circle reading 0 deg would give.
    EXPECT_FALSE(r.m_angA.IsDefined());
    EXPECT_FALSE(r.m_angR.IsDefined());
    // "X Y H V K" divides by S: the distances are left non-finite, the point stays where it is.
    r.m_nFormat = 11;
    r.m_dH = station.m_dHorizon;  // dH = 0: the vertical angle is 0 / 0
    ComputeReading(station, r);
    EXPECT_FALSE(std::isfinite(r.m_dL));
    EXPECT_EQ(r.m_dX, 0.0);
}

// Format 1 divides dH by L. With L = 0 the position and B come out non-finite, while the direction
// is taken from R alone.
TEST(PolarReading, ZeroRangefinderDistanceLeavesNonFiniteValues) {
    CPolarStation station = PlainStation();
    CPolarReading r;
    r.m_nFormat = 1;
    r.m_dL = 0.0;
    r.m_dDH = 2.0;
    r.m_dV = 1.0;
    r.m_angR = Dms(30, 0, 0);
    ComputeReading(station, r);
    EXPECT_FALSE(std::isfinite(r.m_dX));
    EXPECT_FALSE(HasFinitePosition(r.m_dX, r.m_dY, r.m_dH));
    // B = arcsin(dH / 0) has no value; A comes from R alone and has one.
    EXPECT_FALSE(r.m_angB.IsDefined());
    EXPECT_TRUE(r.m_angA.IsDefined());
    EXPECT_NEAR(AngleGap(r.m_angA.ToRadians(), Rad(30) + station.m_dLimbZero), 0.0, 1e-12);
}

// dH = 110 - 101.5 + 1.5 = 10 and S = 100, so B = atan(0.1) + 3'. The value is not complemented to
// a zenith distance, even though the circle is 2.
TEST(PolarReading, XYHVStoresVerticalAngleEvenInZenithMode) {
    CPolarStation station = PlainStation();
    station.m_nVertCircle = 2;
    station.m_dZeroPlace = 3.0;
    CPolarReading r;
    r.m_nFormat = 11;
    r.m_dX = 100.0;
    r.m_dH = 110.0;
    r.m_dV = 1.5;
    ComputeReading(station, r);
    EXPECT_NEAR(r.m_dDH, 10.0, 1e-12);
    EXPECT_NEAR(r.m_angB.ToRadians(), std::atan(0.1) + 3.0 * 0.0002908882086657216, 1e-12);
}

// Each alias must give a reading equal to its base code once the code is set back. Unknown codes
// must leave every field of the reading unchanged.
TEST(PolarReading, AliasesAndUnknownCodes) {
    CPolarStation station = PlainStation();
    station.m_dLimbZero = Rad(20);
    CPolarReading base;
    base.m_dL = 80.0;
    base.m_dV = 1.2;
    base.m_angR = Dms(33, 10, 0);
    base.m_angB = Dms(2, 30, 0);
    struct {
        uint32_t alias, code;
    } const kAliases[] = {{2, 0}, {3, 1}, {7, 6}};
    for (auto [alias, code] : kAliases) {
        CPolarReading a = base, b = base;
        a.m_nFormat = alias;
        b.m_nFormat = code;
        ComputeReading(station, a);
        ComputeReading(station, b);
        b.m_nFormat = alias;
        EXPECT_EQ(a, b) << "code " << alias;
    }
    for (uint32_t code : {16u, 100u, 0xFFFFFFFFu}) {
        CPolarReading r = base;
        r.m_nFormat = code;
        ComputeReading(station, r);
        r.m_nFormat = base.m_nFormat;
        EXPECT_EQ(r, base) << "code " << code;
    }
}

TEST(PolarStation, ComputeStationGivesFormatZeroTheStationFormat) {
    CPolarStation station = PlainStation();
    // A station with no orientation records returns -1.
    EXPECT_EQ(ComputeStation(station), -1);
    station.m_nFormat = 12;
    station.m_Orientations.push_back({"N", 0.0, 100.0, Dms(0, 0, 0)});  // limb zero 90 deg
    CPolarReading r;
    r.m_nFormat = 0;
    r.m_dD = 10.0;
    station.m_Readings.push_back(r);
    EXPECT_EQ(ComputeStation(station), 0);
    // Format 12 has D = 10, R = 0 and B = 0, and the limb zero is 90 deg. So the point is 10 east,
    // and L equals D with K = 1.
    EXPECT_EQ(station.m_Readings[0].m_nFormat, 12u);
    EXPECT_NEAR(station.m_Readings[0].m_dY, 10.0, 1e-12);
    EXPECT_NEAR(station.m_Readings[0].m_dL, 10.0, 1e-12);
}

// The reading's own code 4 is replaced by the station's code 13 when it is added.
TEST(PolarStation, AddReadingTakesTheStationFormat) {
    CPolarStation station;
    station.m_nFormat = 13;
    CPolarReading r;
    r.m_nFormat = 4;
    AddReading(station, r);
    ASSERT_EQ(station.m_Readings.size(), 1u);
    EXPECT_EQ(station.m_Readings[0].m_nFormat, 13u);
}

// Station S carries flags 0x1 | 0x2, and its horizon becomes 5 + 1.5 = 6.5. The first orientation
// name takes O1's position. The missing name keeps its own, makes the result -1 and ends the
// refresh, so the later O1 record keeps 9.
TEST(PolarStation, RefreshFromCatalog) {
    CPointCatalog catalog;
    AddPoint(catalog, "S", 10, 20, 5, 0x1 | 0x2);
    AddPoint(catalog, "O1", 30, 40);
    AddPoint(catalog, "NOH", 1, 2, 3, 0x4);

    CPolarStation station;
    station.m_strName = "S";
    station.m_dInstrHeight = 1.5;
    station.m_Orientations = {{"O1", 0, 0, {}}, {"MISSING", 7, 8, {}}, {"O1", 9, 9, {}}};
    EXPECT_EQ(RefreshFromCatalog(station, catalog), -1);
    EXPECT_EQ(station.m_dX, 10.0);
    EXPECT_EQ(station.m_dH, 5.0);
    EXPECT_EQ(station.m_dHorizon, 6.5);
    EXPECT_EQ(station.m_Orientations[0].m_dX, 30.0);
    EXPECT_EQ(station.m_Orientations[1].m_dX, 7.0);
    EXPECT_EQ(station.m_Orientations[2].m_dX, 9.0);  // not reached

    station.m_Orientations.resize(1);
    EXPECT_EQ(RefreshFromCatalog(station, catalog), 0);

    // A point without a height flag clears the station's height bit and keeps its horizon.
    station.m_strName = "NOH";
    station.m_nFlags = CPolarStation::kStationHasHeight | CPolarStation::kHorizonEntered;
    EXPECT_EQ(RefreshFromCatalog(station, catalog), 0);
    EXPECT_EQ(station.m_nFlags, CPolarStation::kHorizonEntered);
    EXPECT_EQ(station.m_dHorizon, 6.5);

    // An unknown station name returns -1 and leaves the position taken from NOH.
    station.m_strName = "NONE";
    EXPECT_EQ(RefreshFromCatalog(station, catalog), -1);
    EXPECT_EQ(station.m_dX, 1.0);
}

// With the flag false, the value is the instrument height and the horizon is H + 1.45. With true,
// the value is the horizon itself and the height becomes 102 - 100 = 2.
TEST(PolarStation, InstrumentHeightOrHorizon) {
    CPolarStation station;
    station.m_dH = 100.0;
    SetInstrumentHeight(station, 1.45, false);
    EXPECT_EQ(station.m_nFlags & CPolarStation::kHorizonEntered, 0u);
    EXPECT_NEAR(station.m_dHorizon, 101.45, 1e-12);
    SetInstrumentHeight(station, 102.0, true);
    EXPECT_NE(station.m_nFlags & CPolarStation::kHorizonEntered, 0u);
    EXPECT_NEAR(station.m_dInstrHeight, 2.0, 1e-12);
    EXPECT_EQ(station.m_dHorizon, 102.0);
}

// Station S is at the origin with H 10, and N lies due north with reading 0, so the limb zero is
// 0. D = 25 and B = 0 put the reading 25 north, with H = 10 + 0 - 1 = 9. Moving both points 5 east
// must move the reading with them on the next recompute.
TEST(PolarSurvey, RecomputeFollowsTheCatalogue) {
    CPointCatalog catalog;
    AddPoint(catalog, "S", 0, 0, 10, 0x3);
    AddPoint(catalog, "N", 100, 0);
    CCollection<CPolarStation> stations;
    auto station = std::make_unique<CPolarStation>();
    station->m_strName = "S";
    station->m_nFormat = 12;
    station->m_Orientations.push_back({"N", 0, 0, Dms(0, 0, 0)});
    CPolarReading r;
    r.m_nFormat = 12;
    r.m_dD = 25.0;
    r.m_dV = 1.0;
    station->m_Readings.push_back(r);
    stations.Add(std::move(station));
    stations.Add(std::make_unique<CPolarStation>());  // empty and unknown: left alone

    RecomputeSurvey(stations, catalog);
    EXPECT_NEAR(stations[0].m_Readings[0].m_dX, 25.0, 1e-12);
    EXPECT_NEAR(stations[0].m_Readings[0].m_dH, 9.0, 1e-12);

    catalog.Lookup("S")->m_dY = 5.0;  // the whole frame moves east
    catalog.Lookup("N")->m_dY = 5.0;
    RecomputeSurvey(stations, catalog);
    EXPECT_NEAR(stations[0].m_Readings[0].m_dY, 5.0, 1e-9);
}

// The same name "12" is in both stations, and a NaN position marks a point never computed. Without
// marks, CollectPoints returns how many points it added, and it copies the reading's type into the
// flags and its code. With kImportMarks set, each name is prefixed with its station, so both
// stations' "12" are kept.
TEST(PolarSurvey, CollectPointsWithAndWithoutMarks) {
    CPolarStation st1, st2;
    st1.m_strName = "ST1";
    st2.m_strName = "ST2";
    CPolarReading r;
    r.m_strName = "12";
    r.m_dX = 1;
    r.m_dY = 2;
    r.m_dH = 3;
    r.m_nType = 0x41;
    r.m_strCode = "0007";
    st1.m_Readings.push_back(r);
    r.m_dX = 99;
    st2.m_Readings.push_back(r);
    CPolarReading bad = r;
    bad.m_strName = "NaN";
    bad.m_dX = std::numeric_limits<double>::quiet_NaN();
    st2.m_Readings.push_back(bad);

    CMemoryProfile profile;
    CPointCatalog plain;
    EXPECT_EQ(CollectPoints(st1, profile, plain), 1);
    EXPECT_EQ(CollectPoints(st2, profile, plain), 0);  // "12" again, and a point never computed
    ASSERT_EQ(plain.GetCount(), 1u);
    const CControlPoint* p = plain.Find("12");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->m_dX, 1.0);
    EXPECT_EQ(p->m_nFlags, 0x41u);
    EXPECT_EQ(p->m_strCode, "0007");

    profile.WriteInt(profile::kImportMarks, 1);
    CPointCatalog marked;
    EXPECT_EQ(CollectPoints(st1, profile, marked), 1);
    EXPECT_EQ(CollectPoints(st2, profile, marked), 1);
    EXPECT_NE(marked.Find("ST1:12"), nullptr);
    EXPECT_EQ(marked.Find("ST2:12")->m_dX, 99.0);
}

}  // namespace
