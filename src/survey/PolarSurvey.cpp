/*
 * Computes a polar station: the mean limb zero from its orientation records, each reading from the
 * quantities its format names, and the refresh of station and orientation coordinates from the
 * point catalogue. CReadingComputer holds one station and one reading. Its Run picks, per format
 * code, an ordered chain of small steps that each read what earlier steps wrote, with m_dNu
 * passing the vertical angle between them. ComputeStation, RecomputeStation and RecomputeSurvey
 * combine these in the order catalogue, limb zero, readings, because the readings use the
 * station's X, Y and m_dLimbZero.
 */
#include "survey/PolarSurvey.h"

#include <cmath>
#include <memory>

#include "core/angles/AngleConstants.h"
#include "model/PointCatalog.h"
#include "model/settings/Profile.h"
#include "survey/PolarFormats.h"

namespace {

// Radians of a stored angle, normalised first.
double Radians(const CAngleValue& angle) {
    CAngleValue normalised(angle);
    return normalised.ToRadians();
}

// Stores a computed angle; a non-finite one (a zero distance, a division by zero) is kept as
// an undefined angle rather than as the 0 deg SetRadians would make of it.
void StoreRadians(CAngleValue& angle, double radians) {
    if (std::isfinite(radians)) angle.SetRadians(radians);
    else angle.SetUndefined();
}

// The working quantities of one reading at one station.
class CReadingComputer {
public:
    // The zero place is kept in minutes and turned into radians here. Line mode 1 selects the
    // inclined formulas that scale by cos(nu); any other mode uses the plain ones.
    CReadingComputer(const CPolarStation& station, CPolarReading& reading)
        : m_Station(station), m_Reading(reading),
          m_dMO(station.m_dZeroPlace * angle::kRadPerMinute), m_dK(station.m_dRangeCoef),
          m_bInclined(station.m_nLineMode == 1) {}

    // nu from the B the reading holds.
    void NuFromB() {
        const double b = Radians(m_Reading.m_angB);
        // With vertical circle mode 2 the reading is counted from the quarter turn, so b = 80 deg
        // gives v = 10 deg; any other mode takes b as it stands.
        const double v = m_Station.m_nVertCircle == 2 ? angle::kQuarterTurn - b : b;
        m_dNu = v - m_dMO;
    }
    // v = arcsin(dH / distance) + MO stored into B; nu = v - MO.
    void BFromHeightDifference(double distance) {
        // A |dH| larger than the distance makes asin non-finite, so B becomes undefined and nu
        // stays non-finite for the later steps.
        const double v = std::asin(m_Reading.m_dDH / distance) + m_dMO;
        StoreRadians(m_Reading.m_angB, v);
        m_dNu = v - m_dMO;
    }
    // A = R + limb zero and RFromA is its inverse, so both need ComputeLimbZero to have run on
    // this station first.
    void AFromR() { StoreRadians(m_Reading.m_angA, Radians(m_Reading.m_angR) + m_Station.m_dLimbZero); }
    void RFromA() { StoreRadians(m_Reading.m_angR, Radians(m_Reading.m_angA) - m_Station.m_dLimbZero); }
    void SAndDFromL() {
        const double c = std::cos(m_dNu);
        // Inclined example: K = 100, L = 1.0 and nu = 10 deg give c = 0.9848, S = 100 * 1.0 *
        // 0.9698 = 96.98 and D = 0.985. Otherwise S = K * L and D = L.
        m_Reading.m_dS = m_bInclined ? m_dK * m_Reading.m_dL * c * c : m_dK * m_Reading.m_dL;
        m_Reading.m_dD = m_bInclined ? m_Reading.m_dL * c : m_Reading.m_dL;
    }
    void SAndLFromD() {
        const double c = std::cos(m_dNu);
        m_Reading.m_dS = m_bInclined ? m_dK * m_Reading.m_dD * c : m_dK * m_Reading.m_dD;
        m_Reading.m_dL = m_bInclined ? m_Reading.m_dD / c : m_Reading.m_dD;
    }
    void LAndDFromS() {
        const double c = std::cos(m_dNu);
        // The inverse of SAndDFromL: S = 96.98 with K = 100 and nu = 10 deg gives back L = 1.0.
        m_Reading.m_dL = m_bInclined ? m_Reading.m_dS / (m_dK * c * c) : m_Reading.m_dS / m_dK;
        m_Reading.m_dD = m_bInclined ? m_Reading.m_dL * c : m_Reading.m_dL;
    }
    void PlanPosition() {
        const double a = Radians(m_Reading.m_angA);
        m_Reading.m_dX = m_Station.m_dX + m_Reading.m_dS * std::cos(a);
        m_Reading.m_dY = m_Station.m_dY + m_Reading.m_dS * std::sin(a);
    }
    void HeightDifference() { m_Reading.m_dDH = m_Reading.m_dS * std::tan(m_dNu); }
    // Example: horizon 101.5, rod height 1.5 and dH 2.0 give H = 102.0.
    void Height() { m_Reading.m_dH = m_Station.m_dHorizon - m_Reading.m_dV + m_Reading.m_dDH; }
    // Without a target height the height of a located point is not taken as measured.
    void HeightWhenTargeted() {
        if (std::fabs(m_Reading.m_dV) > kSmallestRodHeight) Height();
    }
    // S and A from the entered X, Y.
    void SAndAFromPosition() {
        const double dx = m_Reading.m_dX - m_Station.m_dX;
        const double dy = m_Reading.m_dY - m_Station.m_dY;
        m_Reading.m_dS = std::sqrt(dx * dx + dy * dy);
        // asin covers only -90..90 deg, so a point with X below the station's is mirrored.
        // Example: dx = -3 and dy = 4 give S = 5, asin(0.8) = 53.13 deg and A = 126.87 deg. A
        // point on the station gives 0 / 0 and an undefined A.
        double a = std::asin(dy / m_Reading.m_dS);
        if (m_Reading.m_dX < m_Station.m_dX) a = angle::kHalfTurn - a;
        StoreRadians(m_Reading.m_angA, a);
    }

