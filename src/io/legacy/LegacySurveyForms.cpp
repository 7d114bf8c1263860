/*
 * Converts the model's survey and project records to and from their legacy archive form, with one
 * Read and Write pair per record kind. Each collection reader goes through ReadCollection, which
 * hands every record to its record reader; that reader uses ReadList for the lists nested inside
 * it. The writers mirror the same nesting through WriteCollection and WriteList. Every Write
 * function emits fields in exactly the order its Read counterpart consumes them, so a change to
 * one side needs the same change to the other. The reading version and profile are passed only
 * down the polar chain; writers take neither and always emit every optional field.
 */
#include "io/legacy/LegacySurveyForms.h"

#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

#include "io/legacy/LegacyFormFields.h"
#include "model/settings/Profile.h"
#include "model/records/ProjectRecords.h"
#include "model/records/SurveyRecords.h"

using legacy_form::ReadNumber;

namespace {

constexpr size_t kMaxCount = std::numeric_limits<uint16_t>::max();

// Narrows a size to the 16-bit count written ahead of a list or collection. 65535 passes, while
// 65536 throws std::length_error naming what, so a count is never silently truncated.
uint16_t CountOf(size_t count, const char* what) {
    if (count > kMaxCount)
        throw std::length_error(std::string("в архиве не может быть больше 65535 записей: ") + what);
    return static_cast<uint16_t>(count);
}

// A list inside a record: a 16-bit count and the records.
template <class T, class ReadOne>
void ReadList(CArchiveReader& archive, std::vector<T>& list, ReadOne readOne) {
    const uint16_t count = archive.ReadU16();
    // The list is emptied only after the count is read, so a failed count read leaves it
    // untouched. If readOne throws partway, the list keeps the elements read before the failure.
    list.clear();
    for (uint16_t i = 0; i < count; ++i) {
        // Each element starts default-constructed, so a field that a reader skips for an older
        // version keeps its default.
        T element;
        readOne(element);
        list.push_back(std::move(element));
    }
}

// Mirrors ReadList: the count goes first, then each element in vector order, so ReadList rebuilds
// the same order.
template <class T, class WriteOne>
void WriteList(CArchiveWriter& archive, const std::vector<T>& list, const char* what, WriteOne writeOne) {
    archive.WriteU16(CountOf(list.size(), what));
    for (const T& element : list) writeOne(element);
}

// A collection of the survey object: a 16-bit count, the 32-bit counter and the records, each
// keeping the number it carries.
template <class T, class ReadOne>
void ReadCollection(CArchiveReader& archive, CCollection<T>& collection, ReadOne readOne) {
    const uint16_t count = archive.ReadU16();
    const int32_t counter = archive.ReadI32();
    // Clear also zeroes the counter and the largest live identifier, so the stored counter has to
    // be applied after this call, never before it.
    collection.Clear();
    for (uint16_t i = 0; i < count; ++i) {
        auto element = std::make_unique<T>();
        readOne(*element);
        // Keeps whatever identifier the element carries after readOne and raises the largest live
        // identifier to it, so later Add calls step over it instead of giving it out again.
        collection.AddKeepingId(std::move(element));
    }
    // A negative counter would hand out negative numbers to new records.
    collection.SetCounter(counter < 0 ? 0 : counter);
}

template <class T, class WriteOne>
void WriteCollection(CArchiveWriter& archive, const CCollection<T>& collection, const char* what,
                     WriteOne writeOne) {
    archive.WriteU16(CountOf(collection.GetCount(), what));
    // The counter is written as it stands rather than recomputed, so a reload gives out the same
    // next identifier. For example, counter 7 with records 2 and 5 reads back as counter 7, and
    // the next Add yields 8.
    archive.WriteI32(collection.GetCounter());
    for (const T& element : collection) writeOne(element);
}

// Reads past a counted block of 16-bit values and discards them. A zero count is the whole block,
// which is the form WritePolarStationArchive gives it.
void SkipCountedValues(CArchiveReader& archive) {
    const uint16_t count = archive.ReadU16();
    if (count == 0) return;
    for (uint32_t i = 0; i <= count; ++i) archive.ReadU16();
}

}  // namespace

