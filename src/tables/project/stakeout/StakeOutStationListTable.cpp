/*
 * Lists the stake-out stations with their orientation points and recomputes a task from the
 * control and design catalogues after each change. Report hands the selected tasks, both
 * catalogues, the report and the prompt to the stake-out statements.
 */
#include "tables/project/stakeout/StakeOutStationListTable.h"

#include "outline/OutlineTexts.h"
#include "project/ProjectStatements.h"
#include "project/StakeOut.h"

namespace {
// An empty orientation is accepted, and no base columns are added, so the draw column takes the id
// kColDirection.
const CStakeOutListColumns kStationColumns{"Станция", "Ориентир", true, false};
}  // namespace

CStakeOutStationListTable::CStakeOutStationListTable(CTableContext& context, uint32_t nodeKey)
    : TStakeOutListTable(context, kNodeStakeOut, nodeKey, kNodeStakeOutStation, context.m_Object.m_StakeOut,
                         kStationColumns) {}

// The tree node is named from the station alone; the orientation point does not appear in it.
std::string CStakeOutStationListTable::NodeText(const CStakeOutTask& task) const {
    return StationNodeText(task.m_strName);
}

void CStakeOutStationListTable::Compute(CStakeOutTask& task) {
    const CSurveyObject& object = GetContext().m_Object;
    ComputeStakeOutTask(task, object.m_Points, object.m_DesignPoints);
}

bool CStakeOutStationListTable::Offers(ETableCommand command) const { return command == ETableCommand::Report; }

int CStakeOutStationListTable::Run(ETableCommand command) {
    // Returns -1 for any other command or when no station is selected, and 0 after the report.
    if (command != ETableCommand::Report) return -1;
    const std::vector<CStakeOutTask*> selected = SelectedRecords();
    if (selected.empty()) return -1;
    const CSurveyObject& object = GetContext().m_Object;
    ReportStakeOut(selected, object.m_Points, object.m_DesignPoints, GetContext().m_Report, GetContext().m_Prompt);
    return 0;
}
