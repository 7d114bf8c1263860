/*
 * Computes parcels and the rhumb form of a direction. ComputeParcel clears every corner's side,
 * then walks the corners in order, giving each the side to the next corner and, from the third
 * corner on, the area of the polygon of the corners so far plus the given area. That area comes
 * from PolygonArea over the growing prefix, recomputed from the start at each corner, and design
 * points are found by name in the catalogue at every step.
 */
#include "project/Parcels.h"

#include <cmath>

#include "model/Collection.h"
#include "model/PointCatalog.h"
#include "model/records/ProjectRecords.h"
#include "project/SideGeometry.h"

using project_detail::SetSideDirection;
using project_detail::SideLength;
using project_detail::WholeSeconds;

// The shoelace sum over consecutive corners plus the closing side. Example: corners (0,0), (0,10),
// (10,10) give terms 0, 0.5*(0*10 - 10*10) = -50 and 0.5*(10*0 - 0*10) = 0, so |-50| = 50.
double PolygonArea(const CParcel& parcel, size_t n, const CPointCatalog& design) {
    const std::vector<CRoutePoint>& corners = parcel.m_Points;
    if (n > corners.size()) n = corners.size();
    if (corners.size() < 2 || n < 3) return 0.0;
    const CControlPoint* first = design.Find(corners[0].m_strName);
    if (first == nullptr) return 0.0;
    double area = 0.0;
    const CControlPoint* previous = first;
    for (size_t k = 1; k < n; ++k) {
        const CControlPoint* current = design.Find(corners[k].m_strName);
        if (current == nullptr) return area;
        area += 0.5 * (previous->m_dX * current->m_dY - current->m_dX * previous->m_dY);
        previous = current;
    }
    area += 0.5 * (previous->m_dX * first->m_dY - first->m_dX * previous->m_dY);
    return std::fabs(area);
}

namespace {

void SetSide(CRoutePoint& corner, const CControlPoint& from, const CControlPoint& to) {
    const double dX = to.m_dX - from.m_dX;
    const double dY = to.m_dY - from.m_dY;
    SetSideDirection(corner.m_angA, dX, dY);
    corner.m_dDist = SideLength(dX, dY);
}

}  // namespace

int32_t ComputeParcel(CParcel& parcel, const CPointCatalog& design) {
    std::vector<CRoutePoint>& corners = parcel.m_Points;
    if (corners.empty()) return -1;
    // A side runs to the next corner: where either end is missing, the corner has no side,
    // and a side of an earlier computation must not stand in for it (nor count in the
    // perimeter).
    for (CRoutePoint& corner : corners) {
        corner.m_angA = CAngleValue();
        corner.m_dDist = 0.0;
    }
    // The first two corners get only the given area, since no polygon exists below three corners.
    double area = parcel.m_dStart;
    corners[0].m_dChainage = area;
    const CControlPoint* first = design.Find(corners[0].m_strName);
    // With a missing first design point or a single corner, every corner keeps a zero side and
    // only the first gets the given area.
    if (first == nullptr || corners.size() == 1) return 0;

    corners[1].m_dChainage = area;
    const CControlPoint* previous = design.Find(corners[1].m_strName);
    if (previous == nullptr) return 0;
    SetSide(corners[0], *first, *previous);

    for (size_t i = 2; i < corners.size(); ++i) {
        const CControlPoint* current = design.Find(corners[i].m_strName);
        if (current == nullptr) return 0;
        SetSide(corners[i - 1], *previous, *current);
        // A non-finite sum keeps the previous area, so damaged coordinates do not spread NaN.
        // Example: square (0,0), (0,10), (10,10), (10,0) with given area 0: the third corner gets
        // 50, the fourth 100.
        const double sum = PolygonArea(parcel, i + 1, design) + parcel.m_dStart;
        if (std::isfinite(sum)) area = sum;
        corners[i].m_dChainage = area;
        previous = current;
    }
    // The closing side runs from the last corner back to the first; with two corners this is the
    // only side set after the first.
    SetSide(corners.back(), *previous, *first);
    corners.back().m_dChainage = area;
    return 0;
}

void ComputeParcels(CCollection<CParcel>& parcels, const CPointCatalog& design) {
    for (CParcel& parcel : parcels) ComputeParcel(parcel, design);
}

// A south quadrant gives |180° - a| and "СЗ" gives 360° - a; any other name keeps a. E.g. 200°
// under "ЮЗ" gives 20°, 300° under "СЗ" gives 60°.
CRhumb GetRhumb(const CAngleValue& direction) {
    constexpr double kHalfTurn = 3.141592653589793;
    constexpr double kFullTurn = 6.283185307179586;
    const CAngleValue alpha(direction);  // the copy normalises
    CRhumb rhumb;
    rhumb.m_strQuadrant = alpha.GetQuadrantName();
    const double a = alpha.ToRadians();
    double r = a;
    if (rhumb.m_strQuadrant == "ЮВ" || rhumb.m_strQuadrant == "ЮЗ")
        r = std::fabs(kHalfTurn - a);
    else if (rhumb.m_strQuadrant == "СЗ")
        r = kFullTurn - a;
    CAngleValue value;
    value.SetRadiansRaw(r);
    rhumb.m_nDegrees = value.m_nDegrees;
    rhumb.m_nMinutes = value.m_nMinutes;
    rhumb.m_nSeconds = WholeSeconds(value);
    return rhumb;
}
