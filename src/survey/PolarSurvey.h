#pragma once
// The polar (tacheometric) survey: the limb orientation of a station from its orientation
// records, the computation of one reading in each record format, the refresh of a station from
// the catalogue, and the collection of computed points into a catalogue. The records stay plain
// data (model/SurveyRecords.h); everything computed about them lives here.

#include <cstdint>

#include "model/Collection.h"
#include "model/records/SurveyRecords.h"

class CPointCatalog;
class CProfile;

// Record format codes of CPolarReading::m_nFormat (the entered quantities; K, the code, always).
namespace polar_format {
inline constexpr uint32_t kVLRB = 0;     // "V L R B K"
inline constexpr uint32_t kVLRdH = 1;    // "V L R dH K"
inline constexpr uint32_t kVLB = 4;      // "V L B K"
inline constexpr uint32_t kVdH = 5;      // "V dH K"
inline constexpr uint32_t kLRB = 6;      // "L R B K"
inline constexpr uint32_t kRS = 8;       // "R S K"
inline constexpr uint32_t kAS = 9;       // "A S K"
inline constexpr uint32_t kXY = 10;      // "X Y K"
inline constexpr uint32_t kXYHV = 11;    // "X Y H V K"
inline constexpr uint32_t kVDRB = 12;    // "V D R B K"
inline constexpr uint32_t kVDRdH = 13;   // "V D R dH K"
inline constexpr uint32_t kVDB = 14;     // "V D B K"
inline constexpr uint32_t kDRB = 15;     // "D R B K"
inline constexpr uint32_t kNone = 100;   // no format chosen: computes nothing
}  // namespace polar_format

// Computes m_dLimbZero (radians) as the plain mean of the orientation differences of the
// records with a name. Returns -1 and changes nothing when the station has no orientation
// records (then *maxDeviation = 0, *index = 0); else 0. When asked, *maxDeviation (radians)
// and *index (position among all orientation records) name the record farthest from the mean;
// with fewer than two named records they are 1e-08 and -1.
int32_t ComputeLimbZero(CPolarStation& station, double* maxDeviation = nullptr,
                        int32_t* index = nullptr);

// Computes one reading of this station by the reading's m_nFormat (codes 2, 3 and 7 as 0, 1
// and 6; any code outside 0..15 computes nothing). Division by a zero distance or by
// cos(90 deg) leaves non-finite values in the reading, as measured data would. Returns 0.
int32_t ComputeReading(const CPolarStation& station, CPolarReading& reading);

// ComputeLimbZero, then every reading in order (a reading of format 0 first takes the
// station's format). -1 when the station has no readings, else 0.
int32_t ComputeStation(CPolarStation& station);

// Copies X, Y, H of the station point and X, Y of each orientation point from the catalogue.
// -1 when the station point is missing (nothing changed) or an orientation point is missing
// (the later orientation records are left as they were); else 0.
int32_t RefreshFromCatalog(CPolarStation& station, const CPointCatalog& catalog);

// Gives the reading the station's format code and appends it; returns the stored reading.
CPolarReading& AddReading(CPolarStation& station, CPolarReading reading);

// Refreshes the station from the catalogue, computes its orientation and then its readings:
// what opening the project gives the station.
void RecomputeStation(CPolarStation& station, const CPointCatalog& catalog);
// RecomputeStation for every station that has readings.
void RecomputeSurvey(CCollection<CPolarStation>& stations, const CPointCatalog& catalog);

// The instrument height or horizon entered in the stations table: with horizonEntered the value
// is the horizon ("ГИ задан") and the height follows from the station's H, else the reverse.
void SetInstrumentHeight(CPolarStation& station, double value, bool horizonEntered);

// Adds one catalogue point per reading (named "station:reading" while "Import Marks" is set).
// A name the catalogue holds already, and a reading whose X, Y or H is not finite, add nothing.
// Returns the number of points added.
int CollectPoints(const CPolarStation& station, const CProfile& profile, CPointCatalog& target);

// True when the reading's coordinates and height may go into a catalogue.
bool HasFinitePosition(double x, double y, double h);
