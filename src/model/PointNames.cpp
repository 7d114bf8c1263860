/*
 * Walks every project record that names a point and hands each name string, by reference, to one
 * visitor, so a pass can read or rewrite names in place. The object overload reaches the planar
 * tasks through the task overload, and every other record collection directly. The visitor runs
 * once per name field, so a name repeated across records is seen each time.
 */
#include "model/PointNames.h"

#include "model/SurveyObject.h"

namespace {
// Serves both stake-out collections. Each element is taken as CStakeOutBase, and through that base
// the two named points and the point list are visited alike.
template <class Task>
void VisitStakeOut(const CCollection<Task>& tasks, const PointNameVisitor& visit) {
    for (CStakeOutBase& task : tasks) {
        visit(task.m_strName);
        visit(task.m_strSecond);
        for (CStakeOutPoint& point : task.m_Points) visit(point.m_strName);
    }
}
}  // namespace

void ForEachPointName(CPlanTask& task, const PointNameVisitor& visit) {
    // No name is filtered here: empty or "#" names reach the visitor like any other.
    for (CStation& station : task.m_Stations) {
        visit(station.m_strName);
        for (CObservation& observation : station.m_Observations) visit(observation.m_strTarget);
    }
    for (CTraverse& traverse : task.m_Traverses)
        for (CTraversePoint& point : traverse.m_Points) visit(point.m_strName);
}

void ForEachPointName(CSurveyObject& object, const PointNameVisitor& visit) {
    for (CPlanTask& task : object.m_PlanTasks) ForEachPointName(task, visit);
    for (CHeightTask& task : object.m_HeightTasks)
        for (CHeightLine& line : task.m_Lines)
            for (CHeightSection& section : line.m_Sections) visit(section.m_strPoint);
    for (CPolarStation& station : object.m_PolarSurvey) {
        visit(station.m_strName);
        for (CPolarOrientation& orientation : station.m_Orientations) visit(orientation.m_strName);
        for (CPolarReading& reading : station.m_Readings) visit(reading.m_strName);
    }
    for (CPerpTask& task : object.m_PerpSurvey) {
        visit(task.m_strStart);
        visit(task.m_strEnd);
        for (CPerpPoint& point : task.m_Points) visit(point.m_strName);
    }
    for (CRoute& route : object.m_Routes)
        for (CRoutePoint& point : route.m_Points) visit(point.m_strName);
    for (CParcel& parcel : object.m_Areas)
        for (CRoutePoint& point : parcel.m_Points) visit(point.m_strName);
    VisitStakeOut(object.m_StakeOut, visit);
    VisitStakeOut(object.m_PerpStakeOut, visit);
    for (CSwitchedOffMeasurement& measurement : object.m_SwitchedOff) {
        visit(measurement.m_strFrom);
        visit(measurement.m_strVertex);
        visit(measurement.m_strTo);
    }
}
