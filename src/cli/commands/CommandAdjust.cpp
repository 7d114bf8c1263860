// tav-cli adjust: "Уравнивание" of planar tasks, the statements on stdout.
#include <charconv>
#include <ostream>

#include "cli/CliCommands.h"
#include "cli/CliProject.h"
#include "cli/CliPrompt.h"
#include "cli/CliTaskRange.h"
#include "model/SurveyObject.h"
#include "planar/PlanComputations.h"
#include "report/ReportText.h"

namespace {
std::optional<uint16_t> ParseStatements(const std::string& text) {
    unsigned value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value > 7) return std::nullopt;
    return static_cast<uint16_t>(value);
}
}  // namespace

int RunAdjustCommand(CCliContext& context) {
    const std::string& path = context.m_Args.m_Positionals[0];
    std::optional<uint16_t> statements;
    if (auto option = context.m_Args.Get("--statements")) {
        statements = ParseStatements(*option);
        if (!statements) {
            context.m_Err << "tav-cli: --statements takes a number from 0 to 7\n";
            return kExitUsage;
        }
    }
    auto object = LoadCliProject(context, path);
    if (!object) return kExitUsage;
    auto range = SelectTaskRange(context.m_Args.Get("--tasks"), object->m_PlanTasks, context.m_Err);
    if (!range) return kExitUsage;
    if (statements) object->m_PlanTasks.m_nStatements = *statements;
    // "Расчет" first, as a surveyor would click it before "Уравнивание".
    if (context.m_Args.Has("--approx"))
        ComputeApproximateCoordinates(*object, range->m_nFirst, range->m_nLast, context.m_Prompt);
    CAdjustOptions options = AdjustOptionsFromProfile(context.m_Profile);
    if (context.m_Args.Has("--iterate")) options.m_bIterate = true;

    CReportText report;
    const int result = AdjustPlanTasks(*object, range->m_nFirst, range->m_nLast, context.m_Prompt, report, options);
    context.m_Out << report.JoinedLines();
    if (result < 0) return kExitNothing;
    return SaveCliProject(context, *object, path);
}
