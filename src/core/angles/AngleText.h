#pragma once
// Text forms of angles and numbers: the comma form read from project files and input fields,
// the compact form of statements, the printf formats built from the rounding settings, and the
// leading-prefix rule by which every number and integer field is read.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/angles/AngleValue.h"
#include "core/angles/VerticalAngle.h"

// Reads "d,m,s" (degrees first; "12,30.5" means 12 deg 30.5 min; a leading "-" makes the
// angle negative). "" and "#" give 0. Never fails: unreadable pieces read as 0.
CAngleValue ParseAngle(std::string_view text);
// The largest magnitude among the numbers of the comma form (degrees, minutes, seconds):
// infinity when one is no finite number, 0 for "" and "#".
double LargestAnglePiece(std::string_view text);

// "12°05'07.30\"": degrees, minutes and seconds as a surveyor writes them, the seconds to
// hundredths (seconds that would print as 60.00 are carried: 12°05'59.999" is 12°06'00.00").
std::string FormatAngleDms(const CAngleValue& angle);

// "%.3lf" for decimals = 3.
std::string FormatNumberSpec(int decimals);

// The printf formats of an angle in statements for a number of decimals of the last component.
struct CAngleFormatSpec {
    std::string m_strLastLeft;        // "%-4.1lf"
    std::string m_strLast;            // "%4.1lf"
    std::string m_strMinutesAndLast;  // "%2d %4.1lf"
    std::string m_strWholeDM;         // "%3dd %4.1lf'"
    std::string m_strWholeDMS;        // "%3dd %2d' %4.1lf\""
};
CAngleFormatSpec FormatAngleSpec(int angleDecimals);

// Leading blanks skipped, the longest prefix forming a decimal number (sign, digits, point,
// digits, exponent) taken, the rest ignored; no such prefix gives 0. Locale-independent, and
// exact: the text written by FormatShortest reads back to the same double.
double ReadNumberField(std::string_view text);
// The same, and length: how many characters of the text (leading blanks included) the number
// took; 0 when there is no number.
double ReadNumberField(std::string_view text, size_t& length);
// Leading blanks skipped, optional sign, the leading decimal digits; no digits gives 0.
// Values beyond the 32-bit range are clamped.
int32_t ReadIntegerField(std::string_view text);

// The shortest fixed-point text (no exponent) that ReadNumberField turns back into exactly
// the same double. Non-finite values give "#".
std::string FormatShortest(double value);
// The comma form "d,m,s" that ParseAngle reads back into the same members (seconds exact).
std::string FormatAngleText(const CAngleValue& angle);

// Reads a vertical angle in the comma form of ParseAngle without turning it into one turn: a
// leading "-" makes it negative, degrees and minutes are taken as magnitudes cut toward zero
// and the seconds (or a fraction of the minutes) are dropped. "-2,30,15" gives {-2, 30},
// "-0,30,15" gives {0, -30}; "" and "#" give {0, 0}.
CVerticalAngle ParseVerticalAngle(std::string_view text);
// "d,m" with the sign in front ("-2,30", "-0,30", "2,30"), which ParseVerticalAngle reads back
// into the same members; a stored pair with a needless sign on its minutes ({2, -30}) comes back
// as its magnitude, which reduces a distance alike.
std::string FormatVerticalAngle(const CVerticalAngle& angle);
