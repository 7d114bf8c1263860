#pragma once
// CVerticalAngle: the whole degrees and minutes of the vertical angle by which a measured
// distance is reduced to the horizontal (its seconds play no part). It is never normalised
// into one turn: a negative angle keeps its sign on the degrees, or on the minutes when the
// degrees are 0, so that -2 deg 30' is {-2, 30} and -0 deg 30' is {0, -30}.

#include <cstdint>
#include <cstdlib>

#include "core/angles/AngleConstants.h"

struct CVerticalAngle {
    int32_t m_nDegrees = 0;
    int32_t m_nMinutes = 0;  // a magnitude, except that it carries the sign when the degrees are 0

    bool operator==(const CVerticalAngle&) const = default;

    bool IsNegative() const { return m_nDegrees < 0 || (m_nDegrees == 0 && m_nMinutes < 0); }
    // The magnitudes, in 64 bits: the most negative 32-bit value has no 32-bit magnitude.
    int64_t DegreesMagnitude() const { return std::llabs(int64_t{m_nDegrees}); }
    int64_t MinutesMagnitude() const { return std::llabs(int64_t{m_nMinutes}); }
    // |degrees| * pi/180 + |minutes| * pi/10800, negated for a negative angle.
    double ToRadians() const {
        const double v = static_cast<double>(DegreesMagnitude()) * angle::kRadPerDegree +
                         static_cast<double>(MinutesMagnitude()) * angle::kRadPerMinute;
        return IsNegative() ? -v : v;
    }
};
