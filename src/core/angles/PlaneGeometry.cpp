#include "core/angles/PlaneGeometry.h"

#include <cmath>

#include "core/angles/AngleConstants.h"

double DirectionAngle(double xa, double ya, double xb, double yb) {
    const double dx = xb - xa;
    const double dy = yb - ya;
    // atan2 of signed zeros can give pi for equal points; equal points give 0.
    if (dx == 0 && dy == 0) return 0.0;
    double angle = std::atan2(dy, dx);
    if (angle < 0) {
        angle += angle::kFullTurn;
        // A direction a hair below north rounds up to a full turn; it is north.
        if (angle >= angle::kFullTurn) angle = 0.0;
    }
    return angle + 0.0;  // no negative zero
}

double Distance(double xa, double ya, double xb, double yb) {
    const double dx = xb - xa;
    const double dy = yb - ya;
    return std::sqrt(dx * dx + dy * dy);
}

CPlanePoint PolarPoint(double x0, double y0, double alpha, double d) {
    return CPlanePoint{x0 + d * std::cos(alpha), y0 + d * std::sin(alpha)};
}
