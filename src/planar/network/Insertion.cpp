// The insertion between two initial points that are not oriented: the network is computed
// once in a conditional orientation (direction angle 0 on the side leaving the first initial
// point, the second initial point free), turned by the difference between the true and the
// conditional direction from the first to the second initial point, and computed again with
// both fixed. A rotation only: the network is neither scaled nor closed onto the second point.

#include <cstdint>

#include "core/angles/AngleConstants.h"
#include "core/angles/AngleValue.h"
#include "planar/network/PlanNetwork.h"

namespace {

constexpr uint32_t kInitialPoint = 0x001;
constexpr uint32_t kComputedMark = 0x004;
constexpr double kInsertionAzimuthError = 10.0;  // seconds

// Forgets what the approximate computation derived: computed marks of points, and direction
// angles and distances of sides that were not measured (a measured one stays known).
void ForgetDerived(const CPlanNetwork& network) {
    for (CNetPoint* point : network.Points()) point->m_nFlags &= ~kComputedMark;
    for (CNetSide* side : network.Sides()) {
        uint32_t flags = side->m_nFlags & ~(CNetSide::kAzimuthKnown | CNetSide::kDistanceKnown);
        if (flags & CNetSide::kAzimuthMeasured) flags |= CNetSide::kAzimuthKnown;
        if (flags & CNetSide::kDistanceMeasured) flags |= CNetSide::kDistanceKnown;
        side->m_nFlags = flags;
    }
}

int32_t CountKnown(const CPlanNetwork& network) {
    int32_t known = 0;
    for (const CNetPoint* point : network.Points())
        if (point->IsKnown()) ++known;
    return known;
}

}  // namespace

long CPlanNetwork::ComputeInsertion() {
    const long notKnown = static_cast<long>(GetPointCount()) - m_nKnown;

    CNetPoint* first = nullptr;
    CNetPoint* second = nullptr;
    for (CNetPoint* point : Points()) {
        if (!point->IsInitial()) continue;
        if (!first) first = point;
        else if (!second) second = point;
        else return notKnown;
    }
    if (!second) return notKnown;
    if (first->m_Sides.size() != 1 || second->m_Sides.size() != 1) return notKnown;
    CAngleValue trueDirection;
    if (!trueDirection.SetDirection(second->m_dX - first->m_dX, second->m_dY - first->m_dY))
        return notKnown;  // the two initial points coincide: nothing to orient on
    CNetPoint* leg = first->m_Sides.front()->Other(first);

    const CNetPoint saved = *second;
    const int32_t savedUnknown = m_nUnknown;
    auto restoreSecond = [&] {
        second->m_dX = saved.m_dX;
        second->m_dY = saved.m_dY;
        second->m_nFlags = saved.m_nFlags;
        second->m_nUnknown = saved.m_nUnknown;
        m_nUnknown = savedUnknown;
    };

    // Every point but the two initial ones is derived anew, also one whose coordinates came
    // marked as computed from the catalogue: such a point lies in the true orientation and
    // would spoil the conditional one.
    ForgetDerived(*this);
    second->m_nFlags &= ~(kInitialPoint | kComputedMark);
    second->m_nUnknown = m_nUnknown++;
    m_nKnown = CountKnown(*this);

    AddDirectionAngle(first, leg, 0.0, kInsertionAzimuthError);
    const long conditional = ComputeApproximate();
    CAngleValue conditionalDirection;
    const bool oriented =
        conditional == 0 &&
        conditionalDirection.SetDirection(second->m_dX - first->m_dX, second->m_dY - first->m_dY);
    restoreSecond();
    if (conditional != 0 || !oriented) {
        // Coordinates in the conditional orientation are no result: none stays marked.
        ForgetDerived(*this);
        m_nKnown = CountKnown(*this);
        // When the second point came out on the first one the turn is undefined, and no
        // point that is not an initial point is computed.
        return conditional != 0 ? conditional : m_nUnknown;
    }

    trueDirection.Normalize();
    conditionalDirection.Normalize();
    // The turn may come out negative; a direction angle is kept within one turn.
    double turn = trueDirection.ToRadians() - conditionalDirection.ToRadians();
    if (turn < 0) turn += angle::kFullTurn;
    if (turn >= angle::kFullTurn) turn -= angle::kFullTurn;
    AddDirectionAngle(first, leg, turn, kInsertionAzimuthError);

    ForgetDerived(*this);
    m_nKnown = CountKnown(*this);
    return ComputeApproximate();
}
