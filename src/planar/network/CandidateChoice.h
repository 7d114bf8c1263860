#pragma once
// Which of two places a point takes when two measurements leave it ambiguous (the two
// intersections of two circles): every further measurement of the point that joins it only to
// known points is evaluated at both places, weighted as the adjustment weighs it. A clear
// difference decides; otherwise a rough position the point already has (typed by the user, or
// left by an earlier computation) decides when it lies plainly near one of them; otherwise
// nothing decides and the point is left for later.

#include <optional>
#include <unordered_map>
#include <vector>

#include "core/angles/PlaneGeometry.h"

class CPlanNetwork;
struct CNetPoint;
struct CNetStation;
struct CNetDirection;

// The weighted squared misfit by which one place must fit the further measurements better than
// the other to be taken: three standard errors of one measurement.
inline constexpr double kDecisiveMisfit = 9.0;
// A rough position decides when it lies within this share of the distance between the two
// places from one of them.
inline constexpr double kRoughPositionShare = 0.25;

// The stations of a network by their point and by their targets, gathered once for a pass.
class CStationIndex {
public:
    explicit CStationIndex(const CPlanNetwork& network);

    struct CSighting {
        const CNetStation* m_pStation;
        const CNetDirection* m_pDirection;
    };
    const std::vector<const CNetStation*>& At(const CNetPoint* point) const;
    const std::vector<CSighting>& SightingsOf(const CNetPoint* point) const;

private:
    std::unordered_map<const CNetPoint*, std::vector<const CNetStation*>> m_At;
    std::unordered_map<const CNetPoint*, std::vector<CSighting>> m_Sightings;
};

// The place (first or second) the point takes, or nullopt when nothing decides.
std::optional<CPlanePoint> ChooseCandidate(const CNetPoint& point, const CStationIndex& stations,
                                           const CPlanePoint& first, const CPlanePoint& second);
