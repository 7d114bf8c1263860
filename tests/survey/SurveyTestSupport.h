#pragma once
// Helpers of the field-survey tests: angles in degrees, angle comparison modulo a turn, and
// small catalogue builders.

#include <cmath>
#include <memory>
#include <string>

#include "core/angles/AngleValue.h"
#include "model/PointCatalog.h"

namespace survey_test {

inline constexpr double kPi = 3.141592653589793;

inline double Rad(double degrees) { return degrees * kPi / 180.0; }

inline CAngleValue Dms(int d, int m, double s) {
    CAngleValue a;
    a.SetDms(d, static_cast<uint16_t>(m), s);
    return a;
}

inline CAngleValue FromRadians(double r) {
    CAngleValue a;
    a.SetRadians(r);
    return a;
}

// Difference of two directions reduced into (-pi, pi].
inline double AngleGap(double a, double b) {
    double d = std::fmod(a - b, 2 * kPi);
    if (d > kPi) d -= 2 * kPi;
    if (d <= -kPi) d += 2 * kPi;
    return d;
}

inline CControlPoint* AddPoint(CPointCatalog& catalog, const std::string& name, double x, double y,
                               double h = 0.0, uint32_t flags = 0x1) {
    auto point = std::make_unique<CControlPoint>(name);
    point->m_dX = x;
    point->m_dY = y;
    point->m_dH = h;
    point->m_nFlags = flags;
    catalog.Add(std::move(point));
    return catalog.Lookup(name);
}

}  // namespace survey_test
