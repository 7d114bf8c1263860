#include "core/angles/PrintedAngle.h"

#include <algorithm>

#include "core/angles/AngleText.h"
#include "core/text/Format.h"

namespace {

constexpr int64_t kTurnDegrees = 360;
constexpr int64_t kSixty = 60;

// One more degree after a carry; the full turn it may reach is the direction 0.
int64_t CarriedDegree(int64_t degrees) {
    return degrees + 1 == kTurnDegrees ? 0 : degrees + 1;
}

}  // namespace

bool PrintsAsSixty(double value, int decimals) {
    if (!(value < 60.0)) return false;  // also false for NaN
    // printf rounds the exact binary value (ties to even): ask it rather than imitate it.
    return ReadNumberField(Format("%.*f", std::clamp(decimals, 0, 9), value)) >= 60.0;
}

CPrintedAngle PrintedDms(int64_t degrees, int64_t minutes, double seconds, int decimals) {
    CPrintedAngle printed{degrees, minutes, seconds, false};
    if (!PrintsAsSixty(seconds, decimals)) return printed;
    printed.m_dLast = 0.0;
    printed.m_bCarried = true;
    if (++printed.m_nMinutes == kSixty) {
        printed.m_nMinutes = 0;
        printed.m_nDegrees = CarriedDegree(degrees);
    }
    return printed;
}

CPrintedAngle PrintedDm(int64_t degrees, double decimalMinutes, int decimals) {
    CPrintedAngle printed{degrees, 0, decimalMinutes, false};
    if (!PrintsAsSixty(decimalMinutes, decimals)) return printed;
    printed.m_dLast = 0.0;
    printed.m_bCarried = true;
    printed.m_nDegrees = CarriedDegree(degrees);
    return printed;
}

CPrintedAngle PrintedAngle(const CAngleValue& angle, int decimals, bool seconds) {
    if (seconds) return PrintedDms(angle.m_nDegrees, angle.m_nMinutes, angle.m_dSeconds, decimals);
    return PrintedDm(angle.m_nDegrees, angle.m_nMinutes + angle.m_dSeconds / 60.0, decimals);
}
