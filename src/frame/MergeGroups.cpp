/*
 * Builds the merge chooser from the other project's record counts and turns the lines the user
 * keeps ticked back into a mask of EMergeGroup bits. The line text, the caption and count joined
 * by a tab, is the only link between a group and its tick, so both directions build it with
 * GroupLine.
 */
#include "frame/MergeGroups.h"

#include <algorithm>

#include "document/ProjectMerge.h"
#include "model/SurveyObject.h"
#include "outline/NodeKinds.h"
#include "outline/OutlineTexts.h"

std::vector<CMergeGroupChoice> MergeGroupsOf(const CSurveyObject& source) {
    // Listed in tree order, so the offered groups keep that order. The suffixes mark which
    // perpendicular group is the survey and which is the stake-out.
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
        // Empty parts are dropped: a project with only points and routes offers two lines.
        if (group.m_nCount > 0) offered.push_back(group);
    }
    return offered;
}

namespace {

std::string GroupLine(const CMergeGroupChoice& group) { return group.m_strCaption + "\t" + std::to_string(group.m_nCount); }

}  // namespace

CChecklistQuestion MergeGroupsQuestion(const std::vector<CMergeGroupChoice>& groups) {
    CChecklistQuestion question{"Выбор добавляемых групп", {"Группа", "Записей"}, {}, {}};
    for (const CMergeGroupChoice& group : groups) {
        question.m_Lines.push_back(GroupLine(group));
        question.m_Checked.push_back(true);
    }
    return question;
}

uint32_t ChosenMergeGroups(const std::vector<CMergeGroupChoice>& groups, const std::vector<std::string>& chosenLines) {
    // Starts from no groups. Each group whose rebuilt line is among the chosen lines adds its bit,
    // so an empty choice gives 0.
    uint32_t chosen = 0;
    for (const CMergeGroupChoice& group : groups)
        if (std::find(chosenLines.begin(), chosenLines.end(), GroupLine(group)) != chosenLines.end())
            chosen |= group.m_nGroup;
    return chosen;
}
