#pragma once
// The text rules of grid cells that do not belong to one column kind: reading a typed number
// (locale-independent, refusing what the project file cannot hold), the degrees-minutes-
// seconds form of angle cells, the zero padding of point codes, and the grid's messages.

#include <string>
#include <string_view>

inline constexpr const char* kRangeMessage = "Значение должно быть в пределах от %f до %f";
inline constexpr const char* kNotUniqueMessage = "Значение не уникально";
inline constexpr const char* kNotFiniteMessage = "Значение должно быть конечным числом";

enum class ENumberInput { Empty, Number, NotFinite };

// A typed number: blanks only give Empty; "nan", "inf", "infinity" (any case, any sign) and
// numbers beyond the range of a double ("1e999") give NotFinite; anything else is read by the
// number field rule (the longest leading decimal number, the rest ignored, none gives 0).
ENumberInput ReadNumberInput(std::string_view text, double& value);

// An angle split as its cell shows it: |radians| * 57.29577951308232 cut into whole degrees,
// whole minutes and seconds; seconds closer than 0.000005 to 60 carry into the minutes.
struct CAngleParts {
    bool m_bNegative = false;
    int m_nDegrees = 0;
    int m_nMinutes = 0;
    double m_dSeconds = 0.0;
};
CAngleParts SplitAngle(double radians);
// (|degrees| + minutes/60 + seconds/3600) * pi/180, negative when negative is set.
double JoinAngle(bool negative, double degrees, double minutes, double seconds);
// The cell text: the sign, degrees, "°", two-digit minutes, "'", seconds with the given
// decimals (0..9) and two integer digits, '"'. -0.5 degrees with 1 decimal: -0°30'00.0".
// Without seconds the minutes carry the fraction instead: -0°30.0'.
std::string FormatAngleCell(double radians, int decimals, bool seconds = true);
// For the degrees-and-minutes form: minutes that would round to 60 at the given decimals
// carry into a degree.
CAngleParts CarryDecimalMinutes(CAngleParts parts, int decimals);
inline double DecimalMinutes(const CAngleParts& parts) { return parts.m_nMinutes + parts.m_dSeconds / 60.0; }
// The last field of the angle editor (seconds, or decimal minutes): "%.<decimals>f".
std::string FormatAngleField(double seconds, int decimals);
// Reads up to three numbers (degrees, minutes, seconds) separated by blanks, commas or the
// signs ° ' " of the cell text; a leading "-" makes the angle negative. The degrees keep
// their fraction (12.5 is 12°30'). Refuses (false) a piece that is not finite.
bool ParseAngleInput(std::string_view text, double& radians);

// The code padded on the left with "0" to length characters (a longer code is kept whole;
// an empty code stays empty).
std::string PadCode(std::string_view code, int length);