    void Run(uint32_t format) {
        // The steps of each case run in this order because each reads values set earlier, nu
        // before S and D and A before PlanPosition. Checked code by code, the quantities each case
        // writes are those PolarComputedQuantities lists.
        switch (format) {
        case 0: case 2:
            NuFromB(); AFromR(); SAndDFromL(); PlanPosition(); HeightDifference(); HeightWhenTargeted();
            break;
        case 1: case 3:
            BFromHeightDifference(m_Reading.m_dL); AFromR(); SAndDFromL(); PlanPosition();
            HeightWhenTargeted();
            break;
        case 4:
            NuFromB(); SAndDFromL(); HeightDifference(); Height();
            break;
        case 5:
            Height();
            break;
        case 6: case 7:
            NuFromB(); AFromR(); SAndDFromL(); PlanPosition();
            break;
        case 8:
            NuFromB(); AFromR(); LAndDFromS(); PlanPosition();
            break;
        case 9:
            NuFromB(); RFromA(); LAndDFromS(); PlanPosition();
            break;
        case 10:
            SAndAFromPosition(); NuFromB(); RFromA(); LAndDFromS();
            break;
        case 11: {
            SAndAFromPosition(); RFromA();
            // The inverse of Height: dH = H - horizon + V. atan of dH over the horizontal S then
            // gives the vertical angle, with MO added back before it is stored as B.
            m_Reading.m_dDH = m_Reading.m_dH - m_Station.m_dHorizon + m_Reading.m_dV;
            const double v = std::atan(m_Reading.m_dDH / m_Reading.m_dS) + m_dMO;
            StoreRadians(m_Reading.m_angB, v);
            m_dNu = v - m_dMO;
            LAndDFromS();
            break;
        }
        case 12:
            NuFromB(); AFromR(); SAndLFromD(); PlanPosition(); HeightDifference(); HeightWhenTargeted();
            break;
        case 13:
            BFromHeightDifference(m_Reading.m_dD); AFromR(); SAndLFromD(); PlanPosition();
            HeightWhenTargeted();
            break;
        case 14:
            NuFromB(); SAndLFromD(); HeightDifference(); Height();
            break;
        case 15:
            NuFromB(); AFromR(); SAndLFromD(); PlanPosition();
            break;
        default:
            break;
        }
    }

private:
    const CPolarStation& m_Station;
    CPolarReading& m_Reading;
    double m_dMO;
    double m_dK;
    bool m_bInclined;
    double m_dNu = 0.0;
};

}  // namespace

int32_t ComputeLimbZero(CPolarStation& station, double* maxDeviation, int32_t* index) {
    if (station.m_Orientations.empty()) {
        if (maxDeviation) *maxDeviation = 0.0;
        if (index) *index = 0;
        return -1;
    }
    // Each named record gives theta = direction to its orientation point minus its circle reading.
    // Unnamed records are skipped but keep their place, since the index stored with theta is the
    // position among all records.
    std::vector<std::pair<int32_t, double>> thetas;
    double sum = 0.0;
    for (size_t i = 0; i < station.m_Orientations.size(); ++i) {
        const CPolarOrientation& o = station.m_Orientations[i];
        if (o.m_strName.empty()) continue;
        CAngleValue direction;
        direction.SetDirection(o.m_dX - station.m_dX, o.m_dY - station.m_dY);
        CAngleValue theta;
        theta.SetRadians(direction.ToRadians() - Radians(o.m_angReading));
        sum += theta.ToRadians();
        thetas.emplace_back(static_cast<int32_t>(i), theta.ToRadians());
    }
    // When no record has a name, the limb zero is set to 0 and the function still returns 0.
    station.m_dLimbZero = thetas.empty() ? 0.0 : sum / static_cast<double>(thetas.size());

    // The search starts at 1e-08, so deviations at or below it report no record (index -1). With
    // one named record the loop does not run.
    double largest = 1e-08;
    int32_t largestIndex = -1;
    if (thetas.size() >= 2) {
        for (const auto& [i, theta] : thetas) {
            const double d = std::fabs(station.m_dLimbZero - theta);
            if (d > largest) {
                largest = d;
                largestIndex = i;
            }
        }
    }
    if (maxDeviation) *maxDeviation = largest;
    if (index) *index = largestIndex;
    return 0;
}

