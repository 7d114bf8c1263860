// Archive form of a planar task and of the planar task list, and the planar task file (.tpn),
// which holds one task in that form and nothing else.
#include <algorithm>

#include "core/text/NameText.h"
#include "io/legacy/LegacyFormFields.h"
#include "io/legacy/LegacyNetworkForms.h"
#include "model/records/PlanTask.h"
#include "model/PointCatalog.h"

using namespace legacy_form;

namespace {

// Every planar task record starts with this word. The reader refuses any other value, for a task
// inside the list as well as for a task file.
constexpr uint16_t kPlanTaskVersion = 1;

// Smallest records, in bytes, for the count checks.
constexpr size_t kMinDistance = 2 + 2 + 8 + 8 + 2 + 8 + 8 + 4 + 4 + 2 + 8;
// Sizes follow ReadStation's observation fields and count one byte per string and twelve per
// angle. kMinDistance counts the fields of ReadDistance in the same way.
constexpr size_t kMinObservation = 1 + 12 + 2 + 1 + kMinDistance + 1 + 12 + 8 + 2;
// The same count for a traverse point, whose fields begin with its name and the angle's flag.
constexpr size_t kMinTraversePoint = 1 + 1 + 12 + 8 + 2 + 1 + kMinDistance + 1 + 12 + 8 + 2;
// A station's name, state, three errors and observation count.
constexpr size_t kMinStation = 1 + 2 + 3 * 8 + 2;
// A traverse's state, three errors, flag and point count.
constexpr size_t kMinTraverse = 2 + 3 * 8 + 1 + 2;
// A whole task from its version word to its two counters, with both lists empty. With 1000 bytes
// left, a list may promise at most 1000 / 51 = 19 tasks.
constexpr size_t kMinPlanTask = 2 + 4 + 4 + 1 + 4 + 2 + 2 + 3 * 8 + 4 + 4;

// Fields are read in the order WriteDistance writes them. Numbers read through ReadNumber keep the
// member's default when non-finite, while the word and integer fields are taken as stored.
void ReadDistance(CArchiveReader& archive, CDistanceMeasurement& distance) {
    distance.m_nState = archive.ReadU16();
    distance.m_nInstrument = archive.ReadU16();
    ReadNumber(archive, distance.m_dSlope);
    ReadNumber(archive, distance.m_dHorizontal);
    distance.m_nReduction = archive.ReadU16();
    ReadNumber(archive, distance.m_dReduction1);
    ReadNumber(archive, distance.m_dReduction2);
    distance.m_VerticalAngle.m_nDegrees = archive.ReadI32();
    distance.m_VerticalAngle.m_nMinutes = archive.ReadI32();
    // m_bReduce is stored as a 16-bit word, not as a strict boolean byte, so any stored value is
    // taken.
    distance.m_bReduce = archive.ReadU16();
    ReadNumber(archive, distance.m_dError);
}

void WriteDistance(CArchiveWriter& archive, const CDistanceMeasurement& distance) {
    archive.WriteU16(distance.m_nState);
    archive.WriteU16(distance.m_nInstrument);
    archive.WriteDouble(distance.m_dSlope);
    archive.WriteDouble(distance.m_dHorizontal);
    archive.WriteU16(distance.m_nReduction);
    archive.WriteDouble(distance.m_dReduction1);
    archive.WriteDouble(distance.m_dReduction2);
    archive.WriteI32(distance.m_VerticalAngle.m_nDegrees);
    archive.WriteI32(distance.m_VerticalAngle.m_nMinutes);
    archive.WriteU16(distance.m_bReduce);
    archive.WriteDouble(distance.m_dError);
}

// Reads one station with its observations. The caller decides whether the task can take it.
std::unique_ptr<CStation> ReadStation(CArchiveReader& archive) {
    auto station = std::make_unique<CStation>();
    station->m_strName = archive.ReadString();
    station->m_nState = archive.ReadU16();
    ReadNumber(archive, station->m_dDirectionError);
    ReadNumber(archive, station->m_dDistanceError);
    ReadNumber(archive, station->m_dAzimuthError);
    const size_t count = ReadCount(archive, kMinObservation);
    // The count is already bounded by the remaining bytes divided by kMinObservation, so this
    // reservation cannot exceed what the archive could hold.
    station->m_Observations.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        CObservation observation;
        observation.m_strTarget = archive.ReadString();
        observation.m_Direction = archive.ReadAngle();
        observation.m_nDirectionState = archive.ReadU16();
        // The distance and azimuth fields are stored even when their flags are off, so every
        // observation has the same layout.
        observation.m_bHasDistance = ReadBool(archive);
        ReadDistance(archive, observation.m_Distance);
        observation.m_bHasAzimuth = ReadBool(archive);
        observation.m_Azimuth = archive.ReadAngle();
        ReadNumber(archive, observation.m_dAzimuthError);
        observation.m_nAzimuthState = archive.ReadU16();
        station->m_Observations.push_back(std::move(observation));
    }
    // An archive of an older version keeps no record of which parts a switched-off station
    // switched off: none of its parts carries the mark.
    if (station->IsSwitchedOff() && !station->HasPartsOffWithStation()) station->TakePartsAsOffWithStation();
    return station;
}