uint32_t LegacyCodeNumber(std::string_view code) {
    if (code.empty()) return 0;
    // The value is built in 64 bits so the range test can see numbers past 32 bits. "123" goes 1,
    // 12, 123, while "4294967296" passes the limit on its last digit and yields 0. "12a" yields 0
    // at the "a", and "0042" yields 42, so leading zeros are lost.
    uint64_t value = 0;
    for (char c : code) {
        if (c < '0' || c > '9') return 0;
        value = value * 10 + static_cast<uint64_t>(c - '0');
        if (value > std::numeric_limits<uint32_t>::max()) return 0;
    }
    return static_cast<uint32_t>(value);
}

// ---- polar survey

void ReadPolarOrientationArchive(CArchiveReader& archive, CPolarOrientation& orientation) {
    orientation.m_strName = archive.ReadString();
    orientation.m_angReading = archive.ReadAngle();
    ReadNumber(archive, orientation.m_dX);
    ReadNumber(archive, orientation.m_dY);
}

void WritePolarOrientationArchive(CArchiveWriter& archive, const CPolarOrientation& orientation) {
    archive.WriteString(orientation.m_strName);
    archive.WriteAngle(orientation.m_angReading);
    archive.WriteDouble(orientation.m_dX);
    archive.WriteDouble(orientation.m_dY);
}

void ReadPolarReadingArchive(CArchiveReader& archive, CPolarReading& reading, int version,
                             const CProfile& profile) {
    // Fields are read in the writer's order; only D and the code depend on the version.
    reading.m_nAttr = archive.ReadI32();
    reading.m_nType = archive.ReadU32();
    reading.m_strName = archive.ReadString();
    reading.m_angR = archive.ReadAngle();
    ReadNumber(archive, reading.m_dL);
    // Version 1 has no D field, so m_dD keeps the value the reading already had, which is the
    // default when the reading comes from ReadList.
    if (version >= kLegacyReadingVersion2) ReadNumber(archive, reading.m_dD);
    reading.m_angB = archive.ReadAngle();
    ReadNumber(archive, reading.m_dDH);
    ReadNumber(archive, reading.m_dV);
    ReadNumber(archive, reading.m_dX);
    ReadNumber(archive, reading.m_dY);
    ReadNumber(archive, reading.m_dH);
    reading.m_angA = archive.ReadAngle();
    ReadNumber(archive, reading.m_dS);
    reading.m_nFormat = archive.ReadU32();
    // Before version 3 the code is absent and m_strCode is left as it was. From version 3 on, the
    // stored number is turned into text through the profile.
    if (version >= kLegacyReadingVersion3) reading.m_strCode = GetCodeText(profile, archive.ReadU32());
}

void WritePolarReadingArchive(CArchiveWriter& archive, const CPolarReading& reading) {
    archive.WriteI32(reading.m_nAttr);
    archive.WriteU32(reading.m_nType);
    archive.WriteString(reading.m_strName);
    archive.WriteAngle(reading.m_angR);
    archive.WriteDouble(reading.m_dL);
    // D is written whatever version the reading was read with, so the output always has the
    // version 3 layout.
    archive.WriteDouble(reading.m_dD);
    archive.WriteAngle(reading.m_angB);
    archive.WriteDouble(reading.m_dDH);
    archive.WriteDouble(reading.m_dV);
    archive.WriteDouble(reading.m_dX);
    archive.WriteDouble(reading.m_dY);
    archive.WriteDouble(reading.m_dH);
    archive.WriteAngle(reading.m_angA);
    archive.WriteDouble(reading.m_dS);
    archive.WriteU32(reading.m_nFormat);
    // A code containing anything but digits is written as 0, and zero-padding is dropped: "0042"
    // goes out as 42.
    archive.WriteU32(LegacyCodeNumber(reading.m_strCode));
}

void ReadPolarStationArchive(CArchiveReader& archive, CPolarStation& station, int version,
                             const CProfile& profile) {
    station.m_strName = archive.ReadString();
    ReadNumber(archive, station.m_dRangeCoef);
    station.m_nLineMode = archive.ReadU16();
    ReadNumber(archive, station.m_dInstrHeight);
    ReadNumber(archive, station.m_dHorizon);
    ReadNumber(archive, station.m_dZeroPlace);
    station.m_nNumber = archive.ReadI32();
    station.m_nFlags = archive.ReadU32();
    // This runs after the flags are read, so the stored value cannot overwrite the added bit. The
    // bit is then written back together with the other flags.
    if (station.m_dInstrHeight == 0.0 && station.m_dHorizon != 0.0)
        station.m_nFlags |= CPolarStation::kHorizonEntered;
    station.m_nVertCircle = archive.ReadU16();
    ReadNumber(archive, station.m_dLimbZero);
    ReadNumber(archive, station.m_dX);
    ReadNumber(archive, station.m_dY);
    ReadNumber(archive, station.m_dH);
    station.m_nFormat = archive.ReadU16();
    station.m_bDraw = archive.ReadU16();
    // Two counted blocks sit between the station header and its readings; both must be consumed
    // here to reach the reading list.
    SkipCountedValues(archive);
    SkipCountedValues(archive);
    // Readings come before orientations, the same order the writer uses.
    ReadList(archive, station.m_Readings,
             [&](CPolarReading& reading) { ReadPolarReadingArchive(archive, reading, version, profile); });
    ReadList(archive, station.m_Orientations,
             [&](CPolarOrientation& orientation) { ReadPolarOrientationArchive(archive, orientation); });
}

