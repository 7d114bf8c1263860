#pragma once
// What the planar commands write back into a project: the computation status of a task and
// the coordinates of a network point in its catalogue point.

#include <cstdint>

class CControlPoint;
class CPlanTask;
struct CNetPoint;

// The computation status lives in the low 16 bits of the task's status word; the high bits
// are kept. 0 nothing computed, 1 approximate coordinates of all points, 2 adjusted.
void SetComputationStatus(CPlanTask& task, uint16_t status);

// X and Y of the network point into the catalogue point; a coordinate that is not finite is
// never written (the catalogue keeps its value).
void CopyPlanCoordinates(const CNetPoint& from, CControlPoint& to);
