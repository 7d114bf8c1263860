// tav-cli report: the statements of field-survey and design records, after recomputing them.
#include <ostream>

#include "cli/CliCommands.h"
#include "cli/CliNames.h"
#include "cli/CliProject.h"
#include "cli/CliPrompt.h"
#include "model/SurveyObject.h"
#include "project/ProjectStatements.h"
#include "project/Routes.h"
#include "report/ReportText.h"
#include "survey/PerpStatement.h"
#include "survey/SurveyRecompute.h"
#include "survey/TacheometricStatement.h"

namespace {
// Writes the statements of the selected records of one kind; false for an unknown kind.
bool WriteReport(const std::string& kind, CSurveyObject& object, const CTaskRange& range,
                 CReportSink& report, CPrompt& prompt) {
    if (kind == "polar" || kind == "perp") {
        // The recomputation changes the records in memory only; RunReportCommand never saves the
        // project.
        RecomputeFieldSurveys(object);
        // Clear, Refresh and Show frame the statements written between them; the other kinds pass
        // the sink to their own report functions.
        report.Clear();
        if (kind == "polar")
            for (CPolarStation* station : RecordsInRange<decltype(object.m_PolarSurvey), CPolarStation>(
                     object.m_PolarSurvey, range))
                WriteStatement(*station, object.m_Settings, report);
        else
            for (CPerpTask* task :
                 RecordsInRange<decltype(object.m_PerpSurvey), CPerpTask>(object.m_PerpSurvey, range))
                WriteStatement(*task, report);
        report.Refresh();
        report.Show();
    } else if (kind == "stakeout") {
        // The stakeout and route reports also take the prompt and both catalogues, field points
        // and design points.
        ReportStakeOut(RecordsInRange<decltype(object.m_StakeOut), CStakeOutTask>(object.m_StakeOut, range),
                       object.m_Points, object.m_DesignPoints, report, prompt);
    } else if (kind == "perp-stakeout") {
        ReportPerpStakeOut(
            RecordsInRange<decltype(object.m_PerpStakeOut), CPerpStakeOutTask>(object.m_PerpStakeOut, range),
            object.m_Points, object.m_DesignPoints, report, prompt);
    } else if (kind == "route") {
        // The routes are computed from the design points before they are reported.
        ComputeRoutes(object.m_Routes, object.m_DesignPoints);
        auto routes = RecordsInRange<decltype(object.m_Routes), CRoute>(object.m_Routes, range);
        // The range's records are copied into a vector of const pointers, the form ReportRoutes
        // takes.
        ReportRoutes(std::vector<const CRoute*>(routes.begin(), routes.end()), object.m_DesignPoints, report);
    } else if (kind == "parcel") {
        ReportParcels(RecordsInRange<decltype(object.m_Areas), CParcel>(object.m_Areas, range),
                      object.m_DesignPoints, object.m_Settings, report);
    } else {
        return false;
    }
    return true;
}
}  // namespace

int RunReportCommand(CCliContext& context) {
    const std::string& kind = context.m_Args.m_Positionals[0];
    // With no --records the range runs from 1 to the largest int32_t, so it takes every record.
    CTaskRange range{1, std::numeric_limits<int32_t>::max()};
    if (auto option = context.m_Args.Get("--records")) {
        auto parsed = ParseTaskRange(*option);
        if (!parsed) {
            context.m_Err << "tav-cli: --records takes A or A-B with record numbers A <= B\n";
            return kExitUsage;
        }
        range = *parsed;
    }
    // The kind is checked only after the project is loaded, so an unknown kind still reads the
    // file before its usage error.
    auto object = LoadCliProject(context, context.m_Args.m_Positionals[1]);
    if (!object) return kExitUsage;
    CReportText report;
    if (!WriteReport(kind, *object, range, report, context.m_Prompt)) {
        context.m_Err << "tav-cli: report takes polar, perp, stakeout, perp-stakeout, route or parcel\n";
        return kExitUsage;
    }
    // Printed only when the kind was known; nothing is saved in either case.
    context.m_Out << report.JoinedLines();
    return kExitDone;
}
