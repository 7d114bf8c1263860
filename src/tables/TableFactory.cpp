/*
 * Maps a tree node to the table model that shows it, then builds that model. TableIdOf first folds
 * three kinds onto the kind whose table they share. CreateNodeTable then switches on the folded
 * kind, mostly giving a collection node its list table and an element node the table of what it
 * holds.
 */
#include "tables/TableFactory.h"

#include "tables/project/DesignPointTable.h"
#include "tables/heights/HeightTaskListTable.h"
#include "tables/heights/HeightTraverseListTable.h"
#include "tables/heights/HeightTraversePointTable.h"
#include "tables/project/chains/ParcelListTable.h"
#include "tables/project/chains/ParcelPointTable.h"
#include "tables/survey/PerpBaseListTable.h"
#include "tables/survey/PerpPointTable.h"
#include "tables/project/stakeout/PerpStakeOutBaseListTable.h"
#include "tables/project/stakeout/PerpStakeOutPointTable.h"
#include "tables/planar/PlanStationListTable.h"
#include "tables/planar/PlanTaskListTable.h"
#include "tables/planar/PlanTraverseListTable.h"
#include "tables/catalogues/PointCatalogTable.h"
#include "tables/survey/PolarPointTable.h"
#include "tables/survey/PolarStationListTable.h"
#include "tables/project/chains/RouteListTable.h"
#include "tables/project/chains/RoutePointTable.h"
#include "tables/project/stakeout/StakeOutPointTable.h"
#include "tables/project/stakeout/StakeOutStationListTable.h"
#include "tables/planar/StationObservationTable.h"
#include "tables/planar/TraversePointTable.h"

// Only these three kinds are folded. Any other kind comes back unchanged, including kinds that no
// table handles, and the caller's default case deals with those.
uint8_t TableIdOf(uint8_t nodeKind) {
    switch (nodeKind) {
    case kNodeSurveys: return kNodePolarSurvey;
    case kNodeProjectData: return kNodeDesignPoints;
    // A planar task and its stations node both open the same station list.
    case kNodePlanTask: return kNodePlanStations;
    default: return nodeKind;
    }
}

std::unique_ptr<CNodeTable> CreateNodeTable(CTableContext& context, uint32_t selectedKey) {
    // The selected key is first turned into the key of the node actually shown, which may differ
    // from the selected one. The table is then bound to that shown node.
    const uint32_t nodeKey = ShownNodeKey(selectedKey);
    std::unique_ptr<CNodeTable> table;
    // The kind is read from the shown key and then folded, but the table itself still receives the
    // unfolded nodeKey.
    switch (TableIdOf(NodeKindOf(nodeKey))) {
    case kNodePointCatalog: table = std::make_unique<CPointCatalogTable>(context, nodeKey); break;
    case kNodePlanTasks: table = std::make_unique<CPlanTaskListTable>(context, nodeKey); break;
    case kNodePlanStations: table = std::make_unique<CPlanStationListTable>(context, nodeKey); break;
    case kNodePlanTraverses: table = std::make_unique<CPlanTraverseListTable>(context, nodeKey); break;
    case kNodePlanStation: table = std::make_unique<CStationObservationTable>(context, nodeKey); break;
    case kNodePlanTraverse: table = std::make_unique<CTraversePointTable>(context, nodeKey); break;
    case kNodeHeightTasks: table = std::make_unique<CHeightTaskListTable>(context, nodeKey); break;
    case kNodeHeightTask: table = std::make_unique<CHeightTraverseListTable>(context, nodeKey); break;
    case kNodeHeightLine: table = std::make_unique<CHeightTraversePointTable>(context, nodeKey); break;
    case kNodePolarSurvey: table = std::make_unique<CPolarStationListTable>(context, nodeKey); break;
    case kNodePolarStation: table = std::make_unique<CPolarPointTable>(context, nodeKey); break;
    case kNodePerpSurvey: table = std::make_unique<CPerpBaseListTable>(context, nodeKey); break;
    case kNodePerpLine: table = std::make_unique<CPerpPointTable>(context, nodeKey); break;
    case kNodeDesignPoints: table = std::make_unique<CDesignPointTable>(context, nodeKey); break;
    case kNodeRoutes: table = std::make_unique<CRouteListTable>(context, nodeKey); break;
    case kNodeRoute: table = std::make_unique<CRoutePointTable>(context, nodeKey); break;
    case kNodeAreas: table = std::make_unique<CParcelListTable>(context, nodeKey); break;
    case kNodeArea: table = std::make_unique<CParcelPointTable>(context, nodeKey); break;
    case kNodeStakeOut: table = std::make_unique<CStakeOutStationListTable>(context, nodeKey); break;
    case kNodeStakeOutStation: table = std::make_unique<CStakeOutPointTable>(context, nodeKey); break;
    case kNodePerpStakeOut: table = std::make_unique<CPerpStakeOutBaseListTable>(context, nodeKey); break;
    case kNodePerpStakeOutLine: table = std::make_unique<CPerpStakeOutPointTable>(context, nodeKey); break;
    // A kind that shows no table returns null at once, before Build is reached.
    default: return nullptr;
    }
    // Build is called here, after construction is complete, so it reaches the derived model's
    // column and fill overrides. The caller therefore receives a model already built and filled.
    table->Build();
    return table;
}
