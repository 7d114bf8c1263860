/*
 * Turns angles in radians into the degree, minute and second parts and texts that grid cells show,
 * and pads point codes with leading zeros. SplitAngle cuts the angle into components, ShowAngle
 * rounds the last component through the printed-angle helpers and keeps its exact value, and
 * FormatAngleCell builds the cell text from that; FormatAngleField and PadCode stand alone.
 */
#include "grid/columns/CellText.h"

#include <cmath>

#include "core/angles/AngleConstants.h"
#include "core/text/Format.h"

namespace {

// No angle of a project comes near; the bound keeps the whole degrees an exact integer.
constexpr double kLargestShownDegrees = 1e15;

}  // namespace

CAngleParts SplitAngle(double radians) {
    CAngleParts parts;
    parts.m_bNegative = radians < 0.0;
    // The sign is kept apart and the magnitude capped, so the floor and the cast to int64_t stay
    // exact.
    const double degrees = std::fmin(std::fabs(radians) * angle::kDegreesPerRad, kLargestShownDegrees);
    const double whole = std::floor(degrees);
    const double minutes = (degrees - whole) * 60.0;
    const double wholeMinutes = std::floor(minutes);
    parts.m_nDegrees = static_cast<int64_t>(whole);
    parts.m_nMinutes = static_cast<int64_t>(wholeMinutes);
    parts.m_dSeconds = (minutes - wholeMinutes) * 60.0;
    // Seconds within the tolerance of 60 become 0 and carry into the minutes, and 60 minutes carry
    // into the degrees: 10°59'59.999999" gives 11°00'00".
    if (60.0 - parts.m_dSeconds < angle::kSecondsTolerance) {
        parts.m_dSeconds = 0.0;
        if (++parts.m_nMinutes == 60) {
            parts.m_nMinutes = 0;
            ++parts.m_nDegrees;
        }
    }
    return parts;
}

CShownAngle ShowAngle(double radians, int decimals, bool seconds) {
    const CAngleParts parts = SplitAngle(radians);
    CShownAngle shown;
    shown.m_bNegative = parts.m_bNegative;
    // Without seconds the last component is decimal minutes: 30' 15" gives 30.25.
    const double last = seconds ? parts.m_dSeconds : parts.m_nMinutes + parts.m_dSeconds / 60.0;
    shown.m_Printed = seconds ? PrintedDms(parts.m_nDegrees, parts.m_nMinutes, last, decimals)
                              : PrintedDm(parts.m_nDegrees, last, decimals);
    // A carry shows one unit of the component above for the 60 of the last one.
    shown.m_dExactLast = shown.m_Printed.m_bCarried ? last - 60.0 : last;
    return shown;
}

std::string FormatAngleField(double seconds, int decimals) {
    return Format("%.*f", decimals, seconds);
}

std::string FormatAngleCell(double radians, int decimals, bool seconds) {
    // The width counts two integer digits, the point and the decimals, so 1 decimal gives 4 and
    // 5.3 prints as "05.3"; with no decimals it is just two digits.
    const int width = decimals > 0 ? decimals + 3 : 2;
    const CShownAngle shown = ShowAngle(radians, decimals, seconds);
    const CPrintedAngle& printed = shown.m_Printed;
    const char* sign = shown.m_bNegative ? "-" : "";
    if (!seconds) return Format("%s%d°%0*.*f'", sign, printed.m_nDegrees, width, decimals, printed.m_dLast);
    return Format("%s%d°%02d'%0*.*f\"", sign, printed.m_nDegrees, printed.m_nMinutes, width, decimals,
                  printed.m_dLast);
}

std::string PadCode(std::string_view code, int length) {
    const size_t characters = Utf8Length(code);
    // Utf8Length counts characters rather than bytes, so "12" with length 5 becomes "00012"
    // whatever the encoding of its characters.
    if (code.empty() || length <= 0 || characters >= static_cast<size_t>(length)) return std::string(code);
    return std::string(static_cast<size_t>(length) - characters, '0') + std::string(code);
}
