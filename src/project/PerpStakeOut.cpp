/*
 * Computes perpendicular stake-out elements. The base direction from start to end is subtracted
 * from the design point's direction from the start, and the distance is split by that difference
 * into a part along the base (cosine) and an offset (sine). ComputePerpStakeOutTask finds the base
 * ends once and fills each point whose design point exists.
 */
#include "project/PerpStakeOut.h"

#include <cmath>

#include "model/PointCatalog.h"
#include "model/records/ProjectRecords.h"
#include "project/SideGeometry.h"

using project_detail::SetSideDirection;
using project_detail::SideLength;

int32_t ComputePerpStakeOut(CStakeOutPoint& point, const CControlPoint* start, const CControlPoint* end,
                            const CControlPoint& design) {
    if (start == nullptr || end == nullptr) return -1;
    CAngleValue base;
    // Coincident or damaged base ends give a base direction of 0, so beta is then the point's
    // direction angle itself.
    const double alpha0 =
        SetSideDirection(base, end->m_dX - start->m_dX, end->m_dY - start->m_dY) ? base.ToRadians() : 0.0;
    const double dX = design.m_dX - start->m_dX;
    const double dY = design.m_dY - start->m_dY;
    point.m_dDist = SideLength(dX, dY);
    SetSideDirection(point.m_angA, dX, dY);
    const double beta = point.m_angA.ToRadians() - alpha0;
    point.m_angReading.SetRadians(beta);
    // Example: base direction 0, distance 10, point direction 30°: Sb = 10*cos 30° = 8.660 along,
    // Sp = 10*sin 30° = 5.000 offset.
    point.m_dSp = point.m_dDist * std::sin(beta);
    point.m_dSb = point.m_dDist * std::cos(beta);
    return 0;
}

void ComputePerpStakeOutTask(CPerpStakeOutTask& task, const CPointCatalog& control, const CPointCatalog& design) {
    const CControlPoint* start = control.Find(task.m_strName);
    const CControlPoint* end = control.Find(task.m_strSecond);
    if (start == nullptr || end == nullptr) return;
    for (CStakeOutPoint& point : task.m_Points)
        if (const CControlPoint* target = design.Find(point.m_strName))
            ComputePerpStakeOut(point, start, end, *target);
}
