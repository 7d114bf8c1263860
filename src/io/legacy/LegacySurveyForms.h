#pragma once
// Archive forms of the field-survey and project-data records inside a legacy project archive:
// polar stations (orientations, readings), perpendicular-method base lines, routes and
// parcels, stake-out and perpendicular stake-out tasks, and the two framings they use. A
// collection of the object is a 16-bit count, the 32-bit identifier counter and the records; a
// list inside a record is a 16-bit count and the records. Readers throw CArchiveError on
// malformed data; writers throw std::length_error when a list has more than 65535 records,
// which the 16-bit count cannot say.

#include <cstdint>
#include <string>
#include <string_view>

#include "io/legacy/ArchiveStream.h"
#include "model/Collection.h"

class CProfile;
class CPolarStation;
class CPolarOrientation;
class CPolarReading;
class CPerpTask;
class CPerpPoint;
class CPointChain;
class CRoute;
class CParcel;
class CRoutePoint;
class CStakeOutTask;
class CPerpStakeOutTask;
class CStakeOutPoint;

// Readings come in three versions: 1 has neither the measured distance D nor the code, 2 adds
// D, 3 adds the code as a 32-bit number. Writers always write version 3.
inline constexpr int kLegacyReadingVersion1 = 1;
inline constexpr int kLegacyReadingVersion2 = 2;
inline constexpr int kLegacyReadingVersion3 = 3;

// The 32-bit number that carries a code: its decimal digits. An empty code, a code with any
// character other than a digit, and a number above 4294967295 have no such form: 0.
uint32_t LegacyCodeNumber(std::string_view code);

// ---- single records

void ReadPolarOrientationArchive(CArchiveReader& archive, CPolarOrientation& orientation);
void WritePolarOrientationArchive(CArchiveWriter& archive, const CPolarOrientation& orientation);

// The code of version 3 becomes its digits zero-padded to "Code Length" of the profile.
void ReadPolarReadingArchive(CArchiveReader& archive, CPolarReading& reading, int version,
                             const CProfile& profile);
void WritePolarReadingArchive(CArchiveWriter& archive, const CPolarReading& reading);

// A station whose instrument height is 0 and whose horizon is not reads with the horizon
// entered (bit 2 of the flags). The two counted lists of 16-bit values are consumed and
// dropped; they are written empty.
void ReadPolarStationArchive(CArchiveReader& archive, CPolarStation& station, int version,
                             const CProfile& profile);
void WritePolarStationArchive(CArchiveWriter& archive, const CPolarStation& station);

void ReadPerpPointArchive(CArchiveReader& archive, CPerpPoint& point);
void WritePerpPointArchive(CArchiveWriter& archive, const CPerpPoint& point);
void ReadPerpTaskArchive(CArchiveReader& archive, CPerpTask& task);
void WritePerpTaskArchive(CArchiveWriter& archive, const CPerpTask& task);

void ReadRoutePointArchive(CArchiveReader& archive, CRoutePoint& point);
void WriteRoutePointArchive(CArchiveWriter& archive, const CRoutePoint& point);
// A route and a parcel share this form.
void ReadPointChainArchive(CArchiveReader& archive, CPointChain& chain);
void WritePointChainArchive(CArchiveWriter& archive, const CPointChain& chain);

// A point of a stake-out task: name, direction angle, circle reading, distance (its Sb and Sp
// belong to the perpendicular stake-out and are not in this form).
void ReadStakeOutPointArchive(CArchiveReader& archive, CStakeOutPoint& point);
void WriteStakeOutPointArchive(CArchiveWriter& archive, const CStakeOutPoint& point);
void ReadStakeOutTaskArchive(CArchiveReader& archive, CStakeOutTask& task);
void WriteStakeOutTaskArchive(CArchiveWriter& archive, const CStakeOutTask& task);
void ReadPerpStakeOutTaskArchive(CArchiveReader& archive, CPerpStakeOutTask& task);
void WritePerpStakeOutTaskArchive(CArchiveWriter& archive, const CPerpStakeOutTask& task);

// ---- the collections of the survey object (count, counter, records)

void ReadPolarSurveyArchive(CArchiveReader& archive, CCollection<CPolarStation>& stations, int version,
                            const CProfile& profile);
void WritePolarSurveyArchive(CArchiveWriter& archive, const CCollection<CPolarStation>& stations);
void ReadPerpSurveyArchive(CArchiveReader& archive, CCollection<CPerpTask>& tasks);
void WritePerpSurveyArchive(CArchiveWriter& archive, const CCollection<CPerpTask>& tasks);
void ReadRoutesArchive(CArchiveReader& archive, CCollection<CRoute>& routes);
void WriteRoutesArchive(CArchiveWriter& archive, const CCollection<CRoute>& routes);
void ReadAreasArchive(CArchiveReader& archive, CCollection<CParcel>& parcels);
void WriteAreasArchive(CArchiveWriter& archive, const CCollection<CParcel>& parcels);
void ReadStakeOutArchive(CArchiveReader& archive, CCollection<CStakeOutTask>& tasks);
void WriteStakeOutArchive(CArchiveWriter& archive, const CCollection<CStakeOutTask>& tasks);
void ReadPerpStakeOutArchive(CArchiveReader& archive, CCollection<CPerpStakeOutTask>& tasks);
void WritePerpStakeOutArchive(CArchiveWriter& archive, const CCollection<CPerpStakeOutTask>& tasks);
