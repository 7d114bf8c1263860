/*
 * Turns the measurements of planar tasks into measurement records. FromTask gathers pointers to
 * every distance, azimuth and traverse angle held by a task's stations and traverses into a set.
 * BuildMeasureList merges the set entries that name the same points into one record each, taking
 * the mean value and the root of the summed squared errors, and adds one record per station with
 * its directions that are not switched off. CollectMeasurements joins these lists over a range of
 * task numbers. The set points into the task's own storage, so it is valid only while the task's
 * stations, observations and traverse points stay where they are.
 */
#include "planar/MeasureList.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "core/AngleConstants.h"
#include "core/NameText.h"
#include "model/PlanTask.h"

namespace {

// Distances below this are no measurement at all.
constexpr double kMinimalLength = 1e-7;

// A grouping key: the case-folded names, for an unordered pair sorted so that either order
// of the two points gives the same key.
struct CGroupKey {
    std::string m_strA;
    std::string m_strB;
    std::string m_strC;
    bool operator==(const CGroupKey&) const = default;
};

// Mixes the three string hashes one after another, multiplying by 1000003 before each xor, so that
// ("a","b") and ("b","a") hash apart unless PairKey has already sorted them.
struct CGroupKeyHash {
    size_t operator()(const CGroupKey& key) const {
        const std::hash<std::string> hash;
        size_t h = hash(key.m_strA);
        h = h * 1000003u ^ hash(key.m_strB);
        h = h * 1000003u ^ hash(key.m_strC);
        return h;
    }
};

// Folds the case first and then orders, so "B1"→"a2" and "A2"→"b1" both become {"a2","b1",""} and
// fall into one group.
CGroupKey PairKey(const std::string& from, const std::string& to) {
    std::string a = FoldCase(from);
    std::string b = FoldCase(to);
    if (b < a) std::swap(a, b);
    return {std::move(a), std::move(b), {}};
}

// Keeps the order: an angle with back and fore swapped is a different angle and forms its own
// group.
CGroupKey TripleKey(const std::string& back, const std::string& vertex, const std::string& fore) {
    return {FoldCase(back), FoldCase(vertex), FoldCase(fore)};
}

// A running group of merged measurements: the sum of the values and of the squared errors.
struct CGroup {
    // Also where the record takes its names, so the record keeps the first member's spelling and
    // direction.
    size_t m_nFirst = 0;  // the set entry that opened the group
    double m_dFirstValue = 0.0;
    double m_dSum = 0.0;
    double m_dSquaredErrors = 0.0;
    size_t m_nCount = 0;
    bool m_bWrapped = false;  // a member was moved by a full turn to lie next to the first
};

// Adds an angular member. Members on the far side of the 0/2 pi seam from the first one are
// moved by a full turn, so that 359°59' and 0°01' average to 0°, not to 180°.
void AddAngularMember(CGroup& group, double value, double error) {
    // Only members after the first are compared with m_dFirstValue; the first member sets it in
    // the else branch.
    if (group.m_nCount > 0) {
        if (value - group.m_dFirstValue > angle::kHalfTurn) {
            value -= angle::kFullTurn;
            group.m_bWrapped = true;
        } else if (group.m_dFirstValue - value > angle::kHalfTurn) {
            value += angle::kFullTurn;
            group.m_bWrapped = true;
        }
    } else {
        group.m_dFirstValue = value;
    }
    group.m_dSum += value;
    group.m_dSquaredErrors += error * error;
    ++group.m_nCount;
}

// With no member wrapped, the mean of values in [0, 2 pi) is already in range. Two cases with one
// wrapped member: first 0.001 and second 2 pi - 0.001 gives a second of -0.001 and a mean of 0.
// First 2 pi - 0.001 and second 0.001 gives a second of 2 pi + 0.001, a mean of 2 pi, and 0 after
// the reduction.
double AngularMean(const CGroup& group) {
    double mean = group.m_dSum / static_cast<double>(group.m_nCount);
    if (group.m_bWrapped) {
        if (mean < 0.0) mean += angle::kFullTurn;
        else if (mean >= angle::kFullTurn) mean -= angle::kFullTurn;
    }
    return mean;
}

// The record of a group of direction angles or angles: the first member's names, the mean, and
// the root of the sum of the squared errors.
CMeasureRecord AngularRecord(uint16_t kind, std::array<std::string, 3> names, int32_t task,
                             const CGroup& group) {
    CMeasureRecord record;
    record.m_nKind = kind;
    record.m_strName1 = std::move(names[0]);
    record.m_strName2 = std::move(names[1]);
    record.m_strName3 = std::move(names[2]);
    record.m_nTask = task;
    record.m_dValue = AngularMean(group);
    record.m_dError = std::sqrt(group.m_dSquaredErrors);
    return record;
}

// Unusable when it is not marked as measured, has no value, has a slope length not above
// kMinimalLength, or is switched off. FromTask adds an entry for every observation whatever its
// flag, so this is where the absent distances drop out.
bool DistanceIsUsable(const CMeasuredDistance& distance) {
    const CDistanceMeasurement* d = distance.m_pDistance;
    return distance.m_bMeasured && d != nullptr && d->m_dSlope > kMinimalLength && !IsSwitchedOff(d->m_nState);
}

// A tape member's error grows with the square root of its horizontal length. For example, 100 with
// m_dError 0.002 gives 0.02. Other instruments use m_dError as it is.
double DistanceMemberError(const CDistanceMeasurement& distance) {
    if (distance.m_nInstrument == CDistanceMeasurement::kTape)
        return std::sqrt(distance.m_dHorizontal) * distance.m_dError;
    return distance.m_dError;
}

// Groups the usable distances by unordered pair. The value is the plain mean of the horizontal
// lengths, and no member is turned around, because a length reads the same both ways.
void AddDistanceRecords(const CMeasureSet& set, CMeasureList& list) {
    std::vector<CGroup> groups;
    std::unordered_map<CGroupKey, size_t, CGroupKeyHash> index;
    for (size_t i = 0; i < set.m_Distances.size(); ++i) {
        const CMeasuredDistance& member = set.m_Distances[i];
        if (!DistanceIsUsable(member)) continue;
        // try_emplace stores the next group number only when the pair is new, so it->second always
        // names the pair's group, whether new or old.
        auto [it, inserted] = index.try_emplace(PairKey(member.m_strFrom, member.m_strTo), groups.size());
        // CGroup{i} sets only m_nFirst; the sums start at zero.
        if (inserted) groups.push_back(CGroup{i});
        CGroup& group = groups[it->second];
        const double error = DistanceMemberError(*member.m_pDistance);
        group.m_dSum += member.m_pDistance->m_dHorizontal;
        group.m_dSquaredErrors += error * error;
        ++group.m_nCount;
    }
    for (const CGroup& group : groups) {
        const CMeasuredDistance& first = set.m_Distances[group.m_nFirst];
        CMeasureRecord record;
        record.m_nKind = CMeasureRecord::kDistance;
        record.m_strName1 = first.m_strFrom;
        record.m_strName2 = first.m_strTo;
        record.m_nTask = set.m_nTask;
        record.m_dValue = group.m_dSum / static_cast<double>(group.m_nCount);
        record.m_dError = std::sqrt(group.m_dSquaredErrors);
        list.push_back(std::move(record));
    }
}

// Like the distances, but each member is turned to the first member's direction before it is
// averaged, so that A→B and B→A merge into one direction angle from A to B.
void AddAzimuthRecords(const CMeasureSet& set, CMeasureList& list) {
    std::vector<CGroup> groups;
    std::unordered_map<CGroupKey, size_t, CGroupKeyHash> index;
    for (size_t i = 0; i < set.m_Azimuths.size(); ++i) {
        const CMeasuredAzimuth& member = set.m_Azimuths[i];
        if (member.m_pValue == nullptr || (member.m_pState != nullptr && IsSwitchedOff(*member.m_pState)))
            continue;
        auto [it, inserted] = index.try_emplace(PairKey(member.m_strFrom, member.m_strTo), groups.size());
        if (inserted) groups.push_back(CGroup{i});
        CGroup& group = groups[it->second];
        const CMeasuredAzimuth& first = set.m_Azimuths[group.m_nFirst];

        // Normalizes the measured value where it is stored, through the pointer, before it is
        // copied.
        member.m_pValue->Normalize();
        CAngleValue value = *member.m_pValue;
        // Compares names without regard to case, the same way PairKey groups them. A member whose
        // names are not in the first member's order is therefore the reversed direction.
        const bool sameWay =
            EqualsNoCase(member.m_strFrom, first.m_strFrom) && EqualsNoCase(member.m_strTo, first.m_strTo);
        if (!sameWay) {
            value.Reverse();
            value.Normalize();
        }
        AddAngularMember(group, value.ToRadians(), member.m_dError);
    }
    for (const CGroup& group : groups) {
        const CMeasuredAzimuth& first = set.m_Azimuths[group.m_nFirst];
        list.push_back(AngularRecord(CMeasureRecord::kAzimuth, {first.m_strFrom, first.m_strTo, {}},
                                     set.m_nTask, group));
    }
}

// No member is reversed here: TripleKey has already put only angles with the same back, vertex and
// fore into one group.
void AddAngleRecords(const CMeasureSet& set, CMeasureList& list) {
    std::vector<CGroup> groups;
    std::unordered_map<CGroupKey, size_t, CGroupKeyHash> index;
    for (size_t i = 0; i < set.m_Angles.size(); ++i) {
        const CMeasuredAngle& member = set.m_Angles[i];
        if (member.m_pValue == nullptr || (member.m_pState != nullptr && IsSwitchedOff(*member.m_pState)))
            continue;
        auto [it, inserted] =
            index.try_emplace(TripleKey(member.m_strBack, member.m_strVertex, member.m_strFore), groups.size());
        if (inserted) groups.push_back(CGroup{i});
        member.m_pValue->Normalize();
        AddAngularMember(groups[it->second], member.m_pValue->ToRadians(), member.m_dError);
    }
    for (const CGroup& group : groups) {
        const CMeasuredAngle& first = set.m_Angles[group.m_nFirst];
        list.push_back(AngularRecord(CMeasureRecord::kAngle, {first.m_strBack, first.m_strVertex, first.m_strFore},
                                     set.m_nTask, group));
    }
}

// Skips stations that are switched off or have no observations. A station whose directions are all
// switched off still gets a record, with no directions in it. The record's error is the station's
// direction error.
void AddStationRecords(const CPlanTask& task, CMeasureList& list) {
    for (const CStation& station : task.m_Stations) {
        if (station.IsSwitchedOff() || station.m_Observations.empty()) continue;
        CMeasureRecord record;
        record.m_nKind = CMeasureRecord::kStation;
        record.m_strName1 = station.m_strName;
        record.m_nTask = task.GetId();
        record.m_dError = station.m_dDirectionError;
        for (const CObservation& observation : station.m_Observations) {
            if (IsSwitchedOff(observation.m_nDirectionState)) continue;
            record.m_Directions.push_back(CDirectionCopy{observation.m_strTarget, observation.m_Direction});
        }
        list.push_back(std::move(record));
    }
}

}  // namespace

