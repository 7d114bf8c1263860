#pragma once
// The text rules of grid cells that do not belong to one column kind: the degrees-minutes-
// seconds form of angle cells, the zero padding of point codes, and the grid's messages.
// Typed numbers and angles are read by the rules of core/angles/TypedInput.h.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/angles/PrintedAngle.h"
#include "core/angles/TypedInput.h"

inline constexpr const char* kRangeMessage = "Значение должно быть в пределах от %f до %f";
inline constexpr const char* kNotUniqueMessage = "Значение не уникально";

// An angle split as its cell shows it before rounding: |radians| * 57.29577951308232 cut into
// whole degrees, whole minutes and seconds; seconds closer than 0.000005 to 60 carry into the
// minutes. Degrees beyond 1e15 (no angle a project holds) are shown as 1e15.
struct CAngleParts {
    bool m_bNegative = false;
    int64_t m_nDegrees = 0;
    int64_t m_nMinutes = 0;
    double m_dSeconds = 0.0;
};
CAngleParts SplitAngle(double radians);

// The components an angle cell shows with the given decimals of its last component (seconds,
// or decimal minutes without seconds), carried where the last one would show as 60 (see
// CPrintedAngle), and the exact value of that last component that the shown degrees and
// minutes leave (the seconds less 60 after a carry), so that an editor can give back the
// angle to the last bit when only other components are changed.
struct CShownAngle {
    bool m_bNegative = false;
    CPrintedAngle m_Printed;
    double m_dExactLast = 0.0;
};
CShownAngle ShowAngle(double radians, int decimals, bool seconds);

// The cell text: the sign, degrees, "°", two-digit minutes, "'", seconds with the given
// decimals (0..9) and two integer digits, '"'. -0.5 degrees with 1 decimal: -0°30'00.0".
// Without seconds the minutes carry the fraction instead: -0°30.0'.
std::string FormatAngleCell(double radians, int decimals, bool seconds = true);
// The last field of the angle editor (seconds, or decimal minutes): "%.<decimals>f".
std::string FormatAngleField(double seconds, int decimals);

// The code padded on the left with "0" to length characters (a longer code is kept whole;
// an empty code stays empty).
std::string PadCode(std::string_view code, int length);
