// "Расчет вставки": each task of the range is computed alone as an insertion between its two
// initial points; the tasks that succeed are written into the catalogue.

#include <string>

#include "core/text/Format.h"
#include "core/Prompt.h"
#include "model/SkippedMeasurements.h"
#include "model/SurveyObject.h"
#include "planar/PlanComputations.h"
#include "planar/network/PlanNetwork.h"
#include "planar/adjustment/PlanResults.h"

long ComputeInsertion(CSurveyObject& object, int32_t first, int32_t last, CPrompt& prompt) {
    if (first > last) return -1;  // no task: nothing to do, nothing to tell
    const bool several = last > first;
    // The closing message and the result count the points not computed over all tasks of the
    // range, so that a range in which some or all tasks failed is never reported as complete.
    long notComputed = 0;
    CSkippedMeasurements skipped;
    for (int64_t id = first; id <= last; ++id) {
        const int32_t taskId = static_cast<int32_t>(id);
        std::unique_ptr<CPlanNetwork> network = BuildPlanNetwork(object, taskId, taskId, nullptr, &skipped);
        if (!network) return -1;
        const long n = network->ComputeInsertion();
        // Each task is computed on its own, so each keeps its own status.
        if (CPlanTask* task = object.m_PlanTasks.FindById(taskId)) SetComputationStatus(*task, n == 0 ? 1 : 0);
        if (n != 0) {
            notComputed += n;
            if (several)
                prompt.Inform(Format(kInsertionTaskNotComputed, n, taskId), kInsertionTaskCaption,
                              EPromptIcon::Question);
            continue;
        }
        for (const CNetPoint* point : network->Points()) {
            if (point->IsInitial()) continue;
            if (CControlPoint* target = object.m_Points.Lookup(point->m_strName, false))
                CopyPlanCoordinates(*point, *target);
        }
    }
    const std::string text =
        (notComputed > 0 ? Format(kNotComputed, notComputed) : std::string(kAllComputed)) + skipped.Notice();
    prompt.Inform(text, kResultCaption, EPromptIcon::Information);
    return notComputed;
}