CMeasureSet CMeasureSet::FromTask(CPlanTask& task) {
    CMeasureSet set;
    set.m_nTask = task.GetId();
    for (CStation& station : task.m_Stations) {
        for (CObservation& observation : station.m_Observations) {
            // Adds a distance entry for every observation, with m_bHasDistance carried as the
            // measured flag. Set positions then follow the observation order, and DistanceIsUsable
            // drops the unmeasured entries later.
            set.m_Distances.push_back(CMeasuredDistance{&observation.m_Distance, observation.m_bHasDistance,
                                                        station.m_strName, observation.m_strTarget});
            // Azimuths enter only when present, so azimuth positions count only the observations
            // that have one.
            if (observation.m_bHasAzimuth)
                set.m_Azimuths.push_back(CMeasuredAzimuth{&observation.m_Azimuth, &observation.m_nAzimuthState,
                                                          observation.m_dAzimuthError, station.m_strName,
                                                          observation.m_strTarget});
        }
    }
    for (CTraverse& traverse : task.m_Traverses) {
        std::vector<CTraversePoint>& points = traverse.m_Points;
        for (size_t i = 0; i < points.size(); ++i) {
            CTraversePoint& point = points[i];
            const bool hasBack = i > 0;
            const bool hasNext = i + 1 < points.size();
            // An angle needs both neighbours, a leg needs the next point.
            if (point.m_bHasAngle && hasBack && hasNext)
                set.m_Angles.push_back(CMeasuredAngle{&point.m_Angle, &point.m_nAngleState, point.m_dAngleError,
                                                      points[i - 1].m_strName, point.m_strName,
                                                      points[i + 1].m_strName});
            // The last point of a traverse has no leg, so it contributes no distance and no
            // azimuth.
            if (!hasNext) continue;
            set.m_Distances.push_back(
                CMeasuredDistance{&point.m_Distance, point.m_bHasDistance, point.m_strName, points[i + 1].m_strName});
            if (point.m_bHasAzimuth)
                set.m_Azimuths.push_back(CMeasuredAzimuth{&point.m_Azimuth, &point.m_nAzimuthState,
                                                          point.m_dAzimuthError, point.m_strName,
                                                          points[i + 1].m_strName});
        }
    }
    return set;
}

