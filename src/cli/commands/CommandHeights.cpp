// tav-cli heights-approx and heights-adjust: "Расчет" and "Уравнивание" of height networks.
#include <charconv>
#include <optional>
#include <ostream>

#include "cli/CliCommands.h"
#include "cli/CliProject.h"
#include "cli/CliPrompt.h"
#include "cli/CliTaskRange.h"
#include "heights/HeightComputations.h"
#include "model/SurveyObject.h"
#include "report/ReportText.h"

namespace {
// An unsigned parse rejects a leading minus; values above largest fail too, so "4" with largest 3
// gives nullopt, and the cast cannot truncate for the limits used here.
std::optional<uint16_t> ParseSmallNumber(const std::string& text, unsigned largest) {
    unsigned value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value > largest) return std::nullopt;
    return static_cast<uint16_t>(value);
}

// The height task settings a run may override: class, section measure, statements.
struct CHeightOptions {
    // Each field left empty keeps the value already stored in the project's height task list.
    std::optional<uint16_t> m_nClass;
    std::optional<uint16_t> m_nMeasure;
    std::optional<uint16_t> m_nStatements;
};

// Returns nullopt after printing the reason for the first bad option; later options are then not
// checked.
std::optional<CHeightOptions> ParseHeightOptions(CCliContext& context) {
    CHeightOptions options;
    if (auto text = context.m_Args.Get("--class")) {
        options.m_nClass = ParseSmallNumber(*text, 3);
        if (!options.m_nClass) {
            context.m_Err << "tav-cli: --class takes 0, 1, 2 or 3\n";
            return std::nullopt;
        }
    }
    if (auto text = context.m_Args.Get("--measure")) {
        // The words are stored as numbers: length as 0, setups as 1.
        if (*text == "length") options.m_nMeasure = 0;
        else if (*text == "setups") options.m_nMeasure = 1;
        else {
            context.m_Err << "tav-cli: --measure takes length or setups\n";
            return std::nullopt;
        }
    }
    if (auto text = context.m_Args.Get("--statements")) {
        options.m_nStatements = ParseSmallNumber(*text, 3);
        if (!options.m_nStatements) {
            context.m_Err << "tav-cli: --statements takes a number from 0 to 3\n";
            return std::nullopt;
        }
    }
    return options;
}
}  // namespace

int RunHeightsApproxCommand(CCliContext& context) {
    const std::string& path = context.m_Args.m_Positionals[0];
    auto object = LoadCliProject(context, path);
    if (!object) return kExitUsage;
    auto range = SelectTaskRange(context.m_Args.Get("--tasks"), object->m_HeightTasks, context.m_Err);
    if (!range) return kExitUsage;
    // A negative result skips the save, so the project file keeps its old heights.
    if (ComputeApproxHeights(*object, range->m_nFirst, range->m_nLast, context.m_Prompt) < 0) return kExitNothing;
    return SaveCliProject(context, *object, path);
}

int RunHeightsAdjustCommand(CCliContext& context) {
    const std::string& path = context.m_Args.m_Positionals[0];
    // Options are validated before the project is read, so a usage error costs no load.
    auto options = ParseHeightOptions(context);
    if (!options) return kExitUsage;
    auto object = LoadCliProject(context, path);
    if (!object) return kExitUsage;
    auto range = SelectTaskRange(context.m_Args.Get("--tasks"), object->m_HeightTasks, context.m_Err);
    if (!range) return kExitUsage;
    CHeightTaskList& tasks = object->m_HeightTasks;
    // The overrides are written into the project's own task list, so a successful run saves them
    // with the project.
    if (options->m_nClass) tasks.m_nClass = *options->m_nClass;
    if (options->m_nMeasure) tasks.m_nSectionMeasure = *options->m_nMeasure;
    if (options->m_nStatements) tasks.m_nStatements = *options->m_nStatements;

    CReportText report;
    const int32_t result = AdjustHeights(*object, range->m_nFirst, range->m_nLast, context.m_Prompt, report);
    // The report is printed even when the adjustment fails, before the exit code is chosen.
    context.m_Out << report.JoinedLines();
    if (result < 0) return kExitNothing;
    return SaveCliProject(context, *object, path);
}