void WritePolarStationArchive(CArchiveWriter& archive, const CPolarStation& station) {
    archive.WriteString(station.m_strName);
    archive.WriteDouble(station.m_dRangeCoef);
    archive.WriteU16(station.m_nLineMode);
    archive.WriteDouble(station.m_dInstrHeight);
    archive.WriteDouble(station.m_dHorizon);
    archive.WriteDouble(station.m_dZeroPlace);
    archive.WriteI32(station.m_nNumber);
    archive.WriteU32(station.m_nFlags);
    archive.WriteU16(station.m_nVertCircle);
    archive.WriteDouble(station.m_dLimbZero);
    archive.WriteDouble(station.m_dX);
    archive.WriteDouble(station.m_dY);
    archive.WriteDouble(station.m_dH);
    archive.WriteU16(station.m_nFormat);
    archive.WriteU16(station.m_bDraw);
    // Each dropped block is written as a bare zero count, which SkipCountedValues reads as an
    // empty block.
    archive.WriteU16(0);
    archive.WriteU16(0);
    WriteList(archive, station.m_Readings, "отсчеты станции",
              [&](const CPolarReading& reading) { WritePolarReadingArchive(archive, reading); });
    WriteList(archive, station.m_Orientations, "ориентирования станции",
              [&](const CPolarOrientation& orientation) { WritePolarOrientationArchive(archive, orientation); });
}

// ---- perpendicular method

void ReadPerpPointArchive(CArchiveReader& archive, CPerpPoint& point) {
    point.m_nAttr = archive.ReadI32();
    point.m_nType = archive.ReadU32();
    point.m_strName = archive.ReadString();
    ReadNumber(archive, point.m_dSb);
    ReadNumber(archive, point.m_dSp);
    ReadNumber(archive, point.m_dX);
    ReadNumber(archive, point.m_dY);
    ReadNumber(archive, point.m_dH);
    point.m_angA = archive.ReadAngle();
    ReadNumber(archive, point.m_dDist);
    point.m_nFormat = archive.ReadU16();
}

void WritePerpPointArchive(CArchiveWriter& archive, const CPerpPoint& point) {
    archive.WriteI32(point.m_nAttr);
    archive.WriteU32(point.m_nType);
    archive.WriteString(point.m_strName);
    archive.WriteDouble(point.m_dSb);
    archive.WriteDouble(point.m_dSp);
    archive.WriteDouble(point.m_dX);
    archive.WriteDouble(point.m_dY);
    archive.WriteDouble(point.m_dH);
    archive.WriteAngle(point.m_angA);
    archive.WriteDouble(point.m_dDist);
    archive.WriteU16(point.m_nFormat);
}

void ReadPerpTaskArchive(CArchiveReader& archive, CPerpTask& task) {
    task.m_strStart = archive.ReadString();
    task.m_strEnd = archive.ReadString();
    ReadNumber(archive, task.m_dStartX);
    ReadNumber(archive, task.m_dStartY);
    ReadNumber(archive, task.m_dEndX);
    ReadNumber(archive, task.m_dEndY);
    task.m_nKind = archive.ReadU16();
    task.m_bDraw = archive.ReadU16();
    task.m_nNumber = archive.ReadI32();
    // The points close the task: a 16-bit count, then the point forms.
    ReadList(archive, task.m_Points, [&](CPerpPoint& point) { ReadPerpPointArchive(archive, point); });
}

