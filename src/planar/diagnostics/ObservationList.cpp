/*
 * Walks the measurements of a network as named observations, in a fixed order: the angles of each
 * station, then the azimuths of the sides, then the distances. Each is paired with a linearisation
 * taken from the same Append functions the adjustment uses, so a name and its linear row belong
 * together. One vector of linear rows is reused for every station and side. CountObservations
 * gives the number the walk is expected to yield, for reserving, using a formula on direction
 * counts and side flags.
 */
#include "planar/diagnostics/ObservationList.h"

#include <cstdint>
#include <vector>

#include "core/angles/AngleConstants.h"
#include "planar/adjustment/NormalSystem.h"
#include "planar/network/PlanNetwork.h"

namespace {

// The angles of a station, paired with the linearisations the adjustment makes of them: the
// same pairs in the same order.
void VisitStationAngles(const CPlanNetwork& network, const CNetStation& station,
                        std::vector<CLinearObservation>& linear, const std::function<void(const CNamedObservation&)>& visit) {
    linear.clear();
    AppendStationObservations(network, station, linear);
    const std::vector<CNetDirection>& directions = station.m_Directions;
    const size_t count = directions.size();
    // Back and fore are consecutive directions, and j % count wraps the last to the first. With
    // three directions and three linear rows the pairs are (0,1), (1,2) and (2,0). With one row
    // only (0,1) is made.
    for (size_t j = 1; j <= linear.size(); ++j) {
        const CNetDirection& back = directions[j - 1];
        const CNetDirection& fore = directions[j % count];
        CNamedObservation entry;
        entry.m_eKind = EObservationKind::Angle;
        entry.m_pFrom = station.Target(back);
        entry.m_pAt = station.m_pPoint;
        entry.m_pTo = station.Target(fore);
        entry.m_dMeasured = fore.m_dValue - back.m_dValue;
        // For example, back 350° and fore 10° give -340°, which becomes 20°.
        if (entry.m_dMeasured < 0) entry.m_dMeasured += angle::kFullTurn;
        entry.m_Linear = linear[j - 1];
        visit(entry);
    }
}

uint32_t MeasuredFlag(EObservationKind kind) {
    return kind == EObservationKind::Azimuth ? CNetSide::kAzimuthMeasured : CNetSide::kDistanceMeasured;
}

// The direction angle or the distance of a side (the adjustment forms the direction angle
// first, then the distance).
void VisitSideMeasurement(const CNetSide& side, EObservationKind kind, std::vector<CLinearObservation>& linear,
                          const std::function<void(const CNamedObservation&)>& visit) {
    // A side whose flag for this kind is not set yields nothing.
    if (!side.Has(MeasuredFlag(kind))) return;
    linear.clear();
    AppendSideObservations(side, linear);
    CNamedObservation entry;
    entry.m_eKind = kind;
    entry.m_pFrom = side.m_pFirst;
    entry.m_pTo = side.m_pSecond;
    entry.m_dMeasured = kind == EObservationKind::Azimuth ? side.AzimuthFrom(side.m_pFirst) : side.m_dDistance;
    // The azimuth takes the first linear row and the distance the last, following the order the
    // adjustment forms them in.
    entry.m_Linear = kind == EObservationKind::Azimuth ? linear.front() : linear.back();
    visit(entry);
}

}  // namespace

void ForEachNamedObservation(const CPlanNetwork& network, const std::function<void(const CNamedObservation&)>& visit) {
    std::vector<CLinearObservation> linear;  // reused: one allocation for the whole walk
    for (const auto& station : network.Stations()) VisitStationAngles(network, *station, linear, visit);
    for (const CNetSide* side : network.Sides()) VisitSideMeasurement(*side, EObservationKind::Azimuth, linear, visit);
    for (const CNetSide* side : network.Sides()) VisitSideMeasurement(*side, EObservationKind::Distance, linear, visit);
}

size_t CountObservations(const CPlanNetwork& network) {
    size_t count = 0;
    for (const auto& station : network.Stations()) {
        const size_t k = station->m_Directions.size();
        // Fewer than two directions make no angle, two make one, and k ≥ 3 make k, the closed
        // round.
        count += k < 2 ? 0 : k == 2 ? 1 : k;
    }
    for (const CNetSide* side : network.Sides())
        count += static_cast<size_t>(side->Has(CNetSide::kAzimuthMeasured)) + side->Has(CNetSide::kDistanceMeasured);
    return count;
}
