#pragma once
// A small project whose records name the control point A1 in every way a record can, beside
// other points, and the design point Д1 likewise; the tests of the point references count and
// rename against it.
//
// A1 is named by: the first station of task 1 (and its traverse 1, closed on it); two
// observations of station B2 of task 1 and one of station C3 of task 2; levelling line 1 of
// height task 1 (twice); polar station 1 (its station) and polar station 2 (an orientation);
// the perpendicular base A1 - B2; the stake-out station B2 (its orientation point); the
// perpendicular stake-out base A1 - C3. A polar reading and a perpendicular point are called
// A1 too, but they are survey points of their own, not references. Д1 is named by route 1
// (twice), the stake-out station's points and the perpendicular stake-out points.

#include <initializer_list>
#include <memory>
#include <string>

#include "model/SurveyObject.h"

// A record of a point list with just its name.
template <class T>
T NamedRecord(const char* name) {
    T record;
    record.m_strName = name;
    return record;
}

// A stake-out task (station and orientation point) or a perpendicular stake-out task (base
// start and end) with its design points.
template <class T>
void AddStakeOutTask(CCollection<T>& tasks, const char* first, const char* second,
                     std::initializer_list<const char*> points) {
    auto task = std::make_unique<T>();
    task->m_strName = first;
    task->m_strSecond = second;
    for (const char* point : points) task->m_Points.push_back(NamedRecord<CStakeOutPoint>(point));
    tasks.Add(std::move(task));
}

inline void AddReferencedPointsProject(CSurveyObject& object) {
    for (const char* name : {"A1", "B2", "C3"}) object.m_Points.Lookup(name, true);
    for (const char* name : {"Д1", "Д2"}) object.m_DesignPoints.Lookup(name, true);

    const auto station = [](CPlanTask& task, const char* name, std::initializer_list<const char*> targets) {
        auto created = std::make_unique<CStation>();
        created->m_strName = name;
        for (const char* target : targets) {
            CObservation observation;
            observation.m_strTarget = target;
            created->m_Observations.push_back(observation);
        }
        task.m_Stations.Add(std::move(created));
    };
    CPlanTask* first = object.m_PlanTasks.Add(std::make_unique<CPlanTask>());
    station(*first, "A1", {"B2"});
    station(*first, "B2", {"A1", "A1", "C3"});
    for (std::initializer_list<const char*> names : {std::initializer_list<const char*>{"A1", "B2", "C3", "A1"}, {"B2", "C3"}}) {
        auto traverse = std::make_unique<CTraverse>();
        for (const char* name : names) traverse->m_Points.push_back(NamedRecord<CTraversePoint>(name));
        first->m_Traverses.Add(std::move(traverse));
    }
    CPlanTask* second = object.m_PlanTasks.Add(std::make_unique<CPlanTask>());
    station(*second, "C3", {"A1"});

    CHeightTask* levelling = object.m_HeightTasks.Add(std::make_unique<CHeightTask>());
    for (std::initializer_list<const char*> names : {std::initializer_list<const char*>{"A1", "B2", "A1"}, {"B2", "C3"}}) {
        auto line = std::make_unique<CHeightLine>();
        for (const char* name : names) {
            CHeightSection section;
            section.m_strPoint = name;
            line->m_Sections.push_back(section);
        }
        levelling->m_Lines.Add(std::move(line));
    }

    const auto polar = [&object](const char* name, const char* orientation) {
        auto station = std::make_unique<CPolarStation>();
        station->m_strName = name;
        station->m_Orientations.push_back(NamedRecord<CPolarOrientation>(orientation));
        return object.m_PolarSurvey.Add(std::move(station));
    };
    polar("A1", "B2")->m_Readings.push_back(NamedRecord<CPolarReading>("A1"));
    polar("C3", "A1");

    auto base = std::make_unique<CPerpTask>();
    base->m_strStart = "A1";
    base->m_strEnd = "B2";
    base->m_Points.push_back(NamedRecord<CPerpPoint>("A1"));
    object.m_PerpSurvey.Add(std::move(base));

    AddStakeOutTask(object.m_StakeOut, "B2", "A1", {"Д1"});
    AddStakeOutTask(object.m_PerpStakeOut, "A1", "C3", {"Д2", "Д1"});

    auto route = std::make_unique<CRoute>();
    for (const char* name : {"Д1", "Д2", "Д1"}) route->m_Points.push_back(NamedRecord<CRoutePoint>(name));
    object.m_Routes.Add(std::move(route));
    auto parcel = std::make_unique<CParcel>();
    parcel->m_Points.push_back(NamedRecord<CRoutePoint>("Д2"));
    object.m_Areas.Add(std::move(parcel));

    CSwitchedOffMeasurement switchedOff;
    switchedOff.m_nTask = 1;
    switchedOff.m_strFrom = "A1";
    switchedOff.m_strTo = "B2";
    object.m_SwitchedOff.push_back(switchedOff);
}
