#include "planar/diagnostics/ObservationList.h"

#include "core/angles/AngleConstants.h"
#include "planar/adjustment/NormalSystem.h"
#include "planar/network/PlanNetwork.h"

namespace {

// The angles of a station, paired with the linearisations the adjustment makes of them: the
// same pairs in the same order.
void AppendStationAngles(const CPlanNetwork& network, const CNetStation& station,
                         std::vector<CNamedObservation>& list) {
    std::vector<CLinearObservation> linear;
    AppendStationObservations(network, station, linear);
    const std::vector<CNetDirection>& directions = station.m_Directions;
    const size_t count = directions.size();
    for (size_t j = 1; j <= linear.size(); ++j) {
        const CNetDirection& back = directions[j - 1];
        const CNetDirection& fore = directions[j % count];
        CNamedObservation entry;
        entry.m_eKind = EObservationKind::Angle;
        entry.m_pFrom = station.Target(back);
        entry.m_pAt = station.m_pPoint;
        entry.m_pTo = station.Target(fore);
        entry.m_dMeasured = fore.m_dValue - back.m_dValue;
        if (entry.m_dMeasured < 0) entry.m_dMeasured += angle::kFullTurn;
        entry.m_Linear = linear[j - 1];
        list.push_back(entry);
    }
}

// The direction angle or the distance of a side (the adjustment forms the direction angle
// first, then the distance).
void AppendSideMeasurement(const CNetSide& side, EObservationKind kind, std::vector<CNamedObservation>& list) {
    const uint32_t flag = kind == EObservationKind::Azimuth ? CNetSide::kAzimuthMeasured : CNetSide::kDistanceMeasured;
    if (!side.Has(flag)) return;
    std::vector<CLinearObservation> linear;
    AppendSideObservations(side, linear);
    CNamedObservation entry;
    entry.m_eKind = kind;
    entry.m_pFrom = side.m_pFirst;
    entry.m_pTo = side.m_pSecond;
    entry.m_dMeasured = kind == EObservationKind::Azimuth ? side.AzimuthFrom(side.m_pFirst) : side.m_dDistance;
    entry.m_Linear = kind == EObservationKind::Azimuth ? linear.front() : linear.back();
    list.push_back(entry);
}

}  // namespace

std::vector<CNamedObservation> ListObservations(const CPlanNetwork& network) {
    std::vector<CNamedObservation> list;
    for (const auto& station : network.Stations()) AppendStationAngles(network, *station, list);
    for (const CNetSide* side : network.Sides()) AppendSideMeasurement(*side, EObservationKind::Azimuth, list);
    for (const CNetSide* side : network.Sides()) AppendSideMeasurement(*side, EObservationKind::Distance, list);
    return list;
}