// Writes the fields in the order ReadStation reads them. The distance and azimuth are written
// whatever their flags say.
void WriteStation(CArchiveWriter& archive, const CStation& station) {
    archive.WriteString(station.m_strName);
    archive.WriteU16(station.m_nState);
    archive.WriteDouble(station.m_dDirectionError);
    archive.WriteDouble(station.m_dDistanceError);
    archive.WriteDouble(station.m_dAzimuthError);
    WriteCount(archive, station.m_Observations.size());
    for (const CObservation& observation : station.m_Observations) {
        archive.WriteString(observation.m_strTarget);
        archive.WriteAngle(observation.m_Direction);
        archive.WriteU16(observation.m_nDirectionState);
        WriteBool(archive, observation.m_bHasDistance);
        WriteDistance(archive, observation.m_Distance);
        WriteBool(archive, observation.m_bHasAzimuth);
        archive.WriteAngle(observation.m_Azimuth);
        archive.WriteDouble(observation.m_dAzimuthError);
        archive.WriteU16(observation.m_nAzimuthState);
    }
}

// The point count is checked against kMinTraversePoint. A point dropped for lacking a name still
// has all its bytes read, so the reader stays in step.
std::unique_ptr<CTraverse> ReadTraverse(CArchiveReader& archive) {
    auto traverse = std::make_unique<CTraverse>();
    traverse->m_nState = archive.ReadU16();
    ReadNumber(archive, traverse->m_dAngleError);
    ReadNumber(archive, traverse->m_dDistanceError);
    ReadNumber(archive, traverse->m_dAzimuthError);
    traverse->m_bTraverseFlag = ReadBool(archive);
    const size_t count = ReadCount(archive, kMinTraversePoint);
    traverse->m_Points.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        CTraversePoint point;
        point.m_strName = archive.ReadString();
        point.m_bHasAngle = ReadBool(archive);
        point.m_Angle = archive.ReadAngle();
        ReadNumber(archive, point.m_dAngleError);
        point.m_nAngleState = archive.ReadU16();
        point.m_bHasDistance = ReadBool(archive);
        ReadDistance(archive, point.m_Distance);
        point.m_bHasAzimuth = ReadBool(archive);
        point.m_Azimuth = archive.ReadAngle();
        ReadNumber(archive, point.m_dAzimuthError);
        point.m_nAzimuthState = archive.ReadU16();
        // A traverse point needs its name, as a traverse row of the project file does.
        if (!IsNullName(point.m_strName)) traverse->m_Points.push_back(std::move(point));
    }
    return traverse;
}

