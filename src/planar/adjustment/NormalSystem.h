#pragma once
// The part the adjustment and the precision estimation share: the observation walk, the
// residual sums of the unit weight error, and the normal equations formed, checked and
// factorised, with the reasons a network cannot be determined.

#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#include "planar/adjustment/PlanAdjustment.h"

// The sum of the counted weighted squared residuals and their count less twice the unknowns
// (negative when fewer observations are counted than there are unknowns).
struct CResidualSums {
    double m_dSum = 0.0;
    int64_t m_nCount = 0;         // counted observations minus unknowns
    int64_t m_nRedundancy = 0;    // all observations minus unknowns
    // Counts one observation; its weighted squared residual (v = -l gives the same square)
    // is summed when it is above the threshold.
    void Add(const CLinearObservation& observation) {
        ++m_nRedundancy;
        const double weighted = observation.m_dFree * observation.m_dFree * observation.m_dWeight;
        if (weighted > kResidualThreshold) {
            m_dSum += weighted;
            ++m_nCount;
        }
    }
    // The divisor of the unit weight error: the count, with 0 taken as 1. A negative count
    // with enough observations only means residuals below the threshold (data that fit
    // exactly): it is taken as 1 too. 0 when there are fewer observations than unknowns.
    double Divisor() const {
        if (m_nRedundancy < 0) return 0.0;
        return m_nCount <= 0 ? 1.0 : static_cast<double>(m_nCount);
    }
};
CResidualSums ComputeResidualSums(const CPlanNetwork& network);

// False when the weight, the free term or a coefficient is not a number or infinite.
bool IsFinite(const CLinearObservation& observation);
// An angular free term brought into [-pi, pi].
double ReduceHalfTurn(double value);

struct CNetStation;
struct CNetSide;
// The observations of one station, or of one side, as the walk over the network gives them.
void AppendStationObservations(const CPlanNetwork& network, const CNetStation& station,
                               std::vector<CLinearObservation>& observations);
void AppendSideObservations(const CNetSide& side, std::vector<CLinearObservation>& observations);

struct CNormalSystem {
    CSparseMatrix m_Normal;
    Eigen::VectorXd m_Rhs;
    std::unique_ptr<CNormalSolver> m_pSolver;  // factorised; null when there is no unknown
    std::vector<const CNetPoint*> m_ByUnknown;  // the point of each unknown index
};

// Forms N and L at the current coordinates and factorises N with the network's solver. False
// when the network cannot be determined (no initial point, a point without any equation, an
// observation that cannot be linearised, a singular or indefinite N); failure then says why.
// Throws std::bad_alloc when memory runs out.
bool FormAndFactorize(const CPlanNetwork& network, bool sidePattern, CNormalSystem& system,
                      CAdjustmentFailure& failure);

// The normal system at the network's current (adjusted) coordinates from which the estimates
// that need Q = N^-1 are made (the precision, the diagnostics): formed with the side pattern,
// factorised, with the unit weight error mu. One system serves all of them, so Q is factorised
// and inverted once.
struct CCofactorSystem {
    CNormalSystem m_System;
    double m_dMu = 0.0;
};
// False when the network cannot be determined or has fewer observations than unknowns (failure
// says why). Throws std::bad_alloc when memory runs out.
bool FormCofactorSystem(const CPlanNetwork& network, CCofactorSystem& cofactors, CAdjustmentFailure& failure);

// Forms the cofactor system and hands it to use. False when the network cannot be determined
// or memory runs out (failure, when given, says why); use is then not called.
template <class Use>
bool WithCofactorSystem(const CPlanNetwork& network, CAdjustmentFailure* failure, Use&& use) {
    CAdjustmentFailure local;
    CAdjustmentFailure& why = failure ? *failure : local;
    why = CAdjustmentFailure{};
    try {
        CCofactorSystem cofactors;
        if (!FormCofactorSystem(network, cofactors, why)) return false;
        use(static_cast<const CCofactorSystem&>(cofactors));
        return true;
    } catch (const std::bad_alloc&) {
        why = CAdjustmentFailure{};
        why.m_strReason = kAdjustOutOfMemory;
        return false;
    }
}

// The precision rows (PlanAdjustment.h) from a cofactor system of the network.
CPrecisionEstimate EstimatePrecision(const CPlanNetwork& network, const CCofactorSystem& cofactors);

// The failure text naming the given points (kNotDeterminedPoints).
void SetUndetermined(CAdjustmentFailure& failure, std::vector<std::string> names);
