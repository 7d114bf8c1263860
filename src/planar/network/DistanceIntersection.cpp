// The pass that the seven elementary solutions lack: a point with measured distances from two
// known points lies where the two circles cross. Of the two crossings, the one the further
// measurements of the point fit is taken; a point nothing decides is left for later. It runs
// only when the seven passes stall, so every network they solve keeps their coordinates.

#include <algorithm>
#include <cmath>
#include <vector>

#include "planar/network/CandidateChoice.h"
#include "planar/network/CircleIntersection.h"
#include "planar/network/PlanNetwork.h"

namespace {

constexpr uint32_t kComputedMark = 0x004;

// A known distance from a known point: one circle the point lies on.
struct CCircle {
    const CNetPoint* m_pCentre;
    double m_dRadius;
};


// The circles of a point, in its side-list order.
std::vector<CCircle> CirclesOf(const CNetPoint& point) {
    std::vector<CCircle> circles;
    for (const CNetSide* side : point.m_Sides) {
        const CNetPoint* other = side->Other(&point);
        if (other->IsKnown() && side->Has(CNetSide::kDistanceKnown))
            circles.push_back(CCircle{other, side->m_dDistance});
    }
    return circles;
}

// Every pair of circles that crosses properly, the strongest crossing first (pairs of equal
// strength in side-list order).
std::vector<CCircleIntersection> CrossingsOf(const std::vector<CCircle>& circles) {
    std::vector<CCircleIntersection> crossings;
    for (size_t i = 0; i < circles.size(); ++i)
        for (size_t j = i + 1; j < circles.size(); ++j) {
            const CCircleIntersection meeting = IntersectCircles(
                CPlanePoint{circles[i].m_pCentre->m_dX, circles[i].m_pCentre->m_dY}, circles[i].m_dRadius,
                CPlanePoint{circles[j].m_pCentre->m_dX, circles[j].m_pCentre->m_dY}, circles[j].m_dRadius);
            if (meeting.m_eMeeting == ECircleMeeting::Two) crossings.push_back(meeting);
        }
    std::stable_sort(crossings.begin(), crossings.end(), [](const CCircleIntersection& a, const CCircleIntersection& b) {
        return a.m_dCrossingSine > b.m_dCrossingSine;
    });
    return crossings;
}

}  // namespace

int CPlanNetwork::SolveDistanceIntersection() {
    int computed = 0;
    const CStationIndex stations(*this);
    const std::vector<CNetPoint*> points = Points();
    for (CNetPoint* point : points) {
        if (point->IsKnown()) continue;
        const std::vector<CCircle> circles = CirclesOf(*point);
        if (circles.size() < 2) continue;
        for (const CCircleIntersection& crossing : CrossingsOf(circles)) {
            const std::optional<CPlanePoint> chosen =
                ChooseCandidate(*point, stations, crossing.m_Right, crossing.m_Left);
            if (!chosen) continue;
            point->m_dX = chosen->m_dX;
            point->m_dY = chosen->m_dY;
            point->m_nFlags |= kComputedMark;
            ++m_nKnown;
            ++computed;
            break;
        }
    }
    return computed;
}
