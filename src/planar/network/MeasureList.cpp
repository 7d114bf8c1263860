/*
 * Turns planar tasks into merged measurement records. CMeasureSet::FromTask collects pointers into
 * a task's stations and traverses, so the task must outlive the set. BuildMeasureList groups the
 * usable distances, direction angles and angles of one set by case-folded point names and merges
 * each group through MakeGroupRecord into a mean with the root of the summed squared errors. It
 * then adds one record per active station. CollectMeasurements joins these lists over a range of
 * task numbers, and reading angles normalises them in the model through the set's pointers.
 */
#include "planar/network/MeasureList.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "core/angles/AngleConstants.h"
#include "core/text/NameText.h"
#include "model/records/PlanTask.h"
#include "model/SkippedMeasurements.h"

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

struct CGroupKeyHash {
    // Each field's hash is folded in by multiplying by 1000003 and xoring, so the field order
    // matters; PairKey has already fixed the order of a pair.
    size_t operator()(const CGroupKey& key) const {
        const std::hash<std::string> hash;
        size_t h = hash(key.m_strA);
        h = h * 1000003u ^ hash(key.m_strB);
        h = h * 1000003u ^ hash(key.m_strC);
        return h;
    }
};

CGroupKey PairKey(const std::string& from, const std::string& to) {
    std::string a = FoldCase(from);
    std::string b = FoldCase(to);
    // After folding, "B1","a2" and "a2","B1" both become the key ("a2","b1"), so A→B and B→A
    // measurements merge into one group.
    if (b < a) std::swap(a, b);
    return {std::move(a), std::move(b), {}};
}

// No sorting here: back-vertex-fore and fore-vertex-back are different angles and must stay in
// separate groups.
CGroupKey TripleKey(const std::string& back, const std::string& vertex, const std::string& fore) {
    return {FoldCase(back), FoldCase(vertex), FoldCase(fore)};
}

// A running group of merged angular measurements: the sum of the values and of the squared
// errors.
struct CAngularSum {
    // The reference for the seam test: every later member is compared with the first one, not with
    // the running mean.
    double m_dFirstValue = 0.0;
    double m_dSum = 0.0;
    double m_dSquaredErrors = 0.0;
    size_t m_nCount = 0;
    bool m_bWrapped = false;  // a member was moved by a full turn to lie next to the first

    // Members on the far side of the 0/2 pi seam from the first one are moved by a full turn,
    // so that 359°59' and 0°01' average to 0°, not to 180°.
    void Add(double value, double error) {
        if (m_nCount > 0) {
            // Example: the first member is 359°59' (≈6.28290 rad) and the next is 0°01' (≈0.00029
            // rad). The difference first − value exceeds pi, so the next member is raised to
            // 360°01', and the two sum to 720°00'.
            if (value - m_dFirstValue > angle::kHalfTurn) {
                value -= angle::kFullTurn;
                m_bWrapped = true;
            } else if (m_dFirstValue - value > angle::kHalfTurn) {
                value += angle::kFullTurn;
                m_bWrapped = true;
            }
        } else {
            m_dFirstValue = value;
        }
        m_dSum += value;
        m_dSquaredErrors += error * error;
        ++m_nCount;
    }

    double Mean() const {
        double mean = m_dSum / static_cast<double>(m_nCount);
        // Continuing the example, the mean 360°00' is brought back to 0°. Without a moved member,
        // normalised inputs already give a mean inside one turn.
        if (m_bWrapped) {
            if (mean < 0.0) mean += angle::kFullTurn;
            else if (mean >= angle::kFullTurn) mean -= angle::kFullTurn;
        }
        return mean;
    }
};

bool DistanceIsUsable(const CMeasuredDistance& distance) {
    const CDistanceMeasurement* d = distance.m_pDistance;
    // Usability is judged on the slope length, while DistanceRecord averages the horizontal
    // length. A zero slope is neither usable nor reported as negative.
    return distance.m_bMeasured && d != nullptr && d->m_dSlope > kMinimalLength && !IsSwitchedOff(d->m_nState);
}

