#pragma once
// The measurement list of planar tasks: a task's measurements flattened into records, with
// repeated measurements of one quantity merged (CMeasureRecord), and the set of references to
// a task's measurements through which they are read and switched off (CMeasureSet).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/angles/AngleValue.h"

class CDistanceMeasurement;
class CPlanTask;
class CPlanTaskList;
class CSkippedMeasurements;

// A measured distance of a task: a station observation's distance part (from the station to
// the target) or a traverse point's (to the next point).
struct CMeasuredDistance {
    CDistanceMeasurement* m_pDistance = nullptr;
    bool m_bMeasured = false;  // the observation or point carries a distance at all
    std::string m_strFrom;
    std::string m_strTo;
    int32_t m_nTraverse = 0;  // the traverse of a leg (its identifier); 0 for a station's observation
};

// A measured direction angle, from one point to another.
struct CMeasuredAzimuth {
    CAngleValue* m_pValue = nullptr;
    uint16_t* m_pState = nullptr;
    double m_dError = 0.0;  // seconds
    std::string m_strFrom;
    std::string m_strTo;
};

// A measured horizontal angle at a traverse point, turned from the back point to the fore point.
struct CMeasuredAngle {
    CAngleValue* m_pValue = nullptr;
    uint16_t* m_pState = nullptr;
    double m_dError = 0.0;  // seconds
    std::string m_strBack;
    std::string m_strVertex;
    std::string m_strFore;
};

class CMeasureSet {
public:
    // References to the measurements of the task, in the order stations (their observations),
    // then traverses (their points). The task must outlive the set.
    static CMeasureSet FromTask(CPlanTask& task);

    std::vector<CMeasuredAngle> m_Angles;
    std::vector<CMeasuredDistance> m_Distances;
    std::vector<CMeasuredAzimuth> m_Azimuths;
    int32_t m_nTask = 0;
};

// A direction of a station record: the target and the measured direction.
struct CDirectionCopy {
    std::string m_strTarget;
    CAngleValue m_Direction;
};

struct CMeasureRecord {
    enum EKind : uint16_t { kDistance = 0, kAzimuth = 1, kAngle = 2, kStation = 3 };

    uint16_t m_nKind = kDistance;
    // Distance and direction angle: from, to, "". Angle: back, vertex, fore. Station: its point.
    std::string m_strName1;
    std::string m_strName2;
    std::string m_strName3;
    std::vector<CDirectionCopy> m_Directions;  // stations only
    int32_t m_nTask = 0;
    double m_dValue = 0.0;  // metres, or radians
    double m_dError = 0.0;  // metres for a distance, seconds of arc otherwise
    // The measurements merged into the record, in order: positions in the set's list of the
    // record's kind (distances, direction angles, angles); for a station, the positions of its
    // directions in the station's observation list.
    std::vector<uint32_t> m_Members;
    int32_t m_nStation = -1;  // a station record: the station's position in its task
};

using CMeasureList = std::vector<CMeasureRecord>;

// The record that exactly these members of the set merge into (positions in the set's list of
// the kind, in set order), as BuildMeasureList makes it: the first member's names, the mean and
// the root of the sum of the squared errors. Used to see a group without one of its members.
CMeasureRecord MakeGroupRecord(const CMeasureSet& set, uint16_t kind, const std::vector<uint32_t>& members);

// The merged records of one task; nullptr when the task has nothing to offer. The set is used
// when it was made from this task (same task number), otherwise a fresh one is made.
// Reading angles through the set normalises them in the model (their values stay the same).
// A negative distance is left out like a switched-off one and, when skipped is given, noted
// there.
std::unique_ptr<CMeasureList> BuildMeasureList(CPlanTask& task, CMeasureSet* set,
                                               CSkippedMeasurements* skipped = nullptr);

// The records of the tasks with identifiers first..last that exist, in that order; nullptr
// when none of them gave a list.
std::unique_ptr<CMeasureList> CollectMeasurements(CPlanTaskList& tasks, int32_t first, int32_t last,
                                                  CMeasureSet* set, CSkippedMeasurements* skipped = nullptr);
