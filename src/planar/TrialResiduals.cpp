/*
 * Builds, once, a compact copy of the adjusted network's observations and evaluates the unit
 * weight error sums for a changed set of corrections. The constructor walks the stations and then
 * the sides. It records for each one a group of directions, with the places of their ends'
 * corrections and their coordinate differences, and of observations, with their weights and their
 * free terms at the adjusted coordinates. Sums first turns each direction of a group by the moved
 * corrections and then corrects each observation's free term by those turns or by the length
 * growth. It skips the groups owned by the excluded station or side.
 */
#include "planar/TrialResiduals.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/AngleConstants.h"
#include "planar/PlanAdjustment.h"
#include "planar/PlanNetwork.h"

namespace {

// Below this tangent the series of atan is exact to the last bit.
constexpr double kSeriesLimit = 1e-3;

// How far the vector (x, y) turns when it becomes (x + dx, y + dy), in the sense of the
// direction angles (from +X towards +Y).
double Turn(double x, double y, double dx, double dy) {
    // cross and dot are the cross and dot products of the old vector with the new one. Their atan2
    // is the signed angle between the two vectors.
    const double cross = x * dy - y * dx;
    const double dot = x * (x + dx) + y * (y + dy);
    const double t = cross / dot;
    // The series, t - t^3/3 + t^5/5 - t^7/7 in Horner form, is used only when dot is positive, so
    // that atan(t) is the true angle and not off by a half turn. Below 1e-3 the next term is about
    // t^9/9, under 1e-27, which is far below the last bit.
    if (dot > 0.0 && std::fabs(t) < kSeriesLimit) {
        const double t2 = t * t;
        return t * (1.0 - t2 * (1.0 / 3.0 - t2 * (1.0 / 5.0 - t2 * (1.0 / 7.0))));
    }
    return std::atan2(cross, dot);
}

// How much the length of (x, y) grows when the vector becomes (x + dx, y + dy).
double Growth(double x, double y, double length, double dx, double dy) {
    const double nx = x + dx;
    const double ny = y + dy;
    const double grown = std::sqrt(nx * nx + ny * ny);
    // The new length minus the old one, taken as (new² - old²) / (new + old). For example, (3, 4)
    // of length 5 moved by (3, 4) gives (3*9 + 4*12) / (10 + 5) = 5.
    return (dx * (x + nx) + dy * (y + ny)) / (grown + length);
}

// An angle's free term into [-pi, pi]; only a far-off value needs the general reduction.
double Reduced(double free) { return std::fabs(free) <= angle::kHalfTurn ? free : ReduceHalfTurn(free); }

}  // namespace

CTrialResiduals::CTrialResiduals(const CPlanNetwork& network) : m_nUnknowns(network.m_nUnknown) {
    // The corrections of point i lie at 2i and 2i + 1; an initial point's at the end, always 0.
    const uint32_t fixed = static_cast<uint32_t>(2 * m_nUnknowns);
    // Initial points share the place `fixed` and the place after it. m_Change holds zeros there,
    // because it is sized fixed + 2 and Sums fills only the first 2 * m_nUnknowns values. For
    // example, 3 unknown points give fixed = 6, and places 6 and 7 stay zero.
    auto place = [fixed](const CNetPoint& point) {
        return point.m_nUnknown < 0 ? fixed : static_cast<uint32_t>(2 * point.m_nUnknown);
    };
    std::vector<CLinearObservation> rows;
    for (const std::unique_ptr<CNetStation>& station : network.Stations()) {
        const size_t k = station->m_Directions.size();
        // A station with fewer than two directions gives no angle, so it gets no group.
        if (k < 2) continue;
        const size_t firstDirection = m_Directions.size();
        const size_t firstObservation = m_Observations.size();
        const CNetPoint& from = *station->m_pPoint;
        for (const CNetDirection& direction : station->m_Directions) {
            const CNetPoint& to = *station->Target(direction);
            m_Directions.push_back({place(from), place(to), to.m_dX - from.m_dX, to.m_dY - from.m_dY, true});
        }
        rows.clear();
        AppendStationObservations(network, *station, rows);
        // The pairs in the order the walk gives them: consecutive directions, then the closing
        // pair of a set of more than two.
        for (size_t j = 0; j < rows.size(); ++j) {
            // Row j joins directions j and j + 1 while j + 1 < k; any later row is the closing
            // pair (k - 1, 0). For k = 3 the rows pair (0,1), (1,2) and (2,0).
            const uint32_t back = static_cast<uint32_t>(firstDirection + (j + 1 < k ? j : k - 1));
            const uint32_t fore = static_cast<uint32_t>(firstDirection + (j + 1 < k ? j + 1 : 0));
            m_Observations.push_back({CObservation::kAngle, back, fore, rows[j].m_dWeight, rows[j].m_dFree, 0.0});
        }
        AddGroup(station.get(), firstDirection, firstObservation);
    }
    for (const CNetSide* side : network.Sides()) {
        rows.clear();
        AppendSideObservations(*side, rows);
        if (rows.empty()) continue;
        const size_t firstDirection = m_Directions.size();
        const size_t firstObservation = m_Observations.size();
        const CNetPoint& a = *side->m_pFirst;
        const CNetPoint& b = *side->m_pSecond;
        const double x = b.m_dX - a.m_dX;
        const double y = b.m_dY - a.m_dY;
        // A side's direction turns only when a direction angle is measured on it. A side with only
        // a length leaves its turn uncomputed, and no observation reads that turn.
        m_Directions.push_back({place(a), place(b), x, y, side->Has(CNetSide::kAzimuthMeasured)});
        const uint32_t direction = static_cast<uint32_t>(firstDirection);
        size_t row = 0;
        // Reads the rows in this order: the azimuth's row first when measured, then the
        // distance's.
        if (side->Has(CNetSide::kAzimuthMeasured)) {
            m_Observations.push_back(
                {CObservation::kAzimuth, direction, direction, rows[row].m_dWeight, rows[row].m_dFree, 0.0});
            ++row;
        }
        if (side->Has(CNetSide::kDistanceMeasured))
            m_Observations.push_back({CObservation::kDistance, direction, direction, rows[row].m_dWeight,
                                      rows[row].m_dFree, std::sqrt(x * x + y * y)});
        AddGroup(side, firstDirection, firstObservation);
    }
    m_Turns.resize(m_Directions.size());
    // m_Turns is sized to match m_Directions, because the observations index the turns by
    // direction number.
    m_Change.assign(static_cast<size_t>(fixed) + 2, 0.0);
}

