/*
 * Creates and computes routes. CreateRoute adds a route to the object's list, names it after the
 * number it receives and gives it one point per selected name in the given order. ComputeRoute
 * walks consecutive points, giving each the direction and length of the side to the next one and
 * the chainage reached, counted from the route's start chainage.
 */
#include "project/Routes.h"

#include <memory>

#include "core/text/Format.h"
#include "model/SurveyObject.h"
#include "project/SideGeometry.h"

using project_detail::SetSideDirection;
using project_detail::SideLength;

CRoute* CreateRoute(CSurveyObject& object, const std::vector<std::string>& designPoints) {
    CRoute* route = object.m_Routes.Add(std::make_unique<CRoute>());
    if (route == nullptr) return nullptr;
    route->m_strName = Format(kRouteNameFormat, route->m_nNumber);
    for (const std::string& name : designPoints) {
        CRoutePoint point;
        point.m_strName = name;
        route->m_Points.push_back(std::move(point));
    }
    return route;
}

int32_t ComputeRoute(CRoute& route, const CPointCatalog& design) {
    std::vector<CRoutePoint>& points = route.m_Points;
    if (points.empty()) return -1;
    double chainage = route.m_dStart;
    // Clears a point's side and gives it the chainage reached; used for the first point before the
    // walk and for the last after it.
    auto setEnd = [&chainage](CRoutePoint& point) {
        point.m_angA = CAngleValue();
        point.m_dDist = 0.0;
        point.m_dChainage = chainage;
    };
    setEnd(points.front());
    const CControlPoint* previous = design.Find(points.front().m_strName);
    // The first point has already been set, so even on this failure it carries the start chainage
    // and no side.
    if (previous == nullptr) return -1;
    for (size_t i = 1; i < points.size(); ++i) {
        const CControlPoint* current = design.Find(points[i].m_strName);
        if (current == nullptr) {
            // The point before the gap has no side, but its own chainage is known; leaving
            // the value of an earlier computation there would print a wrong chainage.
            points[i - 1].m_dChainage = chainage;
            break;
        }
        const double dX = current->m_dX - previous->m_dX;
        const double dY = current->m_dY - previous->m_dY;
        CRoutePoint& side = points[i - 1];
        SetSideDirection(side.m_angA, dX, dY);
        side.m_dChainage = chainage;
        side.m_dDist = SideLength(dX, dY);
        // Example: start 100 and sides 30 and 40 give chainages 100, 130 and 170.
        chainage += side.m_dDist;
        previous = current;
    }
    // After a break the last point gets the chainage reached at the gap, not one along the whole
    // route; a one-point route is set here a second time with the same values.
    setEnd(points.back());
    return 0;
}

void ComputeRoutes(CCollection<CRoute>& routes, const CPointCatalog& design) {
    for (CRoute& route : routes) ComputeRoute(route, design);
}