void WritePerpTaskArchive(CArchiveWriter& archive, const CPerpTask& task) {
    archive.WriteString(task.m_strStart);
    archive.WriteString(task.m_strEnd);
    archive.WriteDouble(task.m_dStartX);
    archive.WriteDouble(task.m_dStartY);
    archive.WriteDouble(task.m_dEndX);
    archive.WriteDouble(task.m_dEndY);
    archive.WriteU16(task.m_nKind);
    archive.WriteU16(task.m_bDraw);
    archive.WriteI32(task.m_nNumber);
    WriteList(archive, task.m_Points, "точки метода перпендикуляров",
              [&](const CPerpPoint& point) { WritePerpPointArchive(archive, point); });
}

// ---- routes and parcels

void ReadRoutePointArchive(CArchiveReader& archive, CRoutePoint& point) {
    point.m_nAttr = archive.ReadI32();
    point.m_nType = archive.ReadU32();
    point.m_strName = archive.ReadString();
    point.m_angA = archive.ReadAngle();
    ReadNumber(archive, point.m_dDist);
    ReadNumber(archive, point.m_dChainage);
}

void WriteRoutePointArchive(CArchiveWriter& archive, const CRoutePoint& point) {
    archive.WriteI32(point.m_nAttr);
    archive.WriteU32(point.m_nType);
    archive.WriteString(point.m_strName);
    archive.WriteAngle(point.m_angA);
    archive.WriteDouble(point.m_dDist);
    archive.WriteDouble(point.m_dChainage);
}

// Readers of both routes and parcels land here, so a change to this form changes both collections.
void ReadPointChainArchive(CArchiveReader& archive, CPointChain& chain) {
    chain.m_strName = archive.ReadString();
    ReadNumber(archive, chain.m_dStart);
    chain.m_nNumber = archive.ReadI32();
    chain.m_bDraw = archive.ReadU16();
    ReadList(archive, chain.m_Points, [&](CRoutePoint& point) { ReadRoutePointArchive(archive, point); });
}

void WritePointChainArchive(CArchiveWriter& archive, const CPointChain& chain) {
    archive.WriteString(chain.m_strName);
    archive.WriteDouble(chain.m_dStart);
    archive.WriteI32(chain.m_nNumber);
    archive.WriteU16(chain.m_bDraw);
    WriteList(archive, chain.m_Points, "точки трассы",
              [&](const CRoutePoint& point) { WriteRoutePointArchive(archive, point); });
}

// ---- stake-out

void ReadStakeOutPointArchive(CArchiveReader& archive, CStakeOutPoint& point) {
    point.m_strName = archive.ReadString();
    point.m_angA = archive.ReadAngle();
    point.m_angReading = archive.ReadAngle();
    ReadNumber(archive, point.m_dDist);
}

void WriteStakeOutPointArchive(CArchiveWriter& archive, const CStakeOutPoint& point) {
    archive.WriteString(point.m_strName);
    archive.WriteAngle(point.m_angA);
    archive.WriteAngle(point.m_angReading);
    archive.WriteDouble(point.m_dDist);
}

void ReadStakeOutTaskArchive(CArchiveReader& archive, CStakeOutTask& task) {
    task.m_strName = archive.ReadString();
    task.m_strSecond = archive.ReadString();
    task.m_bDraw = archive.ReadU16();
    task.m_nNumber = archive.ReadI32();
    ReadList(archive, task.m_Points, [&](CStakeOutPoint& point) { ReadStakeOutPointArchive(archive, point); });
}

void WriteStakeOutTaskArchive(CArchiveWriter& archive, const CStakeOutTask& task) {
    archive.WriteString(task.m_strName);
    archive.WriteString(task.m_strSecond);
    archive.WriteU16(task.m_bDraw);
    archive.WriteI32(task.m_nNumber);
    WriteList(archive, task.m_Points, "точки выноса",
              [&](const CStakeOutPoint& point) { WriteStakeOutPointArchive(archive, point); });
}

void ReadPerpStakeOutTaskArchive(CArchiveReader& archive, CPerpStakeOutTask& task) {
    task.m_strName = archive.ReadString();
    task.m_strSecond = archive.ReadString();
    task.m_bDraw = archive.ReadU16();
    task.m_nNumber = archive.ReadI32();
    // Each point in this list is the plain stake-out form followed by Sb and then Sp, so
    // ReadStakeOutPointArchive alone would leave the archive misaligned.
    ReadList(archive, task.m_Points, [&](CStakeOutPoint& point) {
        ReadStakeOutPointArchive(archive, point);
        ReadNumber(archive, point.m_dSb);
        ReadNumber(archive, point.m_dSp);
    });
}

