/*
 * Holds an angle as degrees, minutes and seconds and moves it between that form, radians and
 * coordinate differences. Triples and copies pass through Normalize, and radians pass through
 * SetRadiansRaw, so a stored angle is normally non-negative and within one turn; ToRadians and
 * DmsToRadians read it back. An undefined angle is marked only by non-finite seconds. Every
 * comparison with NaN is false, so Normalize and the seconds tolerance leave such an angle
 * untouched when it is copied.
 */
#include "core/angles/AngleValue.h"

#include <cmath>
#include <limits>

#include "core/angles/AngleConstants.h"

using namespace angle;

namespace {

// Saturates instead of wrapping, so degrees computed in 64 bits from an extreme input still fit
// the 32-bit member.
int32_t ClampToInt32(int64_t value) {
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

}  // namespace

CAngleValue::CAngleValue(const CAngleValue& other)
    : m_nDegrees(other.m_nDegrees), m_nMinutes(other.m_nMinutes), m_dSeconds(other.m_dSeconds) {
    // A copy of a negative triple comes out already within one turn; an undefined angle (NaN
    // seconds, zero degrees) passes through unchanged.
    Normalize();
}

CAngleValue& CAngleValue::operator=(const CAngleValue& other) {
    m_nDegrees = other.m_nDegrees;
    m_nMinutes = other.m_nMinutes;
    m_dSeconds = other.m_dSeconds;
    Normalize();
    return *this;
}

bool CAngleValue::SetDms(int32_t degrees, uint16_t minutes, double seconds) {
    m_nDegrees = degrees;
    m_nMinutes = minutes;
    m_dSeconds = seconds;
    Normalize();
    return true;
}

void CAngleValue::Normalize(bool forceNegative) {
    // Example: -10°30'15" gives seconds 45, minutes 29 and degrees 349, that is 349°29'45", which
    // is 360° - 10.504°. With forceNegative, 0°30'0" becomes 359°30'.
    if (m_nDegrees < 0 || m_dSeconds < 0 || forceNegative) {
        // The minutes and seconds are magnitudes of a negative angle: take the complement
        // within the degree below.
        double seconds = 60.0 - std::fabs(m_dSeconds);
        int64_t minutes = 59 - int64_t(m_nMinutes);
        int64_t degrees = int64_t(m_nDegrees) + 359;
        // Zero seconds would complement to a full 60, so the minutes take the whole borrow
        // instead: -10°30'0" keeps 30 minutes, not 29, and becomes 349°30'0".
        if (60.0 - seconds < kSecondsTolerance) {
            seconds = 0.0;
            minutes = 60 - int64_t(m_nMinutes);
        }
        // Zero minutes and zero seconds reach 60 minutes here: -10°0'0" becomes 350°0'0".
        if (minutes == 60) {
            minutes = 0;
            degrees = int64_t(m_nDegrees) + 360;
        }
        // Minutes or seconds of 60 and more would leave negative complements; borrow from the
        // unit above so that the stored value stays the same angle.
        if (seconds < 0.0) {
            // Example: -10°0'75" gives seconds -15 and minutes 59 above; one minute is borrowed,
            // leaving 349°58'45". fmin keeps the cast defined for huge seconds.
            const double borrow = std::ceil(-seconds / 60.0);
            seconds += borrow * 60.0;
            minutes -= static_cast<int64_t>(std::fmin(borrow, 1e15));
        }
        if (minutes < 0) {
            const int64_t borrow = (-minutes + 59) / 60;
            minutes += borrow * 60;
            degrees -= borrow;
        }
        // Only degrees below -359 get here: -400°30'0" reaches -41 and is stored as 319°30'.
        if (degrees < 0) degrees += 360;
        m_nDegrees = ClampToInt32(degrees);
        m_nMinutes = static_cast<uint16_t>(minutes);
        m_dSeconds = seconds;
    }
    // Also drops a positive remainder below the tolerance; NaN seconds fail the comparison and
    // stay as they are.
    if (m_dSeconds < kSecondsTolerance) m_dSeconds = 0.0;
}

bool CAngleValue::SetRadians(double radians) {
    double a = std::fabs(radians);
    // Whole turns are removed from the magnitude only when it exceeds one turn.
    if (a > kFullTurn) a = a - std::floor(a * kInverseTurn) * kFullTurn;
    // A negative angle is measured back from a full turn: -pi/2 becomes 3pi/2.
    if (radians < 0) a = kFullTurn - a;
    SetRadiansRaw(a);
    return true;
}

void CAngleValue::SetRadiansRaw(double radians) {
    double degrees = std::fabs(radians) * kDegreesPerRad;
    if (!std::isfinite(degrees)) {
        // No angle to keep; a defined zero is better than an undefined conversion.
        m_nDegrees = 0;
        m_nMinutes = 0;
        m_dSeconds = 0.0;
        return;
    }
    // Whole turns beyond the 32-bit degree range cannot be stored; drop them.
    if (degrees >= 2147483648.0) degrees = std::fmod(degrees, 360.0);
    const double wholeDegrees = std::floor(degrees);
    const double minutes = (degrees - wholeDegrees) * 60.0;
    const double wholeMinutes = std::floor(minutes);
    const double seconds = (minutes - wholeMinutes) * 60.0;
    m_nDegrees = static_cast<int32_t>(wholeDegrees);
    m_nMinutes = static_cast<uint16_t>(wholeMinutes);
    m_dSeconds = seconds;
    // Seconds a hair under 60 carry into the minutes, and minutes into the degrees, so the angle
    // is not stored with 59 minutes and nearly 60 seconds.
    if (60.0 - seconds < kSecondsTolerance) {
        // The remainder is kept, not zeroed: it is what the carry left over.
        ++m_nMinutes;
        m_dSeconds = 60.0 - seconds;
        if (m_nMinutes > 59) {
            m_nMinutes -= 60;
            ++m_nDegrees;
        }
    }
    // A carry, or an input of a full turn, can end at 360, which is the direction 0.
    if (m_nDegrees == 360) m_nDegrees = 0;
}

bool CAngleValue::SetDirection(double dX, double dY) {
    // Differences this small count as zero, so the axis directions come out exact instead of as an
    // arctangent of a tiny ratio.
    const bool zeroX = std::fabs(dX) < kZeroDifference;
    const bool zeroY = std::fabs(dY) < kZeroDifference;
    if (zeroX && zeroY) return false;
    double direction;
    if (zeroX) {
        direction = dY <= 0 ? kThreeQuarterTurn : kQuarterTurn;
    } else if (zeroY) {
        direction = dX <= 0 ? kHalfTurn : 0.0;
    } else {
        // r is the angle to the X axis in 0..pi/2, which is then placed into its quadrant: dX = -1
        // and dY = 1 give r = pi/4 and pi - pi/4 = 3pi/4.
        const double r = std::atan(std::fabs(dY / dX));
        if (dX > 0) direction = dY > 0 ? r : kFullTurn - r;
        else direction = dY > 0 ? kHalfTurn - r : kHalfTurn + r;
    }
    SetRadiansRaw(direction);
    return true;
}

void CAngleValue::Reverse() {
    // A negative triple is first mapped into one turn. Example: 200° becomes 380°, then 20°.
    Normalize();
    double r = ToRadians() + kHalfTurn;
    if (r > kFullTurn) r -= kFullTurn;
    SetRadiansRaw(r);
}

double CAngleValue::ToRadians() const {
    // Degrees enter by magnitude while minutes and seconds are added as they are, so a normalised
    // angle is expected here.
    return std::fabs(m_nDegrees * kRadPerDegree) + m_nMinutes * kRadPerMinute +
           m_dSeconds * kRadPerSecond;
}

double CAngleValue::DmsToRadians(double degrees, double minutes, double seconds) {
    double d = degrees;
    double m = minutes;
    double s = seconds;
    // Uses the same complement as Normalize, without its borrowing: (-10, 30, 15) is taken as
    // 349°29'45".
    if (degrees < 0) {
        m = 59.0 - minutes;
        s = 60.0 - seconds;
        if (60.0 - s < kSecondsTolerance) {
            m += 1.0;
            s = 0.0;
        }
        d = degrees + 359.0;
        if (m == 60.0) {
            d += 1.0;
            m = 0.0;
        }
        if (d < 0) d += 360.0;
    }
    return std::fabs(d * kRadPerDegree) + m * kRadPerMinute + s * kRadPerSecond;
}

std::string CAngleValue::GetQuadrantName() const {
    // The quadrant is decided by the whole degrees alone; the zero name needs all three members at
    // zero.
    if (m_nDegrees > 270) return "СЗ";
    if (m_nDegrees > 180) return "ЮЗ";
    if (m_nDegrees > 90) return "ЮВ";
    if (m_nDegrees <= 0 && m_nMinutes == 0 && m_dSeconds <= 0) return " 0";
    return "СВ";
}

int32_t CAngleValue::GetDegreesInQuarter() const {
    return m_nDegrees % 90;
}

void CAngleValue::SetUndefined() {
    m_nDegrees = 0;
    m_nMinutes = 0;
    // Only the seconds mark the angle as undefined; IsDefined and operator== test nothing else.
    m_dSeconds = std::numeric_limits<double>::quiet_NaN();
}

bool CAngleValue::IsDefined() const { return std::isfinite(m_dSeconds); }

bool CAngleValue::operator==(const CAngleValue& other) const {
    // Seconds that are not a number never equal themselves; two angles that do not exist are
    // the same value, so that records holding them compare equal to their copies.
    if (!IsDefined() || !other.IsDefined()) return IsDefined() == other.IsDefined();
    return m_nDegrees == other.m_nDegrees && m_nMinutes == other.m_nMinutes &&
           m_dSeconds == other.m_dSeconds;
}