// Writes every point, named or not, in the order ReadTraverse reads it.
void WriteTraverse(CArchiveWriter& archive, const CTraverse& traverse) {
    archive.WriteU16(traverse.m_nState);
    archive.WriteDouble(traverse.m_dAngleError);
    archive.WriteDouble(traverse.m_dDistanceError);
    archive.WriteDouble(traverse.m_dAzimuthError);
    WriteBool(archive, traverse.m_bTraverseFlag);
    WriteCount(archive, traverse.m_Points.size());
    for (const CTraversePoint& point : traverse.m_Points) {
        archive.WriteString(point.m_strName);
        WriteBool(archive, point.m_bHasAngle);
        archive.WriteAngle(point.m_Angle);
        archive.WriteDouble(point.m_dAngleError);
        archive.WriteU16(point.m_nAngleState);
        WriteBool(archive, point.m_bHasDistance);
        WriteDistance(archive, point.m_Distance);
        WriteBool(archive, point.m_bHasAzimuth);
        archive.WriteAngle(point.m_Azimuth);
        archive.WriteDouble(point.m_dAzimuthError);
        archive.WriteU16(point.m_nAzimuthState);
    }
}

// The stored counter, unless identifiers had to be given anew: then the counter is at least
// the one the collection reached.
template <class T>
void SetReadCounter(CCollection<T>& collection, int32_t stored, bool renumbered) {
    // Example: stored is 5 and the collection reached 7 while giving new identifiers, so the
    // counter becomes 7. Without renumbering, the stored 5 is set even when the collection reached
    // more.
    collection.SetCounter(renumbered ? std::max(stored, collection.GetCounter()) : stored);
}

}  // namespace

void ReadPlanTaskArchive(CArchiveReader& archive, CPlanTask& task) {
    ReadPlanTaskArchive(archive, task, nullptr);
}

void ReadPlanTaskArchive(CArchiveReader& archive, CPlanTask& task, std::vector<std::string>* warnings) {
    // The version word comes first. Any value other than 1 refuses the task before any member is
    // changed.
    if (archive.ReadU16() != kPlanTaskVersion) throw CArchiveError();
    task.m_nStatus = archive.ReadU32();
    task.m_nId = archive.ReadI32();
    task.m_strName = archive.ReadString();
    // The flag is a 32-bit 0 or 1; a stored 2 or -1 refuses the archive.
    const int32_t flag = archive.ReadI32();
    if (flag != 0 && flag != 1) throw CArchiveError();
    task.m_bTaskFlag = flag == 1;

    // Both lists are emptied first, so a task read into a used object ends with only the stored
    // stations and traverses.
    task.m_Stations.Clear();
    task.m_Traverses.Clear();
    bool stationsRenumbered = false;
    const size_t stationCount = ReadCount(archive, kMinStation);
    for (size_t i = 0; i < stationCount; ++i) {
        std::unique_ptr<CStation> station = ReadStation(archive);
        // The name is copied before the station is moved into the collection, so the warning can
        // still say which station was left out.
        const std::string name = station->m_strName;
        if (!AddReadElement(task.m_Stations, std::move(station), stationsRenumbered) && warnings)
            warnings->push_back(TooManyStationsText(name));
    }
    bool traversesRenumbered = false;
    const size_t traverseCount = ReadCount(archive, kMinTraverse);
    // Traverses carry no name, so a traverse the task cannot take gets the fixed message.
    for (size_t i = 0; i < traverseCount; ++i)
        if (!AddReadElement(task.m_Traverses, ReadTraverse(archive), traversesRenumbered) && warnings)
            warnings->push_back(kTooManyTraverses);

    // The three traverse errors are first reset to a new task's values, so a non-finite stored
    // value leaves that default rather than what the task held before.
    const CPlanTask fresh;
    task.m_dTraverseAngleError = fresh.m_dTraverseAngleError;
    task.m_dTraverseDistanceError = fresh.m_dTraverseDistanceError;
    task.m_dTraverseAzimuthError = fresh.m_dTraverseAzimuthError;
    ReadNumber(archive, task.m_dTraverseAngleError);
    ReadNumber(archive, task.m_dTraverseDistanceError);
    ReadNumber(archive, task.m_dTraverseAzimuthError);
    // The counters are stored after the traverse errors. A counter below 0 or above the 8-bit
    // limit refuses the task.
    SetReadCounter(task.m_Stations, ReadSmallCounter(archive), stationsRenumbered);
    SetReadCounter(task.m_Traverses, ReadSmallCounter(archive), traversesRenumbered);
}

