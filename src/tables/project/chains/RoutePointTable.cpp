/*
 * Shows the points of one route under the chainage caption, with inherited coordinates and no
 * coordinate limit, and recomputes the route against the object's design points.
 */
#include "tables/project/chains/RoutePointTable.h"

#include "project/Routes.h"

CRoutePointTable::CRoutePointTable(CTableContext& context, uint32_t nodeKey)
    : TChainPointTable(context, kNodeRoute, nodeKey, context.m_Object.m_Routes, "ПК (м)", true, std::nullopt) {}

void CRoutePointTable::Compute(CRoute& route) { ComputeRoute(route, GetContext().m_Object.m_DesignPoints); }