// Uses the caller's set only when it was made for this task. Otherwise it builds a fresh set that
// lives only for this call.
std::unique_ptr<CMeasureList> BuildMeasureList(CPlanTask& task, CMeasureSet* set) {
    CMeasureSet fresh;
    const CMeasureSet* used = set;
    if (used == nullptr || used->m_nTask != task.GetId()) {
        fresh = CMeasureSet::FromTask(task);
        used = &fresh;
    }
    // Null only when there is nothing at all. A task whose entries are all unusable still gives a
    // non-null list, which may be empty.
    if (used->m_Distances.empty() && used->m_Angles.empty() && used->m_Azimuths.empty() &&
        task.m_Stations.IsEmpty())
        return nullptr;

    // The records come in this order: distances, then azimuths, then angles, then stations.
    auto list = std::make_unique<CMeasureList>();
    AddDistanceRecords(*used, *list);
    AddAzimuthRecords(*used, *list);
    AddAngleRecords(*used, *list);
    AddStationRecords(task, *list);
    return list;
}

std::unique_ptr<CMeasureList> CollectMeasurements(CPlanTaskList& tasks, int32_t first, int32_t last,
                                                  CMeasureSet* set) {
    // The tasks of the range in the order of their numbers; walking the collection rather than
    // every number of the range keeps a wide range (1..2^31-1) cheap.
    std::vector<CPlanTask*> range;
    for (CPlanTask& task : tasks)
        if (task.GetId() >= first && task.GetId() <= last) range.push_back(&task);
    // stable_sort keeps tasks that share a number in their collection order, so the first holder
    // of a number comes first among its equals. For example, ids 3, 1, 3 sort to 1, 3 (the first),
    // 3 (the second).
    std::stable_sort(range.begin(), range.end(),
                     [](const CPlanTask* a, const CPlanTask* b) { return a->GetId() < b->GetId(); });

    std::unique_ptr<CMeasureList> result;
    // Read only when i > 0, so its starting value never suppresses a task, not even one numbered
    // 0.
    int32_t previousId = 0;
    for (size_t i = 0; i < range.size(); ++i) {
        // A number names one task: the first holder of a number is the one looked up.
        if (i > 0 && range[i]->GetId() == previousId) continue;
        previousId = range[i]->GetId();
        // The same set is offered to each task. BuildMeasureList uses it only for the task whose
        // number it carries and builds a fresh one for every other task.
        std::unique_ptr<CMeasureList> part = BuildMeasureList(*range[i], set);
        if (!part) continue;
        if (!result) result = std::make_unique<CMeasureList>();
        // Moves the part's records onto the end. The result stays null until some task yields a
        // list, so a range with nothing measured returns null.
        result->insert(result->end(), std::make_move_iterator(part->begin()), std::make_move_iterator(part->end()));
    }
    return result;
}