void WritePerpStakeOutTaskArchive(CArchiveWriter& archive, const CPerpStakeOutTask& task) {
    archive.WriteString(task.m_strName);
    archive.WriteString(task.m_strSecond);
    archive.WriteU16(task.m_bDraw);
    archive.WriteI32(task.m_nNumber);
    // Sb and Sp follow each point in the same order the reader takes them.
    WriteList(archive, task.m_Points, "точки выноса методом перпендикуляров", [&](const CStakeOutPoint& point) {
        WriteStakeOutPointArchive(archive, point);
        archive.WriteDouble(point.m_dSb);
        archive.WriteDouble(point.m_dSp);
    });
}

// ---- collections of the object

void ReadPolarSurveyArchive(CArchiveReader& archive, CCollection<CPolarStation>& stations, int version,
                            const CProfile& profile) {
    // Version and profile are passed on because polar readings are the only forms here with
    // version-dependent fields and codes.
    ReadCollection(archive, stations,
                   [&](CPolarStation& station) { ReadPolarStationArchive(archive, station, version, profile); });
}

void WritePolarSurveyArchive(CArchiveWriter& archive, const CCollection<CPolarStation>& stations) {
    // The what text appears only in the length_error thrown when the collection holds more than
    // 65535 stations.
    WriteCollection(archive, stations, "станции полярной съемки",
                    [&](const CPolarStation& station) { WritePolarStationArchive(archive, station); });
}

void ReadPerpSurveyArchive(CArchiveReader& archive, CCollection<CPerpTask>& tasks) {
    ReadCollection(archive, tasks, [&](CPerpTask& task) { ReadPerpTaskArchive(archive, task); });
}

void WritePerpSurveyArchive(CArchiveWriter& archive, const CCollection<CPerpTask>& tasks) {
    WriteCollection(archive, tasks, "линии метода перпендикуляров",
                    [&](const CPerpTask& task) { WritePerpTaskArchive(archive, task); });
}

void ReadRoutesArchive(CArchiveReader& archive, CCollection<CRoute>& routes) {
    // Each route is read in point-chain form; the route collection carries its own count and
    // counter ahead of the routes.
    ReadCollection(archive, routes, [&](CRoute& route) { ReadPointChainArchive(archive, route); });
}

void WriteRoutesArchive(CArchiveWriter& archive, const CCollection<CRoute>& routes) {
    WriteCollection(archive, routes, "трассы", [&](const CRoute& route) { WritePointChainArchive(archive, route); });
}

void ReadAreasArchive(CArchiveReader& archive, CCollection<CParcel>& parcels) {
    // Parcels use the same chain form as routes but keep a separate count and counter.
    ReadCollection(archive, parcels, [&](CParcel& parcel) { ReadPointChainArchive(archive, parcel); });
}

void WriteAreasArchive(CArchiveWriter& archive, const CCollection<CParcel>& parcels) {
    WriteCollection(archive, parcels, "участки",
                    [&](const CParcel& parcel) { WritePointChainArchive(archive, parcel); });
}

void ReadStakeOutArchive(CArchiveReader& archive, CCollection<CStakeOutTask>& tasks) {
    // Only the plain stake-out point form is read here; Sb and Sp belong to the perpendicular
    // stake-out tasks.
    ReadCollection(archive, tasks, [&](CStakeOutTask& task) { ReadStakeOutTaskArchive(archive, task); });
}

void WriteStakeOutArchive(CArchiveWriter& archive, const CCollection<CStakeOutTask>& tasks) {
    WriteCollection(archive, tasks, "задачи выноса",
                    [&](const CStakeOutTask& task) { WriteStakeOutTaskArchive(archive, task); });
}

void ReadPerpStakeOutArchive(CArchiveReader& archive, CCollection<CPerpStakeOutTask>& tasks) {
    // Tasks of this collection carry Sb and Sp after every point, unlike the plain stake-out
    // collection.
    ReadCollection(archive, tasks, [&](CPerpStakeOutTask& task) { ReadPerpStakeOutTaskArchive(archive, task); });
}

void WritePerpStakeOutArchive(CArchiveWriter& archive, const CCollection<CPerpStakeOutTask>& tasks) {
    WriteCollection(archive, tasks, "задачи выноса методом перпендикуляров",
                    [&](const CPerpStakeOutTask& task) { WritePerpStakeOutTaskArchive(archive, task); });
}
