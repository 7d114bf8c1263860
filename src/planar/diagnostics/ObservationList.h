#pragma once
// The observations of the adjustment with what a person knows them by (kind, points, measured
// value) next to their linearisation at the network's current coordinates, in the order of the
// statement of adjusted measurements: the angles of every station (array order; consecutive
// pairs, then the closing pair), then the direction angles and then the distances of the sides
// (table order).

#include <cstddef>
#include <functional>

#include "planar/adjustment/PlanAdjustment.h"
#include "planar/diagnostics/NetworkDiagnostics.h"

class CPlanNetwork;
struct CNetPoint;

struct CNamedObservation {
    EObservationKind m_eKind = EObservationKind::Distance;
    const CNetPoint* m_pFrom = nullptr;  // back point of an angle, first point otherwise
    const CNetPoint* m_pAt = nullptr;    // vertex of an angle
    const CNetPoint* m_pTo = nullptr;    // fore point of an angle, second point otherwise
    double m_dMeasured = 0.0;            // radians (an angle in [0, 2 pi)) or metres
    CLinearObservation m_Linear;         // the same observation as the adjustment forms it
};

// Hands every observation to visit in that order; nothing is kept, so a big network costs no
// list of its observations.
void ForEachNamedObservation(const CPlanNetwork& network, const std::function<void(const CNamedObservation&)>& visit);
// How many observations ForEachNamedObservation hands out.
size_t CountObservations(const CPlanNetwork& network);
