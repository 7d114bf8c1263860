/*
 * Builders of survey objects for the network model tests: catalogue points, plan tasks, stations
 * with their observations, and traverses. Each builder returns a reference to what it added, so a
 * test can go on setting fields on it. Angles given as CDms pass through Store field by field, so
 * each entry reaches the model exactly as typed. AddAngle puts a single measured angle into the
 * model as a three-point traverse whose middle point carries the angle.
 */
#pragma once
// Small builders of survey objects for the network model tests: catalogue points, tasks,
// stations with observations and traverses, written the way a user would enter them.

#include <cstdint>
#include <memory>
#include <string>

#include "core/angles/AngleValue.h"
#include "model/records/PlanTask.h"
#include "model/SurveyObject.h"

namespace net_test {

inline constexpr double kPi = 3.141592653589793;
// One arc second in radians, for writing tolerances in seconds.
inline constexpr double kRadPerSecond = 4.84813681109536e-06;

// Converts through CAngleValue::SetDms, so the radians match the model's own conversion of the
// same triple.
inline double Radians(int32_t degrees, uint16_t minutes, double seconds) {
    CAngleValue value;
    value.SetDms(degrees, minutes, seconds);
    return value.ToRadians();
}

inline CAngleValue Angle(int32_t degrees, uint16_t minutes, double seconds) {
    CAngleValue value;
    value.SetDms(degrees, minutes, seconds);
    return value;
}

// An angle as entered. Copying a CAngleValue normalises it, so the tests carry the triple in
// this plain form and store it member-wise: a negative entry reaches the model unchanged.
struct CDms {
    int32_t m_nDegrees = 0;
    uint16_t m_nMinutes = 0;
    double m_dSeconds = 0.0;
};

// Assigns the three fields directly and skips SetDms, so no conversion or check happens on the way
// in.
inline void Store(CAngleValue& target, CDms value) {
    target.m_nDegrees = value.m_nDegrees;
    target.m_nMinutes = value.m_nMinutes;
    target.m_dSeconds = value.m_dSeconds;
}

// The point that Lookup returns has its X, Y and flags overwritten. The defaults put it at (0, 0)
// with flags 0.
inline CControlPoint* AddPoint(CSurveyObject& object, const std::string& name, double x = 0.0, double y = 0.0,
                               uint32_t flags = 0) {
    CControlPoint* point = object.m_Points.Lookup(name, true);
    point->m_dX = x;
    point->m_dY = y;
    point->m_nFlags = flags;
    return point;
}

inline CPlanTask& AddTask(CSurveyObject& object) {
    return *object.m_PlanTasks.Add(std::make_unique<CPlanTask>());
}

// The direction error defaults to 10.0, the same value Station in ApproxTestGeometry.h passes to
// AddStation.
inline CStation& AddStation(CPlanTask& task, const std::string& name, double directionError = 10.0) {
    auto station = std::make_unique<CStation>();
    station->m_strName = name;
    station->m_dDirectionError = directionError;
    return *task.m_Stations.Add(std::move(station));
}

// With no direction given, the stored triple is 0° 0' 0".
inline CObservation& Observe(CStation& station, const std::string& target, CDms direction = {}) {
    CObservation& observation = station.m_Observations.emplace_back();
    observation.m_strTarget = target;
    Store(observation.m_Direction, direction);
    return observation;
}

// Slope and horizontal both get the same length, so the tests never depend on reducing one to the
// other.
inline void SetDistance(CDistanceMeasurement& distance, double length, double error = 0.01,
                        uint16_t instrument = CDistanceMeasurement::kDistanceMeter) {
    distance.m_dSlope = length;
    distance.m_dHorizontal = length;
    distance.m_dError = error;
    distance.m_nInstrument = instrument;
}

// The observation gets a zero direction from Observe, then the distance flag and its values.
inline CObservation& ObserveDistance(CStation& station, const std::string& target, double length,
                                     double error = 0.01,
                                     uint16_t instrument = CDistanceMeasurement::kDistanceMeter) {
    CObservation& observation = Observe(station, target);
    observation.m_bHasDistance = true;
    SetDistance(observation.m_Distance, length, error, instrument);
    return observation;
}

// Appends a separate observation of the target; it does not change an earlier observation of the
// same target.
inline CObservation& ObserveAzimuth(CStation& station, const std::string& target, CDms azimuth,
                                    double error = 10.0) {
    CObservation& observation = Observe(station, target);
    observation.m_bHasAzimuth = true;
    Store(observation.m_Azimuth, azimuth);
    observation.m_dAzimuthError = error;
    return observation;
}

inline CTraverse& AddTraverse(CPlanTask& task) {
    return *task.m_Traverses.Add(std::make_unique<CTraverse>());
}

inline CTraversePoint& AddTraversePoint(CTraverse& traverse, const std::string& name) {
    CTraversePoint& point = traverse.m_Points.emplace_back();
    point.m_strName = name;
    return point;
}

// Sets the angle flag and stores the angle with its error; the traverse point's distance is not
// touched.
inline void SetAngle(CTraversePoint& point, CDms angle, double error = 15.0) {
    point.m_bHasAngle = true;
    Store(point.m_Angle, angle);
    point.m_dAngleError = error;
}

// A traverse back - vertex - fore that carries only the angle at its vertex.
inline CTraverse& AddAngle(CPlanTask& task, const std::string& back, const std::string& vertex,
                           const std::string& fore, CDms angle, double error = 15.0) {
    CTraverse& traverse = AddTraverse(task);
    for (const std::string& name : {back, vertex, fore}) AddTraversePoint(traverse, name);
    // Index 1 is the vertex, the only point of the three that carries an angle; no leg distance is
    // set.
    SetAngle(traverse.m_Points[1], angle, error);
    return traverse;
}

}  // namespace net_test