// Files are read as they are: a negative length may stand in a distance part. It measures
// nothing the network could use, but unlike a zero (no distance entered) it is worth telling.
bool IsNegativeDistance(const CMeasuredDistance& distance) {
    const CDistanceMeasurement* d = distance.m_pDistance;
    return distance.m_bMeasured && d != nullptr && d->m_dSlope < 0.0 && !IsSwitchedOff(d->m_nState);
}

bool AngularIsUsable(const CAngleValue* value, const uint16_t* state) {
    // A missing state pointer counts as switched on.
    return value != nullptr && (state == nullptr || !IsSwitchedOff(*state));
}

double DistanceMemberError(const CDistanceMeasurement& distance) {
    // For a tape the error grows with the square root of the horizontal length: 100 m with an
    // error of 0.002 gives 0.02.
    if (distance.m_nInstrument == CDistanceMeasurement::kTape)
        return std::sqrt(distance.m_dHorizontal) * distance.m_dError;
    return distance.m_dError;
}

CMeasureRecord DistanceRecord(const CMeasureSet& set, const std::vector<uint32_t>& members) {
    double sum = 0.0;
    double squaredErrors = 0.0;
    for (uint32_t i : members) {
        const CDistanceMeasurement& member = *set.m_Distances[i].m_pDistance;
        const double error = DistanceMemberError(member);
        sum += member.m_dHorizontal;
        squaredErrors += error * error;
    }
    const CMeasuredDistance& first = set.m_Distances[members.front()];
    CMeasureRecord record;
    record.m_nKind = CMeasureRecord::kDistance;
    record.m_strName1 = first.m_strFrom;
    record.m_strName2 = first.m_strTo;
    record.m_dValue = sum / static_cast<double>(members.size());
    record.m_dError = std::sqrt(squaredErrors);
    return record;
}

// Direction angles measured the other way round are turned by 180 degrees first.
CMeasureRecord AzimuthRecord(const CMeasureSet& set, const std::vector<uint32_t>& members) {
    const CMeasuredAzimuth& first = set.m_Azimuths[members.front()];
    CAngularSum sum;
    for (uint32_t i : members) {
        const CMeasuredAzimuth& member = set.m_Azimuths[i];
        // The value is normalised in place through the set's pointer, so the model's angle changes
        // form though not value.
        member.m_pValue->Normalize();
        CAngleValue value = *member.m_pValue;
        // A member is compared with the first member ignoring case, so B→A of 190° in a group
        // whose first member is A→B is reversed to 10° before averaging.
        const bool sameWay =
            EqualsNoCase(member.m_strFrom, first.m_strFrom) && EqualsNoCase(member.m_strTo, first.m_strTo);
        if (!sameWay) {
            value.Reverse();
            value.Normalize();
        }
        sum.Add(value.ToRadians(), member.m_dError);
    }
    CMeasureRecord record;
    record.m_nKind = CMeasureRecord::kAzimuth;
    record.m_strName1 = first.m_strFrom;
    record.m_strName2 = first.m_strTo;
    record.m_dValue = sum.Mean();
    // The error is the root of the sum of the squared member errors in seconds, not divided by the
    // member count.
    record.m_dError = std::sqrt(sum.m_dSquaredErrors);
    return record;
}

CMeasureRecord AngleRecord(const CMeasureSet& set, const std::vector<uint32_t>& members) {
    CAngularSum sum;
    for (uint32_t i : members) {
        const CMeasuredAngle& member = set.m_Angles[i];
        // Members of an angle group share back, vertex and fore in the same order, so none needs
        // reversing.
        member.m_pValue->Normalize();
        sum.Add(member.m_pValue->ToRadians(), member.m_dError);
    }
    const CMeasuredAngle& first = set.m_Angles[members.front()];
    CMeasureRecord record;
    record.m_nKind = CMeasureRecord::kAngle;
    record.m_strName1 = first.m_strBack;
    record.m_strName2 = first.m_strVertex;
    record.m_strName3 = first.m_strFore;
    record.m_dValue = sum.Mean();
    record.m_dError = std::sqrt(sum.m_dSquaredErrors);
    return record;
}

