#pragma once
// The iterated adjustment: the linearised step of CPlanNetwork::Adjust repeated from the
// corrected coordinates until the largest coordinate correction of a step falls below a tenth
// of a millimetre. A single step leaves the error of the approximate coordinates in the result
// (tenths of a millimetre from approximations a few centimetres off, far more from rough
// ones); the repeated steps reach the least-squares solution itself.

#include "planar/adjustment/PlanAdjustment.h"

inline constexpr double kConvergenceLimit = 0.0001;  // metres
inline constexpr int kMaxAdjustmentSteps = 10;
inline constexpr const char* kNotConverging =
    "Сеть не может быть уравнена: уравнивание не сходится за %d шагов (наибольшая поправка "
    "последнего шага %.1f мм).";

struct CIterationSummary {
    int m_nSteps = 0;                // steps that ran
    double m_dLastCorrection = 0.0;  // metres: the largest coordinate correction of the last step
};

// Runs the steps. Done: the network holds the converged coordinates, mu the unit weight error
// at them. Otherwise (a step fails, or the corrections are still not below the limit after
// kMaxAdjustmentSteps steps) the network's coordinates are as they were before the first step
// and failure says why; summary tells how far it came either way.
EAdjustResult AdjustIterated(CPlanNetwork& network, double& mu, CIterationSummary& summary,
                             CAdjustmentFailure* failure = nullptr);
