#include "planar/adjustment/MissingApproximations.h"

#include <cmath>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "core/angles/PlaneGeometry.h"
#include "core/text/Format.h"
#include "planar/PlanComputations.h"
#include "planar/adjustment/PlanAdjustment.h"
#include "planar/network/PlanNetwork.h"

namespace {

// A point the computation puts within this of where it is already has its approximations.
constexpr double kSamePlace = 0.001;  // metres

bool OnlyApproximationsMissing(CSurveyObject& object, int32_t first, int32_t last,
                               const std::vector<std::string>& names) {
    std::unique_ptr<CPlanNetwork> network = BuildPlanNetwork(object, first, last, nullptr);
    if (!network) return false;
    // A point known before the computation has coordinates of its own: if it is not
    // determined, its measurements are at fault.
    std::vector<CNetPoint*> named;
    std::vector<CPlanePoint> before;
    for (const std::string& name : names) {
        CNetPoint* point = network->FindPoint(name, false);
        if (!point || point->IsKnown()) return false;
        named.push_back(point);
        before.push_back(CPlanePoint{point->m_dX, point->m_dY});
    }
    network->ComputeApproximate();
    bool moved = false;
    for (size_t k = 0; k < named.size(); ++k) {
        if (!named[k]->IsKnown()) return false;
        const double shift = std::hypot(named[k]->m_dX - before[k].m_dX, named[k]->m_dY - before[k].m_dY);
        if (!(shift <= kSamePlace)) moved = true;
    }
    return moved;
}

}  // namespace

void ExplainMissingApproximations(CSurveyObject& object, int32_t first, int32_t last, CAdjustmentFailure& failure) {
    if (failure.m_Undetermined.empty()) return;
    try {
        if (OnlyApproximationsMissing(object, first, last, failure.m_Undetermined))
            failure.m_strReason = Format(kNoApproximateCoordinates, JoinPointNames(failure.m_Undetermined));
    } catch (const std::bad_alloc&) {
        // Without memory for the trial computation the first explanation stands.
    }
}
