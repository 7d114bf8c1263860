/*
 * Gives the tables of a planar task's parts their shared behaviour: finding the task through the
 * node key, running planar commands on that task alone, and checking, taking and offering point
 * names. GetTask looks the task up on every call, so it gives null as soon as the project no
 * longer holds the task.
 */
#include "tables/planar/PlanTaskPartTable.h"

#include "model/SurveyObject.h"
#include "survey/SurveyRecompute.h"
#include "tables/planar/PlanTableCommands.h"
#include "tables/PointNameRules.h"
#include "tables/references/TypedPointNames.h"

CPlanTaskPartTable::CPlanTaskPartTable(CTableContext& context, uint8_t tableId, uint32_t nodeKey)
    : CNodeTable(context, tableId, nodeKey) {}

CPlanTask* CPlanTaskPartTable::GetTask() const { return GetContext().m_Object.m_PlanTasks.FindById(GetTaskId()); }

bool CPlanTaskPartTable::Offers(ETableCommand command) const { return IsPlanTableCommand(command); }

int CPlanTaskPartTable::Run(ETableCommand command) {
    if (!IsPlanTableCommand(command) || !GetTask()) return -1;
    // Both ends of the range are this task's identifier, so the command covers one task.
    return RunPlanTableCommand(GetContext(), command, GetTaskId(), GetTaskId());
}

bool CPlanTaskPartTable::ValidatePointName(const std::string& text, std::string& message) {
    // An empty refusal message means the name is accepted.
    message = PointNameRefusal(text, true);
    return message.empty();
}

std::string CPlanTaskPartTable::TakePointName(int row, int column) {
    return TakeTypedPointName(*this, {row, column, -1}, EPointCatalog::Control);
}

void CPlanTaskPartTable::OfferPointName(const std::string& name) const {
    // An empty name, or one the catalogue already holds, adds nothing and recomputes nothing.
    if (name.empty() || GetContext().m_Object.m_Points.Find(name)) return;
    LookupTypedPoint(GetContext(), EPointCatalog::Control, name);
    // The surveys may name the point too.
    RecomputeFieldSurveys(GetContext().m_Object);
}
