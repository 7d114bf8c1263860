// Every record format computed from readings made with plain trigonometry from known point
// positions must give back those positions and the other measured quantities.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "survey/PolarFormats.h"
#include "survey/PolarSurvey.h"
#include "SurveyTestSupport.h"

using namespace survey_test;

namespace {

// Quantities of one reading.
enum EField : unsigned {
    // Each quantity of a reading has its own bit. The masks in CFormatCase are built from these
    // bits, and Entered and ExpectReproduced test each bit on its own, so a field in neither mask
    // keeps its default and is never checked.
    fR = 0x1, fD = 0x2, fV = 0x4, fB = 0x8, fDH = 0x20, fL = 0x40, fA = 0x80, fS = 0x100,
    fX = 0x200, fY = 0x400, fH = 0x800,
};

// One instrument setup, given to each test as its parameter. A line mode of 1 is read as inclined
// sighting and a vertical circle of 2 as zenith distances (see TrueReading). m_dK divides the
// horizontal distance to give the stadia reading.
struct CSetup {
    const char* m_szName;
    uint16_t m_nLineMode;
    uint16_t m_nVertCircle;
    double m_dK;
    double m_dZeroPlace;  // minutes
};

// One record format under test: the fields copied from the true reading before ComputeReading, and
// the fields it must then give back within tolerance.
struct CFormatCase {
    uint32_t m_nCode;
    unsigned m_nEntered;  // fields taken from the truth (B also where the format uses the stored B)
    unsigned m_nChecked;  // fields the computation must reproduce
    bool m_bBIsVerticalAngle = false;  // B computed as nu + MO whatever the circle
};

// Codes 2 and 7 carry the same masks as 0 and 6 because they compute the same way. Code 13 is left
// out here and added in the test only for the setups where it holds.
const CFormatCase kFormats[] = {
    {0, fV | fL | fR | fB, fS | fDH | fA | fX | fY | fH | fD},
    {2, fV | fL | fR | fB, fS | fDH | fA | fX | fY | fH | fD},
    {12, fV | fD | fR | fB, fS | fDH | fA | fX | fY | fH | fL},
    {6, fL | fR | fB, fS | fA | fX | fY | fD},
    {7, fL | fR | fB, fS | fA | fX | fY | fD},
    {15, fD | fR | fB, fS | fA | fX | fY | fL},
    {4, fV | fL | fB, fS | fDH | fH | fD},
    {14, fV | fD | fB, fS | fDH | fH | fL},
    {5, fV | fDH, fH},
    {8, fR | fS | fB, fA | fX | fY | fL | fD},
    {9, fA | fS | fB, fR | fX | fY | fL | fD},
    {10, fX | fY | fB, fS | fA | fR | fL | fD},
    {11, fX | fY | fH | fV, fS | fA | fR | fDH | fB | fL | fD, true},
};

struct CTruth {
    double m_dX, m_dY, m_dH;
};
// The points lie around the station at (1000, 2000) in several directions. (1000, 2075) is at
// exactly 90 deg, and (920, 2000) at 180 deg, where direction angles wrap.
const CTruth kPoints[] = {{1080.25, 2060.5, 152.31}, {950.0, 2030.0, 147.95}, {1010.0, 1940.0, 150.5},
                          {1000.0, 2075.0, 151.0}, {920.0, 2000.0, 149.2}};

// Target height used for every true reading.
constexpr double kV = 1.7;

// Builds the station at (1000, 2000, 150) with instrument height 1.4, so its horizon is 151.4, and
// applies the parameter's line mode, circle, coefficient and zero place.
CPolarStation MakeStation(const CSetup& setup) {
    CPolarStation station;
    station.m_strName = "ST";
    station.m_dX = 1000.0;
    station.m_dY = 2000.0;
    station.m_dH = 150.0;
    SetInstrumentHeight(station, 1.4, false);
    station.m_nLineMode = setup.m_nLineMode;
    station.m_nVertCircle = setup.m_nVertCircle;
    station.m_dRangeCoef = setup.m_dK;
    station.m_dZeroPlace = setup.m_dZeroPlace;
    // Orientation on a point at 45 deg read as 15 deg: the limb zero is 30 deg.
    station.m_Orientations.push_back({"OR", 1100.0, 2100.0, Dms(15, 0, 0)});
    // The orientation point lies at dx = dy = 100, which is 45 deg, and its circle reading is 15
    // deg, so the limb zero is 30 deg. A return of 0 means the limb zero was computed.
    EXPECT_EQ(ComputeLimbZero(station), 0);
    return station;
}

// The reading every instrument would have shown on the true point.
CPolarReading TrueReading(const CPolarStation& station, const CTruth& p) {
    CPolarReading r;
    // X runs north and Y east: atan2(dy, dx) measures the direction from the X axis toward Y.
    const double dx = p.m_dX - station.m_dX, dy = p.m_dY - station.m_dY;
    const double s = std::hypot(dx, dy);
    const double a = std::atan2(dy, dx);
    // The zero place is stored in arc minutes, and pi / 10800 is one minute in radians. For
    // example, 1.5' gives about 4.363e-4 rad.
    const double mo = station.m_dZeroPlace * kPi / 10800.0;
    // Height of the sighted mark, V above the point, over the horizon. For the first point: 152.31
    // - 151.4 + 1.7 = 2.61.
    const double dh = p.m_dH - station.m_dHorizon + kV;
    const double nu = std::atan(dh / s);
    const double k = station.m_dRangeCoef;
    const bool inclined = station.m_nLineMode == 1;
    r.m_dS = s;
    r.m_angA = FromRadians(a);
    // The circle reading is the direction angle less the limb zero from MakeStation.
    r.m_angR = FromRadians(a - station.m_dLimbZero);
    r.m_dDH = dh;
    r.m_dV = kV;
    // A zenith circle reads the complement of the vertical angle plus the zero place. Any other
    // circle reads the sum itself.
    r.m_angB = FromRadians(station.m_nVertCircle == 2 ? kPi / 2 - (nu + mo) : nu + mo);
    // Inclined lines invert the stadia reduction S = K L cos^2(nu) and D = L cos(nu). With
    // horizontal lines S = K L = K D, so L and D are equal.
    r.m_dL = inclined ? s / (k * std::cos(nu) * std::cos(nu)) : s / k;
    r.m_dD = inclined ? s / (k * std::cos(nu)) : s / k;
    r.m_dX = p.m_dX;
    r.m_dY = p.m_dY;
    r.m_dH = p.m_dH;
    return r;
}

// Starts from a default reading and copies only the masked fields, so the computation cannot take
// any other quantity from the truth.
CPolarReading Entered(const CPolarReading& truth, unsigned fields, uint32_t code) {
    CPolarReading r;
    r.m_strName = "P";
    r.m_nFormat = code;
    if (fields & fR) r.m_angR = truth.m_angR;
    if (fields & fD) r.m_dD = truth.m_dD;
    if (fields & fV) r.m_dV = truth.m_dV;
    if (fields & fB) r.m_angB = truth.m_angB;
    if (fields & fDH) r.m_dDH = truth.m_dDH;
    if (fields & fL) r.m_dL = truth.m_dL;
    if (fields & fA) r.m_angA = truth.m_angA;
    if (fields & fS) r.m_dS = truth.m_dS;
    if (fields & fX) r.m_dX = truth.m_dX;
    if (fields & fY) r.m_dY = truth.m_dY;
    if (fields & fH) r.m_dH = truth.m_dH;
    return r;
}

void ExpectReproduced(const CPolarReading& got, const CPolarReading& truth, unsigned fields,
                      const CPolarStation& station, bool bIsVerticalAngle) {
    // Angles are compared through AngleGap, so results that differ only by a whole turn still
    // pass.
    constexpr double kLinear = 1e-7, kAngle = 1e-9;
    if (fields & fS) { EXPECT_NEAR(got.m_dS, truth.m_dS, kLinear) << "S"; }
    if (fields & fDH) { EXPECT_NEAR(got.m_dDH, truth.m_dDH, kLinear) << "dH"; }
    if (fields & fL) { EXPECT_NEAR(got.m_dL, truth.m_dL, kLinear) << "L"; }
    if (fields & fD) { EXPECT_NEAR(got.m_dD, truth.m_dD, kLinear) << "D"; }
    if (fields & fX) { EXPECT_NEAR(got.m_dX, truth.m_dX, kLinear) << "X"; }
    if (fields & fY) { EXPECT_NEAR(got.m_dY, truth.m_dY, kLinear) << "Y"; }
    if (fields & fH) { EXPECT_NEAR(got.m_dH, truth.m_dH, kLinear) << "H"; }
    if (fields & fA) { EXPECT_NEAR(AngleGap(got.m_angA.ToRadians(), truth.m_angA.ToRadians()), 0, kAngle) << "A"; }
    if (fields & fR) { EXPECT_NEAR(AngleGap(got.m_angR.ToRadians(), truth.m_angR.ToRadians()), 0, kAngle) << "R"; }
    if (fields & fB) {
        double expected = truth.m_angB.ToRadians();
        // Formats flagged m_bBIsVerticalAngle store nu + MO even on a zenith circle. The truth's
        // zenith value pi/2 - (nu + MO) is turned back before comparing.
        if (bIsVerticalAngle && station.m_nVertCircle == 2) expected = kPi / 2 - expected;
        EXPECT_NEAR(AngleGap(got.m_angB.ToRadians(), expected), 0, kAngle) << "B";
    }
}

class PolarFormats : public ::testing::TestWithParam<CSetup> {};

// Every point is run through every format. SCOPED_TRACE names the pair in any failure, and a
// failed ComputeReading ends the current point.
TEST_P(PolarFormats, EveryFormatGivesTheTruePoint) {
    const CPolarStation station = MakeStation(GetParam());
    for (const CTruth& p : kPoints) {
        const CPolarReading truth = TrueReading(station, p);
        std::vector<CFormatCase> cases(std::begin(kFormats), std::end(kFormats));
        // With a tacheometer's horizontal lines or a coefficient other than 1, arcsin(dH / D)
        // is not the vertical angle of D: "V D R dH K" holds only for inclined D with K = 1.
        if (station.m_nLineMode == 1 && station.m_dRangeCoef == 1.0)
            cases.push_back({13, fV | fD | fR | fDH, fS | fA | fX | fY | fH | fL | fB, true});
        for (const CFormatCase& c : cases) {
            SCOPED_TRACE("format " + std::to_string(c.m_nCode) + " point (" + std::to_string(p.m_dX) +
                         ", " + std::to_string(p.m_dY) + ")");
            CPolarReading reading = Entered(truth, c.m_nEntered, c.m_nCode);
            ASSERT_EQ(ComputeReading(station, reading), 0);
            ExpectReproduced(reading, truth, c.m_nChecked, station, c.m_bBIsVerticalAngle);
            // The computation must keep the code it was given.
            EXPECT_EQ(reading.m_nFormat, c.m_nCode);
        }
    }
}

// The four setups cover both line modes with both circles. They use coefficients of 1 and 100, and
// positive, negative and zero zero places.
INSTANTIATE_TEST_SUITE_P(Setups, PolarFormats,
                         ::testing::Values(CSetup{"TheodoliteVertical", 1, 1, 1.0, 1.5},
                                           CSetup{"TheodoliteZenithK100", 1, 2, 100.0, -0.8},
                                           CSetup{"TacheometerVertical", 2, 1, 1.0, 0.0},
                                           CSetup{"TacheometerZenithK100", 2, 2, 100.0, 2.0}),
                         [](const auto& info) { return std::string(info.param.m_szName); });

// The cells a reading's format computes are read-only in the readings table: the set the format
// names must be exactly what the computation writes over, for every code and with and without
// a rod height.
TEST(PolarFormula, ComputedQuantitiesAreWhatTheComputationWritesOver) {
    namespace q = polar_quantity;
    // Codes 0 to 16 include 16, on which the computation writes nothing (see
    // AliasesAndUnknownCodes).
    const CPolarStation station = MakeStation({"TheodoliteVertical", 1, 1, 1.0, 1.5});
    for (uint32_t code = 0; code <= 16; ++code) {
        // Each code runs with no target height and with one, because with V = 0 the height H is
        // not computed.
        for (double v : {0.0, kV}) {
            SCOPED_TRACE("format " + std::to_string(code) + ", V " + std::to_string(v));
            // Every field starts with a distinct nonzero value, so any field the computation
            // writes shows up as changed.
            CPolarReading before;
            before.m_nFormat = code;
            before.m_dV = v;
            before.m_dL = 123.4;
            before.m_dD = 121.1;
            before.m_dS = 119.9;
            before.m_angR = Dms(33, 0, 0);
            before.m_angB = Dms(2, 0, 0);
            before.m_dDH = 4.2;
            before.m_angA = Dms(77, 0, 0);
            before.m_dX = 1050.0;
            before.m_dY = 2070.0;
            before.m_dH = 151.3;
            CPolarReading after = before;
            ComputeReading(station, after);
            // Bits of the fields the computation changed. They must match the set
            // PolarComputedQuantities names for this code and V.
            uint32_t written = 0;
            const auto note = [&written](bool changed, uint32_t bit) { written |= changed ? bit : 0; };
            note(after.m_dV != before.m_dV, q::kV);
            note(after.m_dL != before.m_dL, q::kL);
            note(after.m_dD != before.m_dD, q::kD);
            note(after.m_dS != before.m_dS, q::kS);
            note(after.m_angR.ToRadians() != before.m_angR.ToRadians(), q::kR);
            note(after.m_angB.ToRadians() != before.m_angB.ToRadians(), q::kB);
            note(after.m_dDH != before.m_dDH, q::kDH);
            note(after.m_angA.ToRadians() != before.m_angA.ToRadians(), q::kA);
            note(after.m_dX != before.m_dX, q::kX);
            note(after.m_dY != before.m_dY, q::kY);
            note(after.m_dH != before.m_dH, q::kH);
            EXPECT_EQ(PolarComputedQuantities(code, v), written);
        }
    }
}

// "V L R dH K" takes L as the sighted slope distance: v = arcsin(dH / L) + MO.
TEST(PolarFormula, HeightDifferenceWithRangefinderDistance) {
    // Code 3 computes the same way as code 1.
    for (uint32_t code : {1u, 3u}) {
        CPolarStation station;
        station.m_nLineMode = 2;
        station.m_dZeroPlace = 2.0;
        station.m_dHorizon = 101.5;
        station.m_dLimbZero = Rad(30);
        CPolarReading r;
        r.m_nFormat = code;
        r.m_dL = 100.0;
        r.m_dDH = 10.0;
        r.m_dV = 1.5;
        r.m_angR = Dms(60, 0, 0);
        ComputeReading(station, r);
        // Two minutes of zero place: the constant is pi / 10800, one arc minute in radians.
        const double mo = 2.0 * 0.0002908882086657216;
        EXPECT_NEAR(r.m_angB.ToRadians(), std::asin(0.1) + mo, 1e-12);
        EXPECT_NEAR(r.m_dS, 100.0, 1e-9);  // horizontal lines: S = K L
        // A = R + limb zero = 60 + 30 = 90 deg.
        EXPECT_NEAR(r.m_angA.ToRadians(), Rad(90), 1e-12);
        // With the station at its default position and A = 90 deg, the point lies S = 100 along Y.
        EXPECT_NEAR(r.m_dX, 0.0, 1e-9);
        EXPECT_NEAR(r.m_dY, 100.0, 1e-9);
        // H = horizon + dH - V = 101.5 + 10 - 1.5 = 110.
        EXPECT_NEAR(r.m_dH, 110.0, 1e-9);
    }
}

}  // namespace
