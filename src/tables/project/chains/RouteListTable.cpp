/*
 * Lists the routes of the object and computes each route against the design points. Report is the
 * only command offered: it passes the selected routes, as const pointers, with the design points
 * to the route statements.
 */
#include "tables/project/chains/RouteListTable.h"

#include "project/ProjectStatements.h"
#include "project/Routes.h"

namespace {
const CChainColumns kRouteColumns{"Трасса", 80, kRouteNameFormat, "Нач. ПК (м)", 90, "Кон. ПК (м)", true, true};
}  // namespace

CRouteListTable::CRouteListTable(CTableContext& context, uint32_t nodeKey)
    : TChainListTable(context, kNodeRoutes, nodeKey, kNodeRoute, context.m_Object.m_Routes, kRouteColumns) {}

void CRouteListTable::Compute(CRoute& route) { ComputeRoute(route, DesignPoints()); }

bool CRouteListTable::Offers(ETableCommand command) const { return command == ETableCommand::Report; }

int CRouteListTable::Run(ETableCommand command) {
    // Returns -1 for any other command or an empty selection, and 0 once the statements are
    // written.
    if (command != ETableCommand::Report) return -1;
    const std::vector<CRoute*> selected = SelectedRecords();
    if (selected.empty()) return -1;
    ReportRoutes(std::vector<const CRoute*>(selected.begin(), selected.end()), DesignPoints(),
                 GetContext().m_Report);
    return 0;
}
