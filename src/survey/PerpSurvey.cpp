/*
 * Computes perpendicular-method points on a base line running from a start to an end catalogue
 * point. A point is given either by offsets along and across the base or by coordinates, and the
 * other form is derived. RecomputeSurvey refreshes each base from the catalogue before recomputing
 * its points; CollectPoints copies computed points into a catalogue.
 */
#include "survey/PerpSurvey.h"

#include <cmath>
#include <memory>

#include "core/angles/AngleConstants.h"
#include "model/PointCatalog.h"
#include "model/settings/Profile.h"
#include "survey/PolarSurvey.h"

int32_t RefreshFromCatalog(CPerpTask& task, const CPointCatalog& catalog) {
    const CControlPoint* start = catalog.Find(task.m_strStart);
    // A missing start changes nothing. A missing end leaves the new start paired with the old end.
    if (!start) return -1;
    task.m_dStartX = start->m_dX;
    task.m_dStartY = start->m_dY;
    const CControlPoint* end = catalog.Find(task.m_strEnd);
    if (!end) return -1;
    task.m_dEndX = end->m_dX;
    task.m_dEndY = end->m_dY;
    return 0;
}

double BaseDirection(const CPerpTask& task) {
    CAngleValue direction;
    if (!direction.SetDirection(task.m_dEndX - task.m_dStartX, task.m_dEndY - task.m_dStartY))
        return 0.0;
    direction.Normalize();
    return direction.ToRadians();
}

double BaseLength(const CPerpTask& task) {
    const double dx = task.m_dEndX - task.m_dStartX;
    const double dy = task.m_dEndY - task.m_dStartY;
    return std::sqrt(dx * dx + dy * dy);
}

namespace {

void ComputeFromOffsets(const CPerpTask& task, CPerpPoint& point, double base) {
    const double sb = point.m_dSb;
    const double sp = point.m_dSp;
    // t lies between 0 and a quarter turn. Example: sb 10 and sp 10 give base plus 45 degrees at a
    // distance of 14.142.
    const double t = std::atan(std::fabs(sp / sb));
    double alpha = 0.0;
    if (sb > 0) {
        alpha = sp > 0 ? base + t : sp < 0 ? base - t : base;
    } else if (sb < 0) {
        alpha = sp > 0 ? base + angle::kHalfTurn - t
                : sp < 0 ? base + angle::kHalfTurn + t
                         : base + angle::kHalfTurn;
    } else {
        // With sb zero the point stands square to the base. A point on the start itself gets
        // direction 0, not the base direction.
        alpha = sp > 0 ? base + angle::kQuarterTurn : sp < 0 ? base - angle::kQuarterTurn : 0.0;
    }
    point.m_angA.SetRadians(alpha);
    point.m_dDist = std::sqrt(sb * sb + sp * sp);
    point.m_dX = task.m_dStartX + point.m_dDist * std::cos(alpha);
    point.m_dY = task.m_dStartY + point.m_dDist * std::sin(alpha);
}

void ComputeFromCoordinates(const CPerpTask& task, CPerpPoint& point, double base) {
    const double dx = point.m_dX - task.m_dStartX;
    const double dy = point.m_dY - task.m_dStartY;
    point.m_dDist = std::sqrt(dx * dx + dy * dy);
    CAngleValue direction;
    direction.SetRadians(base);
    direction.SetDirection(dx, dy);  // a point on the start keeps the base direction
    direction.Normalize();
    const double alpha = direction.ToRadians();
    point.m_angA = direction;
    // Projection onto the base: for a base due north, a point 10 m north and 5 m east of the start
    // gives sb 10 and sp 5.
    point.m_dSp = point.m_dDist * std::sin(alpha - base);
    point.m_dSb = point.m_dDist * std::cos(alpha - base);
}

}  // namespace

int32_t ComputePoint(const CPerpTask& task, CPerpPoint& point) {
    const double base = BaseDirection(task);
    // A point of any other format is left untouched; 0 is returned either way.
    if (point.m_nFormat == perp_format::kSbSp) ComputeFromOffsets(task, point, base);
    else if (point.m_nFormat == perp_format::kXY) ComputeFromCoordinates(task, point, base);
    return 0;
}

void RecomputeSurvey(CCollection<CPerpTask>& tasks, const CPointCatalog& catalog) {
    for (CPerpTask& task : tasks) {
        // A failed refresh is ignored, and the points are computed from the base the task already
        // holds.
        RefreshFromCatalog(task, catalog);
        for (CPerpPoint& point : task.m_Points) ComputePoint(task, point);
    }
}

bool IsBaseEnd(const CPerpTask& task, std::string_view name) {
    return name == task.m_strStart || name == task.m_strEnd;
}

int CollectPoints(const CPerpTask& task, const CProfile& profile, CPointCatalog& target) {
    const bool marks = profile.GetInt(profile::kImportMarks) != 0;
    int added = 0;
    for (const CPerpPoint& source : task.m_Points) {
        // Skips unusable coordinates, and further down any name already in the target, so existing
        // points are not overwritten.
        if (!HasFinitePosition(source.m_dX, source.m_dY, source.m_dH)) continue;
        // With marks on, a name reads start-end:name, such as A-B:12, so equal names from
        // different tasks stay apart.
        std::string name = marks ? task.m_strStart + "-" + task.m_strEnd + ":" + source.m_strName
                                 : source.m_strName;
        if (target.Find(name)) continue;
        auto point = std::make_unique<CControlPoint>(name);
        point->m_dX = source.m_dX;
        point->m_dY = source.m_dY;
        point->m_dH = source.m_dH;
        point->m_nFlags = source.m_nType;
        if (target.Add(std::move(point)) && target.Find(name)) ++added;
    }
    return added;
}
