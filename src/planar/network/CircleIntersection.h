#pragma once
// The intersection of two circles in the plane: the two places a point can take when its
// distances from two known points are measured. Degenerate meetings (circles that do not meet,
// circles that only touch, circles about one centre, lengths that are not positive finite
// numbers) give no point at all, so that nothing non-finite or arbitrary can come out.

#include "core/angles/PlaneGeometry.h"

enum class ECircleMeeting {
    Two,         // two distinct points
    Apart,       // the circles do not meet (one too far from, or inside, the other)
    Tangent,     // they only touch: the point cannot be placed across the line of the centres
    Concentric,  // one centre (or two centres closer than any length can tell apart)
    Invalid,     // a radius or a coordinate that is not a positive finite number
};

struct CCircleIntersection {
    ECircleMeeting m_eMeeting = ECircleMeeting::Invalid;
    // With Two: the point to the right of the line from the first centre to the second (seen
    // along it, the side a clockwise turn reaches) and the one to the left.
    CPlanePoint m_Right;
    CPlanePoint m_Left;
    // With Two: the sine of the angle under which the two circles cross (1 when they cross at
    // right angles, towards 0 as they come to touch). The stronger the crossing, the less an
    // error of the distances moves the point.
    double m_dCrossingSine = 0.0;
};

// The crossing sine below which two circles are taken as touching: the two points then lie
// closer together than the rounding of the computation can place them.
inline constexpr double kMinCrossingSine = 1e-6;

// Where the circle of radius r1 (metres) about c1 meets the circle of radius r2 about c2.
CCircleIntersection IntersectCircles(const CPlanePoint& c1, double r1, const CPlanePoint& c2, double r2);
