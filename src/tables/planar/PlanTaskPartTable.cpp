#include "tables/planar/PlanTaskPartTable.h"

#include "model/SurveyObject.h"
#include "survey/SurveyRecompute.h"
#include "tables/planar/PlanTableCommands.h"
#include "tables/PointNameRules.h"

CPlanTaskPartTable::CPlanTaskPartTable(CTableContext& context, uint8_t tableId, uint32_t nodeKey)
    : CNodeTable(context, tableId, nodeKey) {}

CPlanTask* CPlanTaskPartTable::GetTask() const { return GetContext().m_Object.m_PlanTasks.FindById(GetTaskId()); }

bool CPlanTaskPartTable::Offers(ETableCommand command) const { return IsPlanTableCommand(command); }

int CPlanTaskPartTable::Run(ETableCommand command) {
    if (!IsPlanTableCommand(command) || !GetTask()) return -1;
    return RunPlanTableCommand(GetContext(), command, GetTaskId(), GetTaskId());
}

bool CPlanTaskPartTable::ValidatePointName(const std::string& text, std::string& message) {
    message = PointNameRefusal(text, true);
    return message.empty();
}

void CPlanTaskPartTable::OfferPointName(const std::string& name) const {
    CPointCatalog& catalog = GetContext().m_Object.m_Points;
    if (name.empty() || catalog.Find(name)) return;
    catalog.Lookup(name, true);
    // The surveys may name the point too.
    RecomputeFieldSurveys(GetContext().m_Object);
}
