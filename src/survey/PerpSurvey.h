#pragma once
// The perpendicular method: points measured along a base line between two catalogue points
// (distance along the line from its start, offset to the right), or given by coordinates, and
// their collection into a catalogue.

#include <cstdint>
#include <string_view>

#include "model/Collection.h"
#include "model/records/SurveyRecords.h"

class CPointCatalog;
class CProfile;

namespace perp_format {
inline constexpr uint16_t kSbSp = 1;  // "Sb Sp": offsets entered
inline constexpr uint16_t kXY = 2;    // "X Y": coordinates entered
}  // namespace perp_format

// Copies X and Y of the start and then of the end point. -1 when the start is missing (nothing
// copied) or the end is missing (the start copied); else 0.
int32_t RefreshFromCatalog(CPerpTask& task, const CPointCatalog& catalog);

// Direction angle of the base line, radians in [0, 2 pi); 0 when its ends coincide.
double BaseDirection(const CPerpTask& task);
// Length of the base line, metres.
double BaseLength(const CPerpTask& task);

// Computes one point by its format: 1 gives A, distance, X, Y from Sb, Sp; 2 gives Sb, Sp, A
// and distance from X, Y. Any other format computes nothing. Returns 0.
int32_t ComputePoint(const CPerpTask& task, CPerpPoint& point);

// Refreshes every task from the catalogue (a missing base point keeps the stored base) and
// computes all its points.
void RecomputeSurvey(CCollection<CPerpTask>& tasks, const CPointCatalog& catalog);

// Whether the name is the base start or end (exact comparison).
bool IsBaseEnd(const CPerpTask& task, std::string_view name);

// Adds one catalogue point per point (named "start-end:point" while "Import Marks" is set).
// A name the catalogue holds already, and a point whose X, Y or H is not finite, add nothing.
// Returns the number of points added.
int CollectPoints(const CPerpTask& task, const CProfile& profile, CPointCatalog& target);
