#include "tables/TableFactory.h"

#include "tables/PlanStationListTable.h"
#include "tables/PlanTaskListTable.h"
#include "tables/PlanTraverseListTable.h"
#include "tables/PointCatalogTable.h"
#include "tables/StationObservationTable.h"
#include "tables/TraversePointTable.h"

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
    case kNodePlanTasks: table = std::make_unique<CPlanTaskListTable>(context, nodeKey); break;
    case kNodePlanStations: table = std::make_unique<CPlanStationListTable>(context, nodeKey); break;
    case kNodePlanTraverses: table = std::make_unique<CPlanTraverseListTable>(context, nodeKey); break;
    case kNodePlanStation: table = std::make_unique<CStationObservationTable>(context, nodeKey); break;
    case kNodePlanTraverse: table = std::make_unique<CTraversePointTable>(context, nodeKey); break;
    default: return nullptr;
    }
    table->Build();
    return table;
}
