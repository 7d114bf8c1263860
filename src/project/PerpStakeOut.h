#pragma once
// Perpendicular stake-out: the elements of a design point from a base line between two
// control points (distance along the base from its start, forward positive; offset
// perpendicular to it, right of start -> end positive; direction angle and distance from the
// start).

#include <cstdint>

class CControlPoint;
class CPerpStakeOutTask;
class CPointCatalog;
class CStakeOutPoint;

// Fills the point's elements; -1 and nothing changed when start or end is not given.
int32_t ComputePerpStakeOut(CStakeOutPoint& point, const CControlPoint* start, const CControlPoint* end,
                            const CControlPoint& design);

// ComputePerpStakeOut for every point of the task whose design point exists; nothing when the
// base start or end is not in the control catalogue.
void ComputePerpStakeOutTask(CPerpStakeOutTask& task, const CPointCatalog& control, const CPointCatalog& design);
