/*
 * Recognises the five planar commands and dispatches one of them to its computation over a range
 * of task identifiers. The range is put in order first, so each computation gets first no greater
 * than last. Adjust also receives options built from the profile, and SearchErrors receives the
 * progress indicator.
 */
#include "tables/planar/PlanTableCommands.h"

#include <algorithm>

#include "planar/PlanComputations.h"
#include "planar/blunders/BlunderSearch.h"

bool IsPlanTableCommand(ETableCommand command) {
    switch (command) {
    case ETableCommand::Calculate:
    case ETableCommand::CalculateInsertion:
    case ETableCommand::Adjust:
    case ETableCommand::SearchErrors:
    case ETableCommand::AdjustRecursively: return true;
    default: return false;
    }
}

int RunPlanTableCommand(CTableContext& context, ETableCommand command, int32_t first, int32_t last) {
    // A selection made from the bottom up names its last task first.
    if (first > last) std::swap(first, last);
    switch (command) {
    case ETableCommand::Calculate:
        return static_cast<int>(ComputeApproximateCoordinates(context.m_Object, first, last, context.m_Prompt));
    case ETableCommand::CalculateInsertion:
        return static_cast<int>(ComputeInsertion(context.m_Object, first, last, context.m_Prompt));
    case ETableCommand::Adjust:
        return AdjustPlanTasks(context.m_Object, first, last, context.m_Prompt, context.m_Report,
                               AdjustOptionsFromProfile(context.m_Profile));
    case ETableCommand::SearchErrors:
        return SearchPlanBlunders(context.m_Object, first, last, context.m_Prompt, context.m_Report, context.m_pProgress);
    // The default covers "Реккурентное уравнивание" and any command that is not planar.
    default: return -1;  // "Реккурентное уравнивание" has no computation: nothing changes
    }
}