// Writes in the order ReadPlanTaskArchive reads: the flag becomes a 32-bit 0 or 1, and the two
// counters follow the traverse errors.
void WritePlanTaskArchive(CArchiveWriter& archive, const CPlanTask& task) {
    archive.WriteU16(kPlanTaskVersion);
    archive.WriteU32(task.m_nStatus);
    archive.WriteI32(task.m_nId);
    archive.WriteString(task.m_strName);
    archive.WriteI32(task.m_bTaskFlag ? 1 : 0);
    WriteCount(archive, task.m_Stations.GetCount());
    for (const CStation& station : task.m_Stations) WriteStation(archive, station);
    WriteCount(archive, task.m_Traverses.GetCount());
    for (const CTraverse& traverse : task.m_Traverses) WriteTraverse(archive, traverse);
    archive.WriteDouble(task.m_dTraverseAngleError);
    archive.WriteDouble(task.m_dTraverseDistanceError);
    archive.WriteDouble(task.m_dTraverseAzimuthError);
    archive.WriteI32(task.m_Stations.GetCounter());
    archive.WriteI32(task.m_Traverses.GetCounter());
}

void ReadPlanTaskListArchive(CArchiveReader& archive, CPlanTaskList& tasks) {
    ReadPlanTaskListArchive(archive, tasks, nullptr);
}

void ReadPlanTaskListArchive(CArchiveReader& archive, CPlanTaskList& tasks,
                             std::vector<std::string>* warnings) {
    // The count is checked against kMinPlanTask, the least a task with empty lists takes.
    const size_t count = ReadCount(archive, kMinPlanTask);
    const int32_t counter = archive.ReadI32();
    if (counter < 0) throw CArchiveError();
    // The list counter is set from the archive before any task is added.
    tasks.SetCounter(counter);
    for (size_t i = 0; i < count; ++i) {
        auto task = std::make_unique<CPlanTask>();
        ReadPlanTaskArchive(archive, *task, warnings);
        bool renumbered = false;
        // The renumbering flag is not looked at afterwards; the list counter keeps the value read
        // from the archive.
        AddReadElement<CPlanTask>(tasks, std::move(task), renumbered);
    }
    // One list-wide word follows the last task.
    tasks.m_nStatements = archive.ReadU16();
}

void WritePlanTaskListArchive(CArchiveWriter& archive, const CPlanTaskList& tasks) {
    WriteCount(archive, tasks.GetCount());
    archive.WriteI32(tasks.GetCounter());
    for (const CPlanTask& task : tasks) WritePlanTaskArchive(archive, task);
    archive.WriteU16(tasks.m_nStatements);
}

// The input must be exactly one task, so bytes left over after it refuse the file.
std::unique_ptr<CPlanTask> ReadPlanTaskFileBytes(std::string_view bytes, std::vector<std::string>* warnings) {
    CArchiveReader archive(bytes);
    auto task = std::make_unique<CPlanTask>();
    ReadPlanTaskArchive(archive, *task, warnings);
    if (!archive.AtEnd()) throw CArchiveError();
    return task;
}

// The writer records the texts it could not hold. They are handed out only when unwritable is
// given, and the bytes are returned either way.
std::string WritePlanTaskFileBytes(const CPlanTask& task, std::string* unwritable) {
    CArchiveWriter archive;
    WritePlanTaskArchive(archive, task);
    if (unwritable) *unwritable = archive.GetUnwritable();
    return archive.Bytes();
}

void OfferPlanTaskPointNames(const CPlanTask& task, CPointCatalog& catalog) {
    // Lookup with creation adds an empty point (no coordinates, flags or code) only for a
    // name the catalogue lacks, and never for an empty or "#" name.
    for (const CStation& station : task.m_Stations) {
        // The station's own name first, then every target it observes.
        catalog.Lookup(station.m_strName, true);
        for (const CObservation& observation : station.m_Observations)
            catalog.Lookup(observation.m_strTarget, true);
    }
    // Traverse points come last. A name already added through a station is found and left as it
    // is.
    for (const CTraverse& traverse : task.m_Traverses)
        for (const CTraversePoint& point : traverse.m_Points) catalog.Lookup(point.m_strName, true);
}
