#include "planar/network/CandidateChoice.h"

#include <cmath>

#include "core/angles/AngleConstants.h"
#include "planar/adjustment/ObservationWeights.h"
#include "planar/network/PlanNetwork.h"

namespace {

// An angle difference folded into [-pi, pi].
double Fold(double angle) { return std::remainder(angle, angle::kFullTurn); }

double PlusTurnIfNegative(double angle) { return angle < 0 ? angle + angle::kFullTurn : angle; }

// One further measurement of the point, to known points only, as a function of its place.
struct CCheck {
    enum EKind {
        kDistance,      // the length measured from the known point A
        kAzimuth,       // the direction angle measured from the known point A towards the point
        kAngleAtPoint,  // at the point, clockwise from the known A to the known B
        kAngleAtKnown,  // at the known station A, clockwise from the known B to the point
    } m_eKind;
    const CNetPoint* m_pA;
    const CNetPoint* m_pB;
    double m_dMeasured;
    double m_dWeight;

    double Misfit(const CPlanePoint& at) const {
        switch (m_eKind) {
        case kDistance: return Distance(*m_pA, at) - m_dMeasured;
        case kAzimuth: return Fold(m_dMeasured - DirectionAngle(*m_pA, at));
        case kAngleAtPoint: return Fold(m_dMeasured - HorizontalAngle(*m_pA, at, *m_pB));
        case kAngleAtKnown: return Fold(m_dMeasured - HorizontalAngle(*m_pB, *m_pA, at));
        }
        return 0.0;
    }
};

// Every measurement of the point that joins it to known points only: its measured distances
// and direction angles to known points, the angles its own stations measure between two known
// targets, and the angles known stations measure between a known target and the point.
std::vector<CCheck> GatherChecks(const CNetPoint& point, const CStationIndex& stations) {
    std::vector<CCheck> checks;
    for (const CNetSide* side : point.m_Sides) {
        const CNetPoint* other = side->Other(&point);
        if (!other->IsKnown()) continue;
        if (side->Has(CNetSide::kDistanceMeasured))
            checks.push_back({CCheck::kDistance, other, nullptr, side->m_dDistance, DistanceWeight(side->m_dDistanceError)});
        if (side->Has(CNetSide::kAzimuthMeasured))
            checks.push_back({CCheck::kAzimuth, other, nullptr, side->AzimuthFrom(other), AngularWeight(side->m_dAzimuthError)});
    }
    for (const CNetStation* station : stations.At(&point)) {
        const double weight = AngularWeight(station->m_dError);
        const std::vector<CNetDirection>& directions = station->m_Directions;
        for (size_t i = 0; i < directions.size(); ++i) {
            const CNetPoint* back = station->Target(directions[i]);
            if (!back->IsKnown()) continue;
            for (size_t j = i + 1; j < directions.size(); ++j) {
                const CNetPoint* fore = station->Target(directions[j]);
                if (!fore->IsKnown() || fore == back) continue;
                const double measured = PlusTurnIfNegative(directions[j].m_dValue - directions[i].m_dValue);
                checks.push_back({CCheck::kAngleAtPoint, back, fore, measured, weight});
            }
        }
    }
    for (const CStationIndex::CSighting& sighting : stations.SightingsOf(&point)) {
        const CNetStation* station = sighting.m_pStation;
        if (!station->m_pPoint->IsKnown()) continue;
        const double weight = AngularWeight(station->m_dError);
        for (const CNetDirection& direction : station->m_Directions) {
            const CNetPoint* back = station->Target(direction);
            if (back == &point || !back->IsKnown()) continue;
            const double measured = PlusTurnIfNegative(sighting.m_pDirection->m_dValue - direction.m_dValue);
            checks.push_back({CCheck::kAngleAtKnown, station->m_pPoint, back, measured, weight});
        }
    }
    return checks;
}

double WeightedMisfit(const std::vector<CCheck>& checks, const CPlanePoint& at) {
    double sum = 0.0;
    for (const CCheck& check : checks) {
        const double misfit = check.Misfit(at);
        sum += check.m_dWeight * misfit * misfit;
    }
    return sum;
}

}  // namespace

CStationIndex::CStationIndex(const CPlanNetwork& network) {
    for (const auto& station : network.Stations()) {
        m_At[station->m_pPoint].push_back(station.get());
        for (const CNetDirection& direction : station->m_Directions)
            m_Sightings[station->Target(direction)].push_back(CSighting{station.get(), &direction});
    }
}

const std::vector<const CNetStation*>& CStationIndex::At(const CNetPoint* point) const {
    static const std::vector<const CNetStation*> kNone;
    auto found = m_At.find(point);
    return found == m_At.end() ? kNone : found->second;
}

const std::vector<CStationIndex::CSighting>& CStationIndex::SightingsOf(const CNetPoint* point) const {
    static const std::vector<CSighting> kNone;
    auto found = m_Sightings.find(point);
    return found == m_Sightings.end() ? kNone : found->second;
}

std::optional<CPlanePoint> ChooseCandidate(const CNetPoint& point, const CStationIndex& stations,
                                           const CPlanePoint& first, const CPlanePoint& second) {
    const std::vector<CCheck> checks = GatherChecks(point, stations);
    const double misfitFirst = WeightedMisfit(checks, first);
    const double misfitSecond = WeightedMisfit(checks, second);
    if (std::isfinite(misfitFirst) && std::isfinite(misfitSecond) &&
        std::fabs(misfitFirst - misfitSecond) > kDecisiveMisfit)
        return misfitFirst < misfitSecond ? first : second;

    // No measurement tells them apart: a rough position of the point may.
    const double gap = Distance(first, second);
    const double toFirst = Distance(point, first);
    const double toSecond = Distance(point, second);
    if (!std::isfinite(gap) || !std::isfinite(toFirst) || !std::isfinite(toSecond)) return std::nullopt;
    if (toFirst <= kRoughPositionShare * gap) return first;
    if (toSecond <= kRoughPositionShare * gap) return second;
    return std::nullopt;
}
