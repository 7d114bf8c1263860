// "Уравнивание": the least-squares adjustment of a range of planar tasks in one network, the
// adjusted coordinates written into the catalogue and the statements into the report.

#include <algorithm>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "core/text/Format.h"
#include "core/Prompt.h"
#include "model/SkippedMeasurements.h"
#include "model/SurveyObject.h"
#include "model/settings/Profile.h"
#include "planar/adjustment/IteratedAdjustment.h"
#include "planar/adjustment/MissingApproximations.h"
#include "planar/adjustment/NormalSystem.h"
#include "planar/adjustment/PlanAdjustment.h"
#include "planar/diagnostics/NetworkDiagnostics.h"
#include "planar/PlanComputations.h"
#include "planar/network/PlanNetwork.h"
#include "planar/adjustment/PlanResults.h"
#include "planar/statements/PlanStatements.h"
#include "report/ReportSink.h"
#include "survey/SurveyRecompute.h"

namespace {

// The tasks of the range that exist, by number.
std::vector<CPlanTask*> TasksInRange(CSurveyObject& object, int32_t first, int32_t last) {
    std::vector<CPlanTask*> tasks;
    for (CPlanTask& task : object.m_PlanTasks)
        if (task.GetId() >= first && task.GetId() <= last) tasks.push_back(&task);
    // Sorted by id, so the questions below come in task order. The pointers point into
    // object.m_PlanTasks.
    std::sort(tasks.begin(), tasks.end(), [](const CPlanTask* a, const CPlanTask* b) { return a->GetId() < b->GetId(); });
    return tasks;
}

}  // namespace

CAdjustOptions AdjustOptionsFromProfile(const CProfile& profile) {
    CAdjustOptions options;
    // Only the iteration switch comes from the profile, and any nonzero value turns it on.
    // m_OnDiagnostics keeps its default, which is empty.
    options.m_bIterate = profile.GetInt(profile::kIterateAdjustment) != 0;
    return options;
}

// Returns 0 once coordinates, statuses and the report are written. It returns -1 when the user
// declines, the network cannot be built or the adjustment fails, and in each of those cases
// nothing is changed.
int AdjustPlanTasks(CSurveyObject& object, int32_t first, int32_t last, CPrompt& prompt, CReportSink& report,
                    const CAdjustOptions& options) {
    const std::vector<CPlanTask*> tasks = TasksInRange(object, first, last);
    for (const CPlanTask* task : tasks) {
        // A task with the low status bit clear gets a yes/no question. Any answer other than Yes
        // ends the command before the network is built.
        if ((task->m_nStatus & 1) != 0) continue;
        if (prompt.Ask(Format(kApproximateMissing, task->GetId()), kAdjustWarningCaption, EPromptButtons::YesNo,
                       EPromptIcon::Question) != EPromptAnswer::Yes)
            return -1;
    }

    std::unique_ptr<CPlanNetwork> network;
    double mu = kInitialUnitWeightError;
    CAdjustmentFailure failure;
    // Starting at OutOfMemory means a bad_alloc thrown anywhere in the try block still leaves a
    // result that is not Done, so the failure path runs with the out-of-memory reason.
    EAdjustResult result = EAdjustResult::OutOfMemory;
    CIterationSummary iterations;
    CSkippedMeasurements skipped;
    try {
        network = BuildPlanNetwork(object, first, last, nullptr, &skipped);
        // A network that cannot be built ends the command silently, with no message.
        if (!network) return -1;
        result = options.m_bIterate ? AdjustIterated(*network, mu, iterations, &failure) : network->Adjust(mu, &failure);
    } catch (const std::bad_alloc&) {
        failure.m_strReason = kAdjustOutOfMemory;
    }
    if (result != EAdjustResult::Done) {
        // Nothing is written: the catalogue keeps its coordinates and the tasks their status.
        network.reset();
        if (result == EAdjustResult::NotDeterminable) ExplainMissingApproximations(object, first, last, failure);
        // What the network left out may be why it cannot be adjusted.
        prompt.Inform(failure.m_strReason + skipped.Notice(), kAdjustResultCaption, EPromptIcon::Warning);
        return -1;
    }

    // Every task in the range gets status 2, including tasks whose low bit was clear and were
    // confirmed above.
    for (CPlanTask* task : tasks) SetComputationStatus(*task, 2);
    for (const CNetPoint* point : network->Points()) {
        // Initial points keep their catalogue coordinates. A name the catalogue lookup does not
        // find is skipped without notice.
        if (point->IsInitial()) continue;
        if (CControlPoint* target = object.m_Points.Lookup(point->m_strName, false))
            CopyPlanCoordinates(*point, *target);
    }
    prompt.Inform(Format(kUnitWeightErrorText, mu) + skipped.Notice(), kAdjustResultCaption,
                  EPromptIcon::Information);

    const uint16_t statements = object.m_PlanTasks.m_nStatements;
    // The precision and the diagnostics share one factorisation of N at the adjusted
    // coordinates. What cannot be estimated (memory) leaves its statement out.
    const bool wantPrecision = (statements & kPrecisionStatement) != 0;
    // Diagnostics are also computed when a callback is set, even if the diagnostic statement is
    // not requested.
    const bool wantDiagnostics = (statements & kDiagnosticStatement) != 0 || static_cast<bool>(options.m_OnDiagnostics);
    std::optional<CPrecisionEstimate> precision;
    std::optional<CNetworkDiagnostics> diagnostics;
    // When the cofactor system cannot be formed or memory runs out, the lambda is not called and
    // the reason is dropped (nullptr). Both optionals then stay empty and their statements are
    // left out below.
    if (wantPrecision || wantDiagnostics)
        WithCofactorSystem(*network, nullptr, [&](const CCofactorSystem& cofactors) {
            if (wantPrecision) precision = EstimatePrecision(*network, cofactors);
            if (wantDiagnostics) diagnostics = ComputeDiagnostics(*network, cofactors, DiagnosticLevels(object.m_Settings));
        });
    // The report is replaced only when at least one statement is requested. Otherwise the previous
    // report content stays as it was.
    if (statements != 0) {
        report.Clear();
        WriteRunHead(report, object, first, last);
        if (!skipped.IsEmpty()) report.AddText(skipped.Notice());
        if (options.m_bIterate) WriteIterationNote(report, iterations.m_nSteps, iterations.m_dLastCorrection);
        if (statements & kCoordinateStatement) {
            WriteCoordinateStatement(*network, report, object.m_Settings);
            report.AddText("");
        }
        if (statements & kPrecisionStatement) {
            // The blank separator is added even when the estimate is missing, so the section order
            // of the report stays the same.
            if (precision) WritePrecisionStatement(*precision, report);
            report.AddText("");
        }
        if (statements & kMeasurementStatement) {
            WriteMeasurementStatement(*network, report, object.m_Settings);
            report.AddText("");
        }
        if (statements & kDiagnosticStatement) {
            if (diagnostics) WriteDiagnosticStatement(*diagnostics, report, object.m_Settings);
            report.AddText("");
        }
        report.Refresh();
        report.Show();
    }
    // The callback receives the diagnostics only when they were actually computed.
    if (options.m_OnDiagnostics && diagnostics) options.m_OnDiagnostics(*diagnostics);

    // The network is released before the field surveys are recomputed from the updated catalogue.
    network.reset();
    RecomputeFieldSurveys(object);
    return 0;
}
