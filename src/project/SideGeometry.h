#pragma once
// Small helpers shared by the project computations: the direction and length of a side
// between two design points, guarded so that damaged coordinates (infinities, NaN) never turn
// into undefined conversions or non-finite results.

#include <cmath>
#include <cstdint>

#include "core/angles/AngleValue.h"

namespace project_detail {

// sqrt(dX^2 + dY^2), or 0 when that is not a finite number.
inline double SideLength(double dX, double dY) {
    const double length = std::sqrt(dX * dX + dY * dY);
    return std::isfinite(length) ? length : 0.0;
}

// CAngleValue::SetDirection, refused (angle unchanged, false) also for non-finite differences.
inline bool SetSideDirection(CAngleValue& angle, double dX, double dY) {
    if (!std::isfinite(dX) || !std::isfinite(dY)) return false;
    return angle.SetDirection(dX, dY);
}

// The whole seconds of an angle as statements print them (cut towards zero).
inline int32_t WholeSeconds(const CAngleValue& angle) {
    const double seconds = angle.m_dSeconds;
    return std::isfinite(seconds) ? static_cast<int32_t>(seconds) : 0;
}

}  // namespace project_detail
