// tav-cli adjust: "Уравнивание" of planar tasks, the statements on stdout, and on request the
// diagnostics of the adjusted network as JSON.
#include <charconv>
#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <system_error>

#include "cli/CliCommands.h"
#include "cli/CliProject.h"
#include "cli/CliPrompt.h"
#include "cli/CliTaskRange.h"
#include "io/SafeFile.h"
#include "model/settings/ObjectSettings.h"
#include "model/SurveyObject.h"
#include "planar/diagnostics/DiagnosticsJson.h"
#include "planar/PlanComputations.h"
#include "report/ReportText.h"

namespace {

constexpr unsigned kAllStatements = 15;

std::optional<uint16_t> ParseStatements(const std::string& text) {
    unsigned value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value > kAllStatements) return std::nullopt;
    return static_cast<uint16_t>(value);
}

std::optional<double> ParseLevel(const std::string& text) {
    double value = 0.0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !IsPercentLevel(value)) return std::nullopt;
    return value;
}

// The options that replace the project's test levels for this run.
struct CLevelOption {
    const char* m_pszName;
    double CObjectSettings::*m_pLevel;
};
constexpr CLevelOption kLevelOptions[] = {
    {"--alpha", &CObjectSettings::m_dSignificance},
    {"--power", &CObjectSettings::m_dTestPower},
    {"--confidence", &CObjectSettings::m_dEllipseConfidence},
};

// True when both names lead to one file, or would once the one not yet written exists.
bool SameTarget(const std::string& a, const std::string& b) {
    if (IsSameFile(a, b)) return true;
    std::error_code error;
    const std::filesystem::path left = std::filesystem::weakly_canonical(a, error);
    if (error) return false;
    const std::filesystem::path right = std::filesystem::weakly_canonical(b, error);
    return !error && left == right;
}

// Why the JSON cannot be written to path: it names a file the run reads or writes otherwise.
std::string JsonTargetRefusal(const CCliArguments& args, const std::string& path) {
    if (SameTarget(path, args.m_Positionals[0])) return "it is the project file";
    if (auto output = args.Get("--output"); output && SameTarget(path, *output)) return "it is the output project (-o)";
    if (auto settings = args.Get("--settings"); settings && SameTarget(path, *settings)) return "it is the settings store";
    return {};
}

}  // namespace

int RunAdjustCommand(CCliContext& context) {
    const CCliArguments& args = context.m_Args;
    const std::string& path = args.m_Positionals[0];
    std::optional<uint16_t> statements;
    if (auto option = args.Get("--statements")) {
        statements = ParseStatements(*option);
        if (!statements) {
            context.m_Err << "tav-cli: --statements takes a number from 0 to " << kAllStatements << "\n";
            return kExitUsage;
        }
    }
    std::optional<double> levels[std::size(kLevelOptions)];
    for (size_t k = 0; k < std::size(kLevelOptions); ++k) {
        auto option = args.Get(kLevelOptions[k].m_pszName);
        if (!option) continue;
        levels[k] = ParseLevel(*option);
        if (!levels[k]) {
            context.m_Err << "tav-cli: " << kLevelOptions[k].m_pszName
                          << " takes a percentage greater than 0 and less than 100\n";
            return kExitUsage;
        }
    }
    const std::optional<std::string> jsonPath = args.Get("--json");
    if (jsonPath) {
        const std::string refusal = JsonTargetRefusal(args, *jsonPath);
        if (!refusal.empty()) {
            context.m_Err << "tav-cli: --json " << *jsonPath << ": " << refusal << "\n";
            return kExitUsage;
        }
    }
    auto object = LoadCliProject(context, path);
    if (!object) return kExitUsage;
    auto range = SelectTaskRange(args.Get("--tasks"), object->m_PlanTasks, context.m_Err);
    if (!range) return kExitUsage;
    if (statements) object->m_PlanTasks.m_nStatements = *statements;
    // "Расчет" first, as a surveyor would click it before "Уравнивание".
    if (args.Has("--approx")) ComputeApproximateCoordinates(*object, range->m_nFirst, range->m_nLast, context.m_Prompt);
    CAdjustOptions options = AdjustOptionsFromProfile(context.m_Profile);
    if (args.Has("--iterate")) options.m_bIterate = true;

    // The levels of the options hold for this run only: the project keeps its own.
    const CObjectSettings kept = object->m_Settings;
    for (size_t k = 0; k < std::size(kLevelOptions); ++k)
        if (levels[k]) object->m_Settings.*kLevelOptions[k].m_pLevel = *levels[k];

    CReportText report;
    std::optional<std::string> json;
    if (jsonPath) options.m_OnDiagnostics = [&](const CNetworkDiagnostics& diagnostics) { json = DiagnosticsJson(diagnostics); };
    const int result = AdjustPlanTasks(*object, range->m_nFirst, range->m_nLast, context.m_Prompt, report, options);
    object->m_Settings = kept;
    context.m_Out << report.JoinedLines();
    if (result < 0) return kExitNothing;
    if (jsonPath) {
        // Written before the project, so that a failure here leaves the project as it was.
        std::string error = "the diagnostics of the network could not be computed";
        if (!json || !WriteFileAtomically(*jsonPath, *json, &error)) {
            context.m_Err << "tav-cli: cannot write " << *jsonPath << ": " << error << "\n";
            return kExitWriteFailed;
        }
    }
    return SaveCliProject(context, *object, path);
}
