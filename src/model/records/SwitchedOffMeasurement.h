#pragma once
// CSwitchedOffMeasurement: one measurement of a planar task kept as switched off by the blunder
// search. It names the measurement the way the search walks a task: the task, the kind of
// measurement, its position among the task's measurements of that kind, and its points, so the
// record still finds the measurement when two of them join the same points.

#include <cstdint>
#include <string>

class CSwitchedOffMeasurement {
public:
    enum EKind : uint16_t { kDistance = 1, kAzimuth = 2, kAngle = 3, kDirection = 4 };

    int32_t m_nTask = 0;       // identifier of the planar task
    uint16_t m_nKind = kDistance;
    int32_t m_nIndex = 0;      // position among the task's measurements of this kind, from 0
    std::string m_strFrom;     // distance, direction angle: from; angle: back point; direction: station
    std::string m_strVertex;   // angle: the vertex; empty for the other kinds
    std::string m_strTo;       // distance, direction angle: to; angle: fore point; direction: target
    uint16_t m_nState = 0;     // the measurement's state word

    bool operator==(const CSwitchedOffMeasurement&) const = default;
};