// Groups the usable members of one kind by key, in the order of their first members, and
// appends one record per group.
template <class Members, class IsUsable, class KeyOf>
void AddGroupRecords(const CMeasureSet& set, uint16_t kind, const Members& members, IsUsable isUsable, KeyOf keyOf,
                     CMeasureList& list) {
    // Groups keep the order of their first members: distances A-B, C-D, B-A give the groups [0,2]
    // and [1].
    std::vector<std::vector<uint32_t>> groups;
    std::unordered_map<CGroupKey, size_t, CGroupKeyHash> index;
    for (size_t i = 0; i < members.size(); ++i) {
        if (!isUsable(members[i])) continue;
        // try_emplace stores the next group position only for a new key; a repeated key returns
        // the existing entry, so no empty group is appended.
        auto [it, inserted] = index.try_emplace(keyOf(members[i]), groups.size());
        if (inserted) groups.emplace_back();
        groups[it->second].push_back(static_cast<uint32_t>(i));
    }
    for (std::vector<uint32_t>& group : groups) {
        // The record is made from the group before the group is moved into m_Members, because
        // MakeGroupRecord reads the member positions.
        CMeasureRecord record = MakeGroupRecord(set, kind, group);
        record.m_Members = std::move(group);
        list.push_back(std::move(record));
    }
}

void AddStationRecords(const CPlanTask& task, CMeasureList& list) {
    // Position counts every station, switched off or not, so m_nStation indexes task.m_Stations
    // directly.
    int32_t position = -1;
    for (const CStation& station : task.m_Stations) {
        ++position;
        // A station whose observations are all switched off still gives a record, only without
        // directions.
        if (station.IsSwitchedOff() || station.m_Observations.empty()) continue;
        CMeasureRecord record;
        record.m_nKind = CMeasureRecord::kStation;
        record.m_strName1 = station.m_strName;
        record.m_nTask = task.GetId();
        record.m_dError = station.m_dDirectionError;
        record.m_nStation = position;
        for (size_t k = 0; k < station.m_Observations.size(); ++k) {
            const CObservation& observation = station.m_Observations[k];
            if (IsSwitchedOff(observation.m_nDirectionState)) continue;
            record.m_Directions.push_back(CDirectionCopy{observation.m_strTarget, observation.m_Direction});
            // k counts all observations, including switched-off ones, so a member is a position in
            // the station's own observation list.
            record.m_Members.push_back(static_cast<uint32_t>(k));
        }
        list.push_back(std::move(record));
    }
}

}  // namespace

CMeasureRecord MakeGroupRecord(const CMeasureSet& set, uint16_t kind, const std::vector<uint32_t>& members) {
    CMeasureRecord record;
    switch (kind) {
        case CMeasureRecord::kDistance: record = DistanceRecord(set, members); break;
        case CMeasureRecord::kAzimuth: record = AzimuthRecord(set, members); break;
        default: record = AngleRecord(set, members); break;
    }
    record.m_nTask = set.m_nTask;
    return record;
}

CMeasureSet CMeasureSet::FromTask(CPlanTask& task) {
    CMeasureSet set;
    set.m_nTask = task.GetId();
    for (CStation& station : task.m_Stations) {
        for (CObservation& observation : station.m_Observations) {
            // Every observation gets a distance entry, even one without a distance (m_bMeasured
            // false); only flagged direction angles are taken.
            set.m_Distances.push_back(CMeasuredDistance{&observation.m_Distance, observation.m_bHasDistance,
                                                        station.m_strName, observation.m_strTarget});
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
            // With four traverse points, angles stand at points 1 and 2, and legs run 0-1, 1-2 and
            // 2-3.
            if (!hasNext) continue;
            set.m_Distances.push_back(CMeasuredDistance{&point.m_Distance, point.m_bHasDistance, point.m_strName,
                                                        points[i + 1].m_strName, traverse.GetId()});
            if (point.m_bHasAzimuth)
                set.m_Azimuths.push_back(CMeasuredAzimuth{&point.m_Azimuth, &point.m_nAzimuthState,
                                                          point.m_dAzimuthError, point.m_strName,
                                                          points[i + 1].m_strName});
        }
    }
    return set;
}

