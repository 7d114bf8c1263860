#pragma once
// Routes: polylines of design points (road or pipeline axes). Each point but the last gets the
// direction angle and the distance to the next point; every point gets its chainage, counted
// from the route's start chainage.

#include <cstdint>
#include <string>
#include <vector>

class CPointCatalog;
class CRoute;
class CSurveyObject;
template <class T>
class CCollection;

// The caption of a new route, filled with the number it receives.
inline constexpr const char* kRouteNameFormat = "Трасса %d";

// "Трасса": a new route of the selected design points (names in table order), named after its
// number; nullptr when the route list has no number left.
CRoute* CreateRoute(CSurveyObject& object, const std::vector<std::string>& designPoints);

// -1 when the route has no points or its first design point is missing, else 0. A missing
// design point further on ends the walk: later points keep their values, except the last,
// which gets the chainage reached, and the point before the gap, which gets its own chainage.
int32_t ComputeRoute(CRoute& route, const CPointCatalog& design);
void ComputeRoutes(CCollection<CRoute>& routes, const CPointCatalog& design);
