#pragma once
// The unit weight error sums of a network at its adjusted coordinates moved by a small change
// of the corrections, without computing any direction angle or length again from scratch: the
// free term of every observation at the adjusted coordinates is kept, and a trial computes only
// how much each direction turns and each length grows when its ends move. The turn is the
// angle between the old and the new vector (a short series when it is small), the growth a
// difference of squares divided by a sum, so neither loses digits to cancellation.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <Eigen/Core>

#include "planar/adjustment/NormalSystem.h"

class CPlanNetwork;
struct CNetSide;
struct CNetStation;

class CTrialResiduals {
public:
    // The network's points must hold the adjusted coordinates while this is made.
    explicit CTrialResiduals(const CPlanNetwork& network);

    // The sums over every observation except those of the excluded station and side, with the
    // corrections changed by change (one value per unknown, as the normal equations number them).
    CResidualSums Sums(const Eigen::VectorXd& change, const CNetStation* excludedStation,
                       const CNetSide* excludedSide) const;

private:
    // A direction from a station (or along a side): where the corrections of its ends are (an
    // initial point's place holds zeros), the coordinate differences at the adjusted
    // coordinates and the inverse of their squared length.
    struct CDirection {
        uint32_t m_nFrom = 0;
        uint32_t m_nTo = 0;
        double m_dX = 0.0;
        double m_dY = 0.0;
        double m_dInverse = 0.0;
    };
    // The angle between two directions of a station, a side's direction angle, a side's length;
    // each with its weight and its free term at the adjusted coordinates.
    struct CAngle {
        uint32_t m_nBack = 0;
        uint32_t m_nFore = 0;
        double m_dWeight = 0.0;
        double m_dFree = 0.0;
    };
    struct CAzimuth {
        uint32_t m_nDirection = 0;
        double m_dWeight = 0.0;
        double m_dFree = 0.0;
    };
    struct CLength {
        uint32_t m_nDirection = 0;
        double m_dWeight = 0.0;
        double m_dFree = 0.0;
        double m_dLength = 0.0;
    };
    // Where one station's or side's observations lie in the three lists.
    struct CRanges {
        size_t m_nAngles[2] = {0, 0};
        size_t m_nAzimuths[2] = {0, 0};
        size_t m_nLengths[2] = {0, 0};
    };

    CRanges RangesOf(const void* owner) const;

    std::vector<CDirection> m_Directions;
    std::vector<CAngle> m_Angles;
    std::vector<CAzimuth> m_Azimuths;
    std::vector<CLength> m_Lengths;
    std::unordered_map<const void*, CRanges> m_Owners;
    int64_t m_nUnknowns = 0;
    // Reused by every trial: the turn of each direction, the corrections' change by place.
    mutable std::vector<double> m_Turns;
    mutable std::vector<double> m_Change;
};