std::unique_ptr<CMeasureList> BuildMeasureList(CPlanTask& task, CMeasureSet* set, CSkippedMeasurements* skipped) {
    CMeasureSet fresh;
    const CMeasureSet* used = set;
    // A given set is used only if it was made from this task's number; otherwise a fresh set lives
    // until the function returns.
    if (used == nullptr || used->m_nTask != task.GetId()) {
        fresh = CMeasureSet::FromTask(task);
        used = &fresh;
    }
    // nullptr is returned only when there are no measurements and no stations; a task whose
    // stations have no observations still gets an empty, non-null list.
    if (used->m_Distances.empty() && used->m_Angles.empty() && used->m_Azimuths.empty() &&
        task.m_Stations.IsEmpty())
        return nullptr;

    auto list = std::make_unique<CMeasureList>();
    const CMeasureSet& members = *used;
    // Negative distances are noted one by one before grouping, with traverse 0 for a station
    // observation.
    if (skipped)
        for (const CMeasuredDistance& distance : members.m_Distances)
            if (IsNegativeDistance(distance))
                skipped->AddNegativeDistance(distance.m_nTraverse, distance.m_strFrom, distance.m_strTo);
    // Records come out in the order distances, direction angles, angles, then stations.
    AddGroupRecords(
        members, CMeasureRecord::kDistance, members.m_Distances, DistanceIsUsable,
        [](const CMeasuredDistance& m) { return PairKey(m.m_strFrom, m.m_strTo); }, *list);
    AddGroupRecords(
        members, CMeasureRecord::kAzimuth, members.m_Azimuths,
        [](const CMeasuredAzimuth& m) { return AngularIsUsable(m.m_pValue, m.m_pState); },
        [](const CMeasuredAzimuth& m) { return PairKey(m.m_strFrom, m.m_strTo); }, *list);
    AddGroupRecords(
        members, CMeasureRecord::kAngle, members.m_Angles,
        [](const CMeasuredAngle& m) { return AngularIsUsable(m.m_pValue, m.m_pState); },
        [](const CMeasuredAngle& m) { return TripleKey(m.m_strBack, m.m_strVertex, m.m_strFore); }, *list);
    AddStationRecords(task, *list);
    return list;
}

std::unique_ptr<CMeasureList> CollectMeasurements(CPlanTaskList& tasks, int32_t first, int32_t last,
                                                  CMeasureSet* set, CSkippedMeasurements* skipped) {
    // The tasks of the range in the order of their numbers; walking the collection rather than
    // every number of the range keeps a wide range (1..2^31-1) cheap.
    std::vector<CPlanTask*> range;
    for (CPlanTask& task : tasks)
        if (task.GetId() >= first && task.GetId() <= last) range.push_back(&task);
    // A stable sort keeps tasks with equal numbers in collection order, so the first holder stays
    // first.
    std::stable_sort(range.begin(), range.end(),
                     [](const CPlanTask* a, const CPlanTask* b) { return a->GetId() < b->GetId(); });

    std::unique_ptr<CMeasureList> result;
    int32_t previousId = 0;
    for (size_t i = 0; i < range.size(); ++i) {
        // A number names one task: the first holder of a number is the one looked up.
        if (i > 0 && range[i]->GetId() == previousId) continue;
        previousId = range[i]->GetId();
        std::unique_ptr<CMeasureList> part = BuildMeasureList(*range[i], set, skipped);
        // A task without a list adds nothing; result stays nullptr until some task gives a list.
        if (!part) continue;
        if (!result) result = std::make_unique<CMeasureList>();
        result->insert(result->end(), std::make_move_iterator(part->begin()), std::make_move_iterator(part->end()));
    }
    return result;
}