int32_t ComputeReading(const CPolarStation& station, CPolarReading& reading) {
    CReadingComputer(station, reading).Run(reading.m_nFormat);
    return 0;
}

namespace {

void ComputeReadings(CPolarStation& station) {
    for (CPolarReading& reading : station.m_Readings) {
        // A format of 0 is taken as not set and replaced by the station's format. The replacement
        // is written into the reading before it is computed.
        if (reading.m_nFormat == 0) reading.m_nFormat = station.m_nFormat;
        ComputeReading(station, reading);
    }
}

}  // namespace

int32_t ComputeStation(CPolarStation& station) {
    // The limb zero is computed even when there are no readings, so the -1 return still leaves
    // m_dLimbZero updated.
    ComputeLimbZero(station);
    if (station.m_Readings.empty()) return -1;
    ComputeReadings(station);
    return 0;
}

int32_t RefreshFromCatalog(CPolarStation& station, const CPointCatalog& catalog) {
    const CControlPoint* point = catalog.Find(station.m_strName);
    if (!point) return -1;
    station.m_dX = point->m_dX;
    station.m_dY = point->m_dY;
    station.m_dH = point->m_dH;
    // For a point with one of these flags the horizon follows from the catalogue height. Otherwise
    // the station loses its height flag and keeps its stored horizon.
    if (point->m_nFlags & (point_flags::kHeightGiven | 0x9u))
        station.m_dHorizon = station.m_dInstrHeight + point->m_dH;
    else
        station.m_nFlags &= ~CPolarStation::kStationHasHeight;
    for (CPolarOrientation& orientation : station.m_Orientations) {
        const CControlPoint* target = catalog.Find(orientation.m_strName);
        if (!target) return -1;
        orientation.m_dX = target->m_dX;
        orientation.m_dY = target->m_dY;
    }
    return 0;
}

CPolarReading& AddReading(CPolarStation& station, CPolarReading reading) {
    // The station's format replaces whatever the caller set, so a new reading takes the format
    // currently chosen for the station.
    reading.m_nFormat = station.m_nFormat;
    station.m_Readings.push_back(std::move(reading));
    return station.m_Readings.back();
}

void RecomputeStation(CPolarStation& station, const CPointCatalog& catalog) {
    // The result is ignored: when the station point is missing, its stored coordinates are still
    // used for the orientation and the readings.
    RefreshFromCatalog(station, catalog);
    ComputeLimbZero(station);
    ComputeReadings(station);
}

void RecomputeSurvey(CCollection<CPolarStation>& stations, const CPointCatalog& catalog) {
    for (CPolarStation& station : stations) {
        // A station without readings only gets its coordinates here; its limb zero is not
        // recomputed.
        if (station.m_Readings.empty())
            RefreshFromCatalog(station, catalog);
        else
            RecomputeStation(station, catalog);
    }
}

void SetInstrumentHeight(CPolarStation& station, double value, bool horizonEntered) {
    if (horizonEntered) {
        station.m_nFlags |= CPolarStation::kHorizonEntered;
        station.m_dHorizon = value;
        // Example: a horizon of 105.2 over a station H of 100.0 gives an instrument height of 5.2.
        // The other branch adds the height to H instead.
        station.m_dInstrHeight = station.m_dHorizon - station.m_dH;
    } else {
        station.m_nFlags &= ~CPolarStation::kHorizonEntered;
        station.m_dInstrHeight = value;
        station.m_dHorizon = station.m_dInstrHeight + station.m_dH;
    }
}

bool HasFinitePosition(double x, double y, double h) {
    return std::isfinite(x) && std::isfinite(y) && std::isfinite(h);
}

int CollectPoints(const CPolarStation& station, const CProfile& profile, CPointCatalog& target) {
    const bool marks = profile.GetInt(profile::kImportMarks) != 0;
    int added = 0;
    for (const CPolarReading& reading : station.m_Readings) {
        if (!HasFinitePosition(reading.m_dX, reading.m_dY, reading.m_dH)) continue;
        // With marks off, two stations can give the same name, and only the first station's
        // reading enters the catalogue.
        std::string name = marks ? station.m_strName + ":" + reading.m_strName : reading.m_strName;
        if (target.Find(name)) continue;
        auto point = std::make_unique<CControlPoint>(name);
        point->m_dX = reading.m_dX;
        point->m_dY = reading.m_dY;
        point->m_dH = reading.m_dH;
        point->m_strCode = reading.m_strCode;
        // The reading's type becomes the point's flags.
        point->m_nFlags = reading.m_nType;
        // Counted only when the catalogue both accepts the point and can find it afterwards under
        // that name.
        if (target.Add(std::move(point)) && target.Find(name)) ++added;
    }
    return added;
}
