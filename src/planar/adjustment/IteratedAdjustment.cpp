/*
 * Repeats the network's linearised adjustment step, each time from the coordinates the previous
 * step left, until a step's largest correction falls below kConvergenceLimit. The starting
 * coordinates of every point are copied first, so a failed step or running out of steps puts them
 * back. The summary counts the steps and keeps the last correction either way.
 */
#include "planar/adjustment/IteratedAdjustment.h"

#include <cmath>
#include <utility>
#include <vector>

#include "core/text/Format.h"
#include "planar/network/PlanNetwork.h"

EAdjustResult AdjustIterated(CPlanNetwork& network, double& mu, CIterationSummary& summary,
                             CAdjustmentFailure* failure) {
    CAdjustmentFailure local;
    CAdjustmentFailure& why = failure ? *failure : local;
    summary = CIterationSummary{};

    const std::vector<CNetPoint*>& points = network.Points();
    std::vector<std::pair<double, double>> approximate;
    approximate.reserve(points.size());
    for (const CNetPoint* point : points) approximate.emplace_back(point->m_dX, point->m_dY);
    auto restore = [&]() {
        for (size_t k = 0; k < points.size(); ++k) {
            points[k]->m_dX = approximate[k].first;
            points[k]->m_dY = approximate[k].second;
        }
    };

    // With a limit of 0.0001 m and 10 steps, a correction of 0.00009 m at any step returns Done,
    // while 0.00012 m at the tenth step leaves the loop and fails.
    while (summary.m_nSteps < kMaxAdjustmentSteps) {
        double correction = 0.0;
        const EAdjustResult step = network.Adjust(mu, &why, &correction);
        if (step != EAdjustResult::Done) {
            restore();
            return step;
        }
        ++summary.m_nSteps;
        summary.m_dLastCorrection = correction;
        if (correction < kConvergenceLimit) return EAdjustResult::Done;
    }
    // Still moving after the last step allowed: the network has no solution to settle on
    // from these coordinates; nothing of it may be taken as adjusted.
    restore();
    // mu is reset and the failure rebuilt, because the last step's values belong to coordinates
    // that were just discarded.
    mu = kInitialUnitWeightError;
    why = CAdjustmentFailure{};
    // The correction is shown in millimetres: 0.00012 m becomes 0.1 with the %.1f format.
    why.m_strReason = Format(kNotConverging, kMaxAdjustmentSteps, summary.m_dLastCorrection * 1000.0);
    return EAdjustResult::NotDeterminable;
}
