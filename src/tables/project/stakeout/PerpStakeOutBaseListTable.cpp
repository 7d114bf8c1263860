/*
 * Lists the perpendicular stake-out tasks, each a base from one control point to another, and
 * recomputes a task from the control and design catalogues after a change. Report is the only
 * command offered: it hands the selected tasks, both catalogues, the report and the prompt to the
 * statements.
 */
#include "tables/project/stakeout/PerpStakeOutBaseListTable.h"

#include "outline/OutlineTexts.h"
#include "project/PerpStakeOut.h"
#include "project/ProjectStatements.h"

namespace {
// Both ends are required, because an empty end is refused as an unknown point. The base's
// direction and length columns are shown, so the draw column comes after them.
const CStakeOutListColumns kBaseColumns{"Нач. пункт", "Кон. пункт", false, true};
}  // namespace

CPerpStakeOutBaseListTable::CPerpStakeOutBaseListTable(CTableContext& context, uint32_t nodeKey)
    : TStakeOutListTable(context, kNodePerpStakeOut, nodeKey, kNodePerpStakeOutLine, context.m_Object.m_PerpStakeOut,
                         kBaseColumns) {}

// The tree node is named from the base's start and end names.
std::string CPerpStakeOutBaseListTable::NodeText(const CPerpStakeOutTask& task) const {
    return BaseLineNodeText(task.m_strName, task.m_strSecond);
}

void CPerpStakeOutBaseListTable::Compute(CPerpStakeOutTask& task) {
    const CSurveyObject& object = GetContext().m_Object;
    ComputePerpStakeOutTask(task, object.m_Points, object.m_DesignPoints);
}

bool CPerpStakeOutBaseListTable::Offers(ETableCommand command) const { return command == ETableCommand::Report; }

int CPerpStakeOutBaseListTable::Run(ETableCommand command) {
    // Returns -1 when the command is not Report or no task is selected.
    if (command != ETableCommand::Report) return -1;
    const std::vector<CPerpStakeOutTask*> selected = SelectedRecords();
    if (selected.empty()) return -1;
    const CSurveyObject& object = GetContext().m_Object;
    ReportPerpStakeOut(selected, object.m_Points, object.m_DesignPoints, GetContext().m_Report,
                       GetContext().m_Prompt);
    return 0;
}
