// "Расчет" of a height network: approximate heights of the points of a range of height tasks,
// found from the initial points through the lines and written into the catalogue.

#include <cmath>
#include <string>

#include "core/text/Format.h"
#include "core/Prompt.h"
#include "heights/HeightComputations.h"
#include "heights/HeightNet.h"
#include "heights/HeightSolve.h"
#include "model/SkippedMeasurements.h"
#include "model/SurveyObject.h"
#include "survey/SurveyRecompute.h"

int32_t ComputeApproxHeights(CSurveyObject& object, int32_t first, int32_t last, CPrompt& prompt) {
    CSkippedMeasurements skipped;
    std::unique_ptr<CHeightNet> network = BuildHeightNet(object, first, last, &skipped);
    if (!network) return -1;
    const int notComputed = ApproximateNodeHeights(*network);

    const std::vector<CHeightTask*> tasks = HeightTasksInRange(object.m_HeightTasks, first, last);
    for (CHeightTask* task : tasks)
        task->m_nTaskFlag = notComputed == 0 ? kHeightTaskApproximate : kHeightTaskNothing;

    // A node that was not reached is written back unchanged, and named to the user.
    std::string names;
    for (const CHeightNode* node : network->Nodes()) {
        CControlPoint* point = object.m_Points.Lookup(node->m_strName);
        if (!point) continue;
        if (!node->IsInitial() && std::isfinite(node->m_dH)) point->m_dH = node->m_dH;
        if (!node->IsKnown()) names += node->m_strName + kHeightNameSeparator;
    }
    if (notComputed == 0)
        for (const CHeightTask* task : tasks)
            for (const CHeightLine& line : task->m_Lines)
                DistributeLine(line, object.m_Points, EDistributionMode::Approximate);

    network.reset();
    RecomputePolarSurvey(object);

    const std::string text =
        (notComputed == 0 ? std::string(kAllHeightsComputed) : Format(kHeightsNotComputed, notComputed) + names) +
        skipped.Notice();
    prompt.Inform(text, kHeightResultCaption, EPromptIcon::Information);
    return notComputed;
}
