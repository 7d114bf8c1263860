#include "tables/TableFactory.h"

#include "tables/DesignPointTable.h"
#include "tables/ParcelListTable.h"
#include "tables/ParcelPointTable.h"
#include "tables/PerpStakeOutBaseListTable.h"
#include "tables/PerpStakeOutPointTable.h"
#include "tables/PointCatalogTable.h"
#include "tables/RouteListTable.h"
#include "tables/RoutePointTable.h"
#include "tables/StakeOutPointTable.h"
#include "tables/StakeOutStationListTable.h"

uint8_t TableIdOf(uint8_t nodeKind) {
    switch (nodeKind) {
    case kNodeSurveys: return kNodePolarSurvey;
    case kNodeProjectData: return kNodeDesignPoints;
    case kNodePlanTask: return kNodePlanStation;
    default: return nodeKind;
    }
}

std::unique_ptr<CNodeTable> CreateNodeTable(CTableContext& context, uint32_t nodeKey) {
    std::unique_ptr<CNodeTable> table;
    switch (TableIdOf(NodeKindOf(nodeKey))) {
    case kNodePointCatalog: table = std::make_unique<CPointCatalogTable>(context, nodeKey); break;
    case kNodeDesignPoints: table = std::make_unique<CDesignPointTable>(context, nodeKey); break;
    case kNodeRoutes: table = std::make_unique<CRouteListTable>(context, nodeKey); break;
    case kNodeRoute: table = std::make_unique<CRoutePointTable>(context, nodeKey); break;
    case kNodeAreas: table = std::make_unique<CParcelListTable>(context, nodeKey); break;
    case kNodeArea: table = std::make_unique<CParcelPointTable>(context, nodeKey); break;
    case kNodeStakeOut: table = std::make_unique<CStakeOutStationListTable>(context, nodeKey); break;
    case kNodeStakeOutStation: table = std::make_unique<CStakeOutPointTable>(context, nodeKey); break;
    case kNodePerpStakeOut: table = std::make_unique<CPerpStakeOutBaseListTable>(context, nodeKey); break;
    case kNodePerpStakeOutLine: table = std::make_unique<CPerpStakeOutPointTable>(context, nodeKey); break;
    default: return nullptr;
    }
    table->Build();
    return table;
}
