#pragma once
// The unit weight error sums of a network at its adjusted coordinates moved by a small change
// of the corrections, without computing any direction angle or length again from scratch: the
// free term of every observation at the adjusted coordinates is kept, and a trial computes only
// how much each direction turns and each length grows when its ends move. The turn is the
// angle between the old and the new vector (a short series when it is small), the growth a
// difference of squares divided by a sum, so neither loses digits to cancellation.

#include <cstdint>
#include <vector>

#include <Eigen/Core>

#include "planar/NormalSystem.h"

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
    // A direction from a station: where the corrections of its ends are (an initial point's
    // place holds zeros), the coordinate differences at the adjusted coordinates, and whether an
    // angle or a direction angle turns with it.
    struct CDirection {
        uint32_t m_nFrom = 0;
        uint32_t m_nTo = 0;
        double m_dX = 0.0;
        double m_dY = 0.0;
        bool m_bTurns = true;
    };
    // An observation: the angle between two directions of a station (back, fore), or a side's
    // direction angle (back unused) or length.
    struct CObservation {
        enum EKind : uint8_t { kAngle, kAzimuth, kDistance };
        EKind m_eKind = kAngle;
        uint32_t m_nBack = 0;  // directions
        uint32_t m_nFore = 0;
        double m_dWeight = 0.0;
        double m_dFree = 0.0;    // at the adjusted coordinates
        double m_dLength = 0.0;  // distances
    };
    // The observations of one station or side, consecutive in the list.
    struct CGroup {
        const void* m_pOwner = nullptr;
        uint32_t m_nFirstDirection = 0;
        uint32_t m_nDirections = 0;
        uint32_t m_nFirstObservation = 0;
        uint32_t m_nObservations = 0;
    };

    void AddGroup(const void* owner, size_t firstDirection, size_t firstObservation);

    std::vector<CDirection> m_Directions;
    std::vector<CObservation> m_Observations;
    std::vector<CGroup> m_Groups;
    int64_t m_nUnknowns = 0;
    // Reused by every trial: the turn of each direction, the corrections' change by place.
    mutable std::vector<double> m_Turns;
    mutable std::vector<double> m_Change;
};
