#include "planar/blunders/TrialResiduals.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/angles/AngleConstants.h"
#include "planar/adjustment/PlanAdjustment.h"
#include "planar/network/PlanNetwork.h"
#include "planar/blunders/PairChanges.h"

namespace {

// Below this size the series used for 1/(1 + e) and atan(t) are exact to the last bit.
constexpr double kSeriesLimit = 1e-4;

// How far the vector (x, y), of inverse squared length inverse, turns when it becomes
// (x + dx, y + dy), in the sense of the direction angles (from +X towards +Y). The tangent is
// cross / (r^2 + r.d); for the small moves of a trial the division is a short series, and so
// is the arc tangent.
double Turn(double x, double y, double inverse, double dx, double dy) {
    const double cross = x * dy - y * dx;
    const double e = (x * dx + y * dy) * inverse;
    if (std::fabs(e) < kSeriesLimit) {
        const double t = cross * inverse * (1.0 - e * (1.0 - e * (1.0 - e)));
        if (std::fabs(t) < kSeriesLimit) {
            const double t2 = t * t;
            return t * (1.0 - t2 * (1.0 / 3.0 - t2 * (1.0 / 5.0)));
        }
    }
    return std::atan2(cross, x * (x + dx) + y * (y + dy));
}

// How much the length of (x, y) grows when the vector becomes (x + dx, y + dy).
double Growth(double x, double y, double length, double dx, double dy) {
    const double nx = x + dx;
    const double ny = y + dy;
    const double grown = std::sqrt(nx * nx + ny * ny);
    return (dx * (x + nx) + dy * (y + ny)) / (grown + length);
}

// An angle's free term into [-pi, pi]; only a far-off value needs the general reduction.
double Reduced(double free) { return std::fabs(free) <= angle::kHalfTurn ? free : ReduceHalfTurn(free); }

}  // namespace

CTrialResiduals::CTrialResiduals(const CPlanNetwork& network) : m_nUnknowns(network.m_nUnknown) {
    // The corrections of point i lie at 2i and 2i + 1; an initial point's at the end, always 0.
    const uint32_t fixed = static_cast<uint32_t>(2 * m_nUnknowns);
    auto place = [fixed](const CNetPoint& point) {
        return point.m_nUnknown < 0 ? fixed : static_cast<uint32_t>(2 * point.m_nUnknown);
    };
    auto addDirection = [&](const CNetPoint& from, const CNetPoint& to) {
        const double x = to.m_dX - from.m_dX;
        const double y = to.m_dY - from.m_dY;
        m_Directions.push_back({place(from), place(to), x, y, 1.0 / (x * x + y * y)});
        return static_cast<uint32_t>(m_Directions.size() - 1);
    };
    auto begin = [&](CRanges& ranges) {
        ranges.m_nAngles[0] = m_Angles.size();
        ranges.m_nAzimuths[0] = m_Azimuths.size();
        ranges.m_nLengths[0] = m_Lengths.size();
    };
    auto end = [&](CRanges& ranges) {
        ranges.m_nAngles[1] = m_Angles.size();
        ranges.m_nAzimuths[1] = m_Azimuths.size();
        ranges.m_nLengths[1] = m_Lengths.size();
    };

    std::vector<CLinearObservation> rows;
    for (const std::unique_ptr<CNetStation>& station : network.Stations()) {
        const size_t k = station->m_Directions.size();
        if (k < 2) continue;
        CRanges& ranges = m_Owners[station.get()];
        begin(ranges);
        const uint32_t first = static_cast<uint32_t>(m_Directions.size());
        for (const CNetDirection& direction : station->m_Directions)
            addDirection(*station->m_pPoint, *station->Target(direction));
        rows.clear();
        AppendStationObservations(network, *station, rows);
        const std::vector<std::pair<uint32_t, uint32_t>> pairs = DirectionPairs(k);
        for (size_t j = 0; j < rows.size() && j < pairs.size(); ++j)
            m_Angles.push_back({first + pairs[j].first, first + pairs[j].second, rows[j].m_dWeight, rows[j].m_dFree});
        end(ranges);
    }
    for (const CNetSide* side : network.Sides()) {
        rows.clear();
        AppendSideObservations(*side, rows);
        if (rows.empty()) continue;
        CRanges& ranges = m_Owners[side];
        begin(ranges);
        const uint32_t direction = addDirection(*side->m_pFirst, *side->m_pSecond);
        size_t row = 0;
        if (side->Has(CNetSide::kAzimuthMeasured)) {
            m_Azimuths.push_back({direction, rows[row].m_dWeight, rows[row].m_dFree});
            ++row;
        }
        if (side->Has(CNetSide::kDistanceMeasured)) {
            const CDirection& d = m_Directions[direction];
            m_Lengths.push_back({direction, rows[row].m_dWeight, rows[row].m_dFree, std::sqrt(d.m_dX * d.m_dX + d.m_dY * d.m_dY)});
        }
        end(ranges);
    }
    m_Turns.resize(m_Directions.size());
    m_Change.assign(static_cast<size_t>(fixed) + 2, 0.0);
}