void CTrialResiduals::AddGroup(const void* owner, size_t firstDirection, size_t firstObservation) {
    m_Groups.push_back({owner, static_cast<uint32_t>(firstDirection),
                        static_cast<uint32_t>(m_Directions.size() - firstDirection),
                        static_cast<uint32_t>(firstObservation),
                        static_cast<uint32_t>(m_Observations.size() - firstObservation)});
}

CResidualSums CTrialResiduals::Sums(const Eigen::VectorXd& change, const CNetStation* excludedStation,
                                    const CNetSide* excludedSide) const {
    // Copies the change into the shared buffer, leaving the two zero values for the initial points
    // at the end.
    std::copy(change.data(), change.data() + 2 * m_nUnknowns, m_Change.begin());
    const double* moved = m_Change.data();
    CResidualSums sums;
    // Both counts start at minus the number of unknowns. m_nRedundancy then rises with every
    // observation taken, and m_nCount only with those whose weighted square exceeds
    // kResidualThreshold.
    sums.m_nCount = -2 * m_nUnknowns;
    sums.m_nRedundancy = sums.m_nCount;
    for (const CGroup& group : m_Groups) {
        // An excluded group contributes neither turns nor observations. Its turns stay stale, but
        // only its own observations read them.
        if (group.m_pOwner == excludedStation || group.m_pOwner == excludedSide) continue;
        const uint32_t lastDirection = group.m_nFirstDirection + group.m_nDirections;
        for (uint32_t d = group.m_nFirstDirection; d < lastDirection; ++d) {
            const CDirection& direction = m_Directions[d];
            if (!direction.m_bTurns) continue;
            const double dx = moved[direction.m_nTo] - moved[direction.m_nFrom];
            const double dy = moved[direction.m_nTo + 1] - moved[direction.m_nFrom + 1];
            m_Turns[d] = Turn(direction.m_dX, direction.m_dY, dx, dy);
        }
        const uint32_t last = group.m_nFirstObservation + group.m_nObservations;
        for (uint32_t k = group.m_nFirstObservation; k < last; ++k) {
            const CObservation& observation = m_Observations[k];
            double free = 0.0;
            switch (observation.m_eKind) {
                case CObservation::kAngle:
                    // The angle's change is the fore direction's turn minus the back direction's.
                    // Both directions leave the same station, so the turns of that station's point
                    // cancel.
                    free = Reduced(observation.m_dFree - (m_Turns[observation.m_nFore] - m_Turns[observation.m_nBack]));
                    break;
                case CObservation::kAzimuth:
                    free = Reduced(observation.m_dFree - m_Turns[observation.m_nFore]);
                    break;
                case CObservation::kDistance: {
                    const CDirection& direction = m_Directions[observation.m_nFore];
                    const double dx = moved[direction.m_nTo] - moved[direction.m_nFrom];
                    const double dy = moved[direction.m_nTo + 1] - moved[direction.m_nFrom + 1];
                    free = observation.m_dFree - Growth(direction.m_dX, direction.m_dY, observation.m_dLength, dx, dy);
                    break;
                }
            }
            ++sums.m_nRedundancy;
            const double weighted = free * free * observation.m_dWeight;
            if (weighted > kResidualThreshold) {
                sums.m_dSum += weighted;
                ++sums.m_nCount;
            }
        }
    }
    return sums;
}
