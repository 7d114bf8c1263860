#include "planar/network/CircleIntersection.h"

#include <cmath>

namespace {

bool IsPositiveFinite(double value) { return std::isfinite(value) && value > 0; }

}  // namespace

CCircleIntersection IntersectCircles(const CPlanePoint& c1, double r1, const CPlanePoint& c2, double r2) {
    CCircleIntersection result;
    if (!IsPositiveFinite(r1) || !IsPositiveFinite(r2) || !std::isfinite(c1.m_dX) || !std::isfinite(c1.m_dY) ||
        !std::isfinite(c2.m_dX) || !std::isfinite(c2.m_dY))
        return result;
    const double dx = c2.m_dX - c1.m_dX;
    const double dy = c2.m_dY - c1.m_dY;
    const double d = std::hypot(dx, dy);
    if (!std::isfinite(d)) return result;
    // Centres whose distance is lost in the rounding of the lengths are one centre.
    if (!(d > 1e-12 * (r1 + r2))) {
        result.m_eMeeting = ECircleMeeting::Concentric;
        return result;
    }
    // a: from c1 along the line of the centres to the foot of the common chord; h: half the
    // chord. Written as a product so that circles far apart lose no digits.
    const double a = ((r1 - r2) * (r1 + r2) + d * d) / (2 * d);
    const double h2 = (r1 - a) * (r1 + a);
    if (!std::isfinite(a) || !std::isfinite(h2)) return result;
    if (h2 < 0) {
        // Touching circles land on either side of zero by rounding; only a clear gap is apart.
        result.m_eMeeting = d * std::sqrt(-h2) / (r1 * r2) < kMinCrossingSine ? ECircleMeeting::Tangent
                                                                              : ECircleMeeting::Apart;
        return result;
    }
    const double h = std::sqrt(h2);
    const double crossing = d * h / (r1 * r2);
    if (!(crossing >= kMinCrossingSine)) {
        result.m_eMeeting = ECircleMeeting::Tangent;
        return result;
    }
    const double ux = dx / d;
    const double uy = dy / d;
    const double fx = c1.m_dX + a * ux;
    const double fy = c1.m_dY + a * uy;
    // X north, Y east: the clockwise normal of (ux, uy) is (-uy, ux).
    result.m_Right = CPlanePoint{fx - h * uy, fy + h * ux};
    result.m_Left = CPlanePoint{fx + h * uy, fy - h * ux};
    if (!std::isfinite(result.m_Right.m_dX) || !std::isfinite(result.m_Right.m_dY) ||
        !std::isfinite(result.m_Left.m_dX) || !std::isfinite(result.m_Left.m_dY))
        return result;
    result.m_eMeeting = ECircleMeeting::Two;
    result.m_dCrossingSine = crossing > 1 ? 1.0 : crossing;
    return result;
}