CTrialResiduals::CRanges CTrialResiduals::RangesOf(const void* owner) const {
    auto found = owner ? m_Owners.find(owner) : m_Owners.end();
    return found == m_Owners.end() ? CRanges{} : found->second;
}

namespace {

// Adds the weighted squares of the free terms of list[first, last) to the sums.
template <class List, class FreeOf>
void AddSquares(const List& list, size_t first, size_t last, FreeOf freeOf, CResidualSums& sums) {
    // Two running sums, so that the additions need not wait for one another.
    double sum[2] = {0.0, 0.0};
    int64_t counted = 0;
    for (size_t k = first; k < last; ++k) {
        const double free = freeOf(list[k]);
        const double weighted = free * free * list[k].m_dWeight;
        if (weighted > kResidualThreshold) {
            sum[k & 1] += weighted;
            ++counted;
        }
    }
    sums.m_dSum += sum[0] + sum[1];
    sums.m_nCount += counted;
    sums.m_nRedundancy += static_cast<int64_t>(last - first);
}

// The same for the whole list except [skip[0], skip[1]).
template <class List, class FreeOf>
void AddSquaresExcept(const List& list, const size_t (&skip)[2], FreeOf freeOf, CResidualSums& sums) {
    AddSquares(list, 0, skip[0], freeOf, sums);
    AddSquares(list, skip[1], list.size(), freeOf, sums);
}

}  // namespace

CResidualSums CTrialResiduals::Sums(const Eigen::VectorXd& change, const CNetStation* excludedStation,
                                    const CNetSide* excludedSide) const {
    std::copy(change.data(), change.data() + 2 * m_nUnknowns, m_Change.begin());
    const double* moved = m_Change.data();
    for (size_t d = 0; d < m_Directions.size(); ++d) {
        const CDirection& direction = m_Directions[d];
        const double dx = moved[direction.m_nTo] - moved[direction.m_nFrom];
        const double dy = moved[direction.m_nTo + 1] - moved[direction.m_nFrom + 1];
        m_Turns[d] = Turn(direction.m_dX, direction.m_dY, direction.m_dInverse, dx, dy);
    }

    const CRanges excluded = RangesOf(excludedStation ? static_cast<const void*>(excludedStation) : excludedSide);
    CResidualSums sums;
    sums.m_nCount = -2 * m_nUnknowns;
    sums.m_nRedundancy = sums.m_nCount;
    const double* turns = m_Turns.data();
    AddSquaresExcept(m_Angles, excluded.m_nAngles,
                     [turns](const CAngle& a) { return Reduced(a.m_dFree - (turns[a.m_nFore] - turns[a.m_nBack])); },
                     sums);
    AddSquaresExcept(m_Azimuths, excluded.m_nAzimuths,
                     [turns](const CAzimuth& a) { return Reduced(a.m_dFree - turns[a.m_nDirection]); }, sums);
    AddSquaresExcept(m_Lengths, excluded.m_nLengths,
                     [this, moved](const CLength& l) {
                         const CDirection& d = m_Directions[l.m_nDirection];
                         const double dx = moved[d.m_nTo] - moved[d.m_nFrom];
                         const double dy = moved[d.m_nTo + 1] - moved[d.m_nFrom + 1];
                         return l.m_dFree - Growth(d.m_dX, d.m_dY, l.m_dLength, dx, dy);
                     },
                     sums);
    return sums;
}
