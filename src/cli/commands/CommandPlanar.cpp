// tav-cli approx and insertion: "Расчет" and "Расчет вставки" of planar tasks.
#include <ostream>

#include "cli/CliCommands.h"
#include "cli/CliProject.h"
#include "cli/CliPrompt.h"
#include "cli/CliTaskRange.h"
#include "model/SurveyObject.h"
#include "planar/PlanComputations.h"

namespace {
using CPlanarCommand = long (*)(CSurveyObject&, int32_t, int32_t, CPrompt&);

// Shared by approx and insertion: load, select the task range, compute, and save only when the
// computation does not return a negative result.
int RunPlanarCommand(CCliContext& context, CPlanarCommand compute) {
    const std::string& path = context.m_Args.m_Positionals[0];
    auto object = LoadCliProject(context, path);
    if (!object) return kExitUsage;
    auto range = SelectTaskRange(context.m_Args.Get("--tasks"), object->m_PlanTasks, context.m_Err);
    if (!range) return kExitUsage;
    // A negative result leaves the file untouched and exits as having done nothing.
    if (compute(*object, range->m_nFirst, range->m_nLast, context.m_Prompt) < 0) return kExitNothing;
    return SaveCliProject(context, *object, path);
}
}  // namespace

int RunApproxCommand(CCliContext& context) {
    return RunPlanarCommand(context, ComputeApproximateCoordinates);
}

int RunInsertionCommand(CCliContext& context) { return RunPlanarCommand(context, ComputeInsertion); }
