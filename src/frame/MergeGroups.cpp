#include "frame/MergeGroups.h"

#include "document/ProjectMerge.h"
#include "model/SurveyObject.h"
#include "outline/NodeKinds.h"
#include "outline/OutlineTexts.h"

std::vector<CMergeGroupChoice> MergeGroupsOf(const CSurveyObject& source) {
    const std::vector<CMergeGroupChoice> all = {
        {kMergePoints, GroupNodeText(kNodePointCatalog), source.m_Points.GetCount()},
        {kMergePlanTasks, GroupNodeText(kNodePlanTasks), source.m_PlanTasks.GetCount()},
        {kMergeHeightTasks, GroupNodeText(kNodeHeightTasks), source.m_HeightTasks.GetCount()},
        {kMergePolarSurvey, GroupNodeText(kNodePolarSurvey), source.m_PolarSurvey.GetCount()},
        {kMergePerpSurvey, GroupNodeText(kNodePerpSurvey) + " (съемка)", source.m_PerpSurvey.GetCount()},
        {kMergeDesignPoints, GroupNodeText(kNodeDesignPoints), source.m_DesignPoints.GetCount()},
        {kMergeRoutes, GroupNodeText(kNodeRoutes), source.m_Routes.GetCount()},
        {kMergeStakeOut, GroupNodeText(kNodeStakeOut), source.m_StakeOut.GetCount()},
        {kMergePerpStakeOut, GroupNodeText(kNodePerpStakeOut) + " (вынос)", source.m_PerpStakeOut.GetCount()},
        {kMergeAreas, GroupNodeText(kNodeAreas), source.m_Areas.GetCount()},
    };
    std::vector<CMergeGroupChoice> offered;
    for (const CMergeGroupChoice& group : all) {
        if (group.m_nCount > 0) offered.push_back(group);
    }
    return offered;
}
