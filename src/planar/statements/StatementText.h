#pragma once
// Pieces shared by the planar statements: the box rules, the printed components of an angle,
// and the value printed for an angular correction in the object's angle mode.

#include <string>
#include <string_view>

class CObjectSettings;

// "+", width - 2 "-", "+".
std::string StatementRule(int width);

// True when the statements print degrees, minutes and seconds; false for degrees and decimal
// minutes.
bool PrintsSeconds(const CObjectSettings& settings);

// An angle as the statements print it, taken through CAngleValue::SetRadians (so reduced into
// one turn).
struct CStatementAngle {
    long m_nDegrees = 0;
    long m_nMinutes = 0;
    double m_dSeconds = 0.0;

    double DecimalMinutes() const { return static_cast<double>(m_nMinutes) + m_dSeconds / 60.0; }
};
CStatementAngle StatementAngle(double radians);
// The same, about to be printed with the given decimals of the last component (seconds, or
// decimal minutes): a last component that would print as 60 is carried (CPrintedAngle).
CStatementAngle StatementAngle(double radians, int decimals, bool seconds);

// The 12-character format of an angle in the statements of adjusted values, for
// FormatStatementAngle: degrees and decimal minutes, or degrees, minutes and seconds, with the
// object's angle decimals.
std::string StatementAngleFormat(const CObjectSettings& settings);

// The angle printed with a format that takes (degrees, decimal minutes), or with seconds
// (degrees, minutes, seconds); decimals is the precision of the format's last component.
std::string FormatStatementAngle(std::string_view format, bool seconds, int decimals, double radians);

// A correction v (radians) as printed: its magnitude taken through SetRadians and counted in
// minutes, or in seconds, carrying the sign of v.
double CorrectionValue(double v, bool seconds);
