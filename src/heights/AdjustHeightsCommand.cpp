// "Уравнивание" of a height network: the least-squares heights of a range of height tasks,
// written into the catalogue, with the unit weight error and the statements.

#include <optional>
#include <string>

#include "core/text/Format.h"
#include "core/Prompt.h"
#include "heights/HeightComputations.h"
#include "heights/HeightNet.h"
#include "heights/HeightSolve.h"
#include "heights/HeightStatements.h"
#include "model/SkippedMeasurements.h"
#include "model/SurveyObject.h"
#include "report/ReportSink.h"
#include "survey/SurveyRecompute.h"

namespace {

// The unit weight error by its number form, or in words when it has no value.
std::string UnitWeightErrorText(const char* numberForm, const char* wordForm, std::optional<double> mu) {
    return mu ? Format(numberForm, *mu) : std::string(wordForm);
}

}  // namespace

int32_t AdjustHeights(CSurveyObject& object, int32_t first, int32_t last, CPrompt& prompt,
                      CReportSink& report) {
    const std::vector<CHeightTask*> tasks = HeightTasksInRange(object.m_HeightTasks, first, last);
    for (const CHeightTask* task : tasks) {
        if ((task->m_nTaskFlag & kHeightTaskApproximate) != 0) continue;
        const EPromptAnswer answer = prompt.Ask(Format(kApproxHeightsMissing, task->GetId()), kHeightWarningCaption,
                                                EPromptButtons::YesNo, EPromptIcon::Warning);
        if (answer != EPromptAnswer::Yes) return -1;
    }
    CSkippedMeasurements skipped;
    std::unique_ptr<CHeightNet> network = BuildHeightNet(object, first, last, &skipped);
    if (!network) return -1;

    // The network is solved before anything is shown: one that cannot be adjusted leaves the
    // report, the catalogue and the task states as they were.
    CHeightSolveFailure failure;
    const EHeightSolveResult result = SolveHeightNet(*network, failure);
    if (result == EHeightSolveResult::NotDeterminable) {
        // The lines left out may be why the network cannot be adjusted.
        prompt.Inform(failure.m_strReason + skipped.Notice(), kHeightAdjustCaption, EPromptIcon::Warning);
        return -1;
    }

    const CHeightTaskList& list = object.m_HeightTasks;
    const uint16_t statements = list.m_nStatements;
    const uint16_t cls = list.m_nClass;
    // After running out of memory the message shows the initial value, as it always has.
    const std::optional<double> mu =
        result == EHeightSolveResult::Done ? network->UnitWeightError() : std::optional(network->m_dMu);
    report.Clear();
    if (statements != 0) {
        WriteHeightRunHead(report, object, cls, tasks);
        if (!skipped.IsEmpty()) report.AddText(skipped.Notice());
    }
    if (result == EHeightSolveResult::Done) {
        if (statements != 0)
            report.AddText(UnitWeightErrorText(kHeightUnitWeightErrorLine, kHeightNoUnitWeightErrorLine, mu));
        for (CHeightTask* task : tasks) task->m_nTaskFlag = kHeightTaskAdjusted;
        for (const CHeightNode* node : network->Nodes()) {
            if (node->IsInitial()) continue;
            if (CControlPoint* point = object.m_Points.Lookup(node->m_strName)) point->m_dH = node->m_dH;
        }
        if (statements & kMisclosureStatement)
            WriteMisclosureTable(report, MisclosureRows(*network, cls), network->GetSectionMeasure(), cls);
        const bool lineStatement = (statements & kLineStatement) != 0;
        if (lineStatement) WriteLineStatementHead(report, network->GetSectionMeasure());
        for (const CHeightTask* task : tasks) {
            int position = 0;
            for (const CHeightLine& line : task->m_Lines) {
                ++position;
                CLineDistribution distribution;
                if (DistributeLine(line, object.m_Points, EDistributionMode::Adjusted, &distribution) && lineStatement)
                    WriteLineBlock(report, distribution, position, line.m_dWeight, mu, cls);
            }
        }
    }
    prompt.Inform(UnitWeightErrorText(kHeightUnitWeightError, kHeightNoUnitWeightError, mu) + skipped.Notice(),
                  kHeightAdjustCaption, EPromptIcon::Information);
    if (statements != 0) {
        report.Refresh();
        report.Show();
    }
    network.reset();
    RecomputePolarSurvey(object);
    return 0;
}
