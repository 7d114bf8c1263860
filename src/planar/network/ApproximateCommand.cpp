// "Расчет": approximate coordinates of the points of a range of planar tasks, computed in one
// network and written into the catalogue.

#include <string>

#include "core/text/Format.h"
#include "core/Prompt.h"
#include "model/SkippedMeasurements.h"
#include "model/SurveyObject.h"
#include "planar/PlanComputations.h"
#include "planar/network/PlanNetwork.h"
#include "planar/adjustment/PlanResults.h"
#include "survey/SurveyRecompute.h"

long ComputeApproximateCoordinates(CSurveyObject& object, int32_t first, int32_t last, CPrompt& prompt) {
    CSkippedMeasurements skipped;
    std::unique_ptr<CPlanNetwork> network = BuildPlanNetwork(object, first, last, nullptr, &skipped);
    if (!network) return -1;
    const long notComputed = network->ComputeApproximate();

    for (CPlanTask& task : object.m_PlanTasks)
        if (task.GetId() >= first && task.GetId() <= last)
            SetComputationStatus(task, notComputed <= 0 ? 1 : 0);

    // A point that was not reached is written back unchanged, and named to the user.
    std::string names;
    for (const CNetPoint* point : network->Points()) {
        CControlPoint* target = object.m_Points.Lookup(point->m_strName, false);
        if (!target) continue;
        if (!point->IsInitial()) CopyPlanCoordinates(*point, *target);
        if (!point->IsKnown()) names += point->m_strName + ";  ";
    }
    network.reset();
    RecomputeFieldSurveys(object);

    const std::string text =
        (notComputed > 0 ? Format(kNotComputed, notComputed) + names : kAllComputed) + skipped.Notice();
    prompt.Inform(text, kResultCaption, EPromptIcon::Information);
    return notComputed;
}
