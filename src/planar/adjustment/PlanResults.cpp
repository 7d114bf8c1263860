/*
 * Writes a task's computation status into the low half of its status word, and copies a network
 * point's finite X and Y into a catalogue point.
 */
#include "planar/adjustment/PlanResults.h"

#include <cmath>

#include "model/ControlPoint.h"
#include "model/records/PlanTask.h"
#include "planar/network/PlanNetwork.h"

void SetComputationStatus(CPlanTask& task, uint16_t status) {
    task.m_nStatus = (task.m_nStatus & 0xFFFF0000u) | status;
}

void CopyPlanCoordinates(const CNetPoint& from, CControlPoint& to) {
    if (!std::isfinite(from.m_dX) || !std::isfinite(from.m_dY)) return;
    to.m_dX = from.m_dX;
    to.m_dY = from.m_dY;
}
