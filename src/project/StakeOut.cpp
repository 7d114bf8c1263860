/*
 * Creates and computes polar stake-out tasks. CreateStakeOut finds, for each selected design
 * point, its n nearest control points that are not orienting points and adds the design point to
 * each such station's task without orientation, creating that task when needed. ComputeStakeOut
 * gives the direction and distance from the station and, with an orientation point, the reading:
 * that direction minus the direction to the orientation point. ComputeStakeOutTask finds station
 * and orientation once per task.
 */
#include "project/StakeOut.h"

#include <cmath>
#include <memory>

#include "core/text/Format.h"
#include "core/text/NameText.h"
#include "core/Prompt.h"
#include "model/SurveyObject.h"
#include "project/SideGeometry.h"

using project_detail::SetSideDirection;
using project_detail::SideLength;

// Holds at most n candidates with the index of the farthest; a point replaces it only when
// strictly nearer, then the farthest is found again. Names come back in slot order, not sorted by
// distance, and ties keep the earlier catalogue point.
std::vector<std::string> FindNearest(const CPointCatalog& catalog, int32_t n, double x, double y) {
    struct CSlot {
        double m_dQ;
        std::string m_strName;
    };
    std::vector<CSlot> held;
    if (n <= 0) return {};
    size_t largest = 0;
    auto findLargest = [&held, &largest] {
        largest = 0;
        for (size_t i = 1; i < held.size(); ++i)
            if (held[i].m_dQ > held[largest].m_dQ) largest = i;
    };
    for (const CControlPoint* point : catalog.GetPoints()) {
        if (point->m_nFlags & point_flags::kOrienting) continue;
        const double dX = point->m_dX - x;
        const double dY = point->m_dY - y;
        // Squared distances are cut to whole units, so 2.3 and 2.9 tie at 2 and the earlier point
        // stays.
        double q = std::trunc(dX * dX + dY * dY);
        if (std::isnan(q)) q = HUGE_VAL;  // damaged coordinates: farthest, never blocking a slot
        if (held.size() < static_cast<size_t>(n)) {
            held.push_back({q, point->m_strName});
            // While slots fill, the farthest is tracked as each one is added; the first slot
            // always starts it.
            if (held.size() == 1 || q > held[largest].m_dQ) largest = held.size() - 1;
        } else if (q < held[largest].m_dQ) {
            held[largest] = {q, point->m_strName};
            findLargest();
        }
    }
    std::vector<std::string> names;
    names.reserve(held.size());
    for (CSlot& slot : held) names.push_back(std::move(slot.m_strName));
    return names;
}

namespace {

// The task of this station without an orientation point; a new one when there is none.
CStakeOutTask* TaskWithoutOrientation(CCollection<CStakeOutTask>& tasks, const std::string& station) {
    // A task counts as unoriented when its second name is empty, compared without case like the
    // station.
    for (CStakeOutTask& task : tasks)
        if (EqualsNoCase(task.m_strName, station) && EqualsNoCase(task.m_strSecond, "")) return &task;
    auto task = std::make_unique<CStakeOutTask>();
    task->m_strName = station;
    return tasks.Add(std::move(task));
}

}  // namespace

int32_t CreateStakeOut(CSurveyObject& object, const std::vector<std::string>& designPoints, int32_t n,
                       CPrompt& prompt) {
    if (n < kStakeOutMinStations || n > kStakeOutMaxStations) return -1;
    const size_t controlCount = object.m_Points.GetCount();
    // Only a warning: FindNearest then returns every eligible control point, fewer than n.
    if (static_cast<size_t>(n) > controlCount)
        prompt.Inform(Format(kStakeOutTooFewStations, static_cast<int64_t>(controlCount)), kProgramCaption, EPromptIcon::Warning);
    int32_t added = 0;
    for (const std::string& name : designPoints) {
        const CControlPoint* design = object.m_DesignPoints.Find(name);
        if (design == nullptr) continue;
        for (const std::string& station : FindNearest(object.m_Points, n, design->m_dX, design->m_dY)) {
            CStakeOutTask* task = TaskWithoutOrientation(object.m_StakeOut, station);
            if (task == nullptr) continue;  // the task list has no number left
            CStakeOutPoint point;
            point.m_strName = design->m_strName;
            task->m_Points.push_back(std::move(point));
            ++added;
        }
    }
    // The message is shown even when nothing was added; the result counts one point per station it
    // went to.
    prompt.Inform(kStakeOutDone, kProgramCaption, EPromptIcon::Information);
    return added;
}

void ComputeStakeOut(CStakeOutPoint& point, const CControlPoint& station, const CControlPoint* orientation,
                     const CControlPoint& design) {
    const double dX = design.m_dX - station.m_dX;
    const double dY = design.m_dY - station.m_dY;
    point.m_dDist = SideLength(dX, dY);
    SetSideDirection(point.m_angA, dX, dY);
    if (orientation == nullptr) {
        // Without an orientation point the reading is undefined, while direction and distance are
        // still set.
        point.m_angReading.SetUndefined();
        return;
    }
    CAngleValue toOrientation;
    // An orientation point at the station, or damaged coordinates, gives 0, so the reading equals
    // the direction angle.
    const double alpha = SetSideDirection(toOrientation, orientation->m_dX - station.m_dX,
                                          orientation->m_dY - station.m_dY)
                             ? toOrientation.ToRadians()
                             : 0.0;
    point.m_angReading.SetRadians(point.m_angA.ToRadians() - alpha);
}

const CControlPoint* StakeOutOrientation(const CStakeOutTask& task, const CPointCatalog& control) {
    // An empty second name and a name missing from the catalogue both give no orientation.
    return task.m_strSecond.empty() ? nullptr : control.Find(task.m_strSecond);
}

void ComputeStakeOutTask(CStakeOutTask& task, const CPointCatalog& control, const CPointCatalog& design) {
    const CControlPoint* station = control.Find(task.m_strName);
    if (station == nullptr) return;
    const CControlPoint* orientation = StakeOutOrientation(task, control);
    for (CStakeOutPoint& point : task.m_Points)
        if (const CControlPoint* target = design.Find(point.m_strName))
            ComputeStakeOut(point, *station, orientation, *target);
}
