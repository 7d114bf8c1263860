// tav-cli stakeout, route and export-survey: the commands that add design or control records.
#include <charconv>
#include <ostream>

#include "cli/CliCommands.h"
#include "cli/CliNames.h"
#include "cli/CliProject.h"
#include "cli/CliPrompt.h"
#include "model/SurveyObject.h"
#include "project/Routes.h"
#include "project/StakeOut.h"
#include "survey/SurveyExport.h"

namespace {
// Accepts the text only when from_chars consumes all of it, so "12a" or " 12" fail; an empty
// string also fails because from_chars finds no digits.
std::optional<int32_t> ParseNumber(const std::string& text) {
    int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The names of --points; empty (after printing why) when the option is missing or empty.
std::vector<std::string> RequiredPoints(CCliContext& context) {
    // A missing option is split as an empty string, so a missing --points and an empty --points
    // lead to the same message.
    std::vector<std::string> names = SplitNameList(context.m_Args.Get("--points").value_or(""));
    if (names.empty()) context.m_Err << "tav-cli: --points NAME[,NAME...] is required\n";
    return names;
}
// True when every name is a point of the design catalogue; otherwise says which is not.
bool AllDesignPoints(CCliContext& context, const CSurveyObject& object, const std::vector<std::string>& names) {
    // Stops at the first name not found, so only that one name is reported even when several are
    // missing.
    for (const std::string& name : names) {
        if (object.m_DesignPoints.Find(name)) continue;
        context.m_Err << "tav-cli: the project has no design point " << name << '\n';
        return false;
    }
    return true;
}
}  // namespace

int RunStakeOutCommand(CCliContext& context) {
    std::vector<std::string> names = RequiredPoints(context);
    if (names.empty()) return kExitUsage;
    // The options are checked before the project is loaded, so a bad --stations never reads the
    // file.
    int32_t stations = kStakeOutDefaultStations;
    if (auto option = context.m_Args.Get("--stations")) {
        auto parsed = ParseNumber(*option);
        if (!parsed || *parsed < kStakeOutMinStations || *parsed > kStakeOutMaxStations) {
            context.m_Err << "tav-cli: --stations takes a number from 1 to 100\n";
            return kExitUsage;
        }
        stations = *parsed;
    }
    const std::string& path = context.m_Args.m_Positionals[0];
    auto object = LoadCliProject(context, path);
    if (!object) return kExitUsage;
    // A result of zero or less leaves the project file untouched and exits as having done nothing.
    if (CreateStakeOut(*object, names, stations, context.m_Prompt) <= 0) return kExitNothing;
    return SaveCliProject(context, *object, path);
}

int RunRouteCommand(CCliContext& context) {
    std::vector<std::string> names = RequiredPoints(context);
    if (names.empty()) return kExitUsage;
    const std::string& path = context.m_Args.m_Positionals[0];
    auto object = LoadCliProject(context, path);
    if (!object) return kExitUsage;
    // A route point names a design point; one that is not there would be saved as a point of
    // no coordinates and reopen at (0, 0).
    if (!AllDesignPoints(context, *object, names)) return kExitUsage;
    // When no route is created the file is not rewritten.
    if (!CreateRoute(*object, names)) return kExitNothing;
    return SaveCliProject(context, *object, path);
}

int RunExportSurveyCommand(CCliContext& context) {
    // A missing --station becomes an empty string, which ParseNumber rejects, so a missing number
    // and a malformed one get the same message.
    auto number = ParseNumber(context.m_Args.Get("--station").value_or(""));
    if (!number) {
        context.m_Err << "tav-cli: --station N (a polar station number) is required\n";
        return kExitUsage;
    }
    const std::string& path = context.m_Args.m_Positionals[0];
    auto object = LoadCliProject(context, path);
    if (!object) return kExitUsage;
    const CPolarStation* station = object->m_PolarSurvey.FindById(*number);
    if (!station) {
        context.m_Err << "tav-cli: the project has no polar station " << *number << '\n';
        return kExitUsage;
    }
    int written = 0;
    const int count = static_cast<int>(station->m_Readings.size());
    if (auto option = context.m_Args.Get("--points")) {
        // Names are handled in the order given; each export goes into object->m_Points in memory
        // only until the save below.
        for (const std::string& name : SplitNameList(*option)) {
            int position = -1;
            // The loop condition stops at the first reading with that name, so a later reading
            // with the same name is never chosen.
            for (int i = 0; i < count && position < 0; ++i)
                if (station->m_Readings[static_cast<size_t>(i)].m_strName == name) position = i;
            if (position < 0) {
                context.m_Err << "tav-cli: station " << *number << " has no point " << name << '\n';
                // Points exported for earlier names stay only in memory: this return comes before
                // any save, so the file is left as it was.
                return kExitUsage;
            }
            // Each name is exported as a range of one reading, position to position.
            written += ExportSurveyPoints(*station, position, position, object->m_Points, context.m_Prompt);
        }
    } else if (count > 0) {
        // With no --points every reading is exported: for 5 readings the range is 0 to 4. A
        // station with no readings skips this, so written stays 0.
        written = ExportSurveyPoints(*station, 0, count - 1, object->m_Points, context.m_Prompt);
    }
    if (written == 0) return kExitNothing;
    return SaveCliProject(context, *object, path);
}
