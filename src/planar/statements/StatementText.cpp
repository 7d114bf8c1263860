/*
 * Turns radians into the degree, minute and second parts the statements print, through
 * CAngleValue. The rounding-aware StatementAngle then asks PrintedDms or PrintedDm whether
 * printing would carry. FormatStatementAngle joins that with a format from StatementAngleFormat;
 * the seconds flag passed to it must match the format's number of conversions.
 */
#include "planar/statements/StatementText.h"

#include "core/angles/AngleValue.h"
#include "core/angles/PrintedAngle.h"
#include "core/text/Format.h"
#include "model/settings/ObjectSettings.h"

std::string StatementRule(int width) {
    // Widths of 2 or less give "++" instead of a negative dash count.
    const size_t inner = width > 2 ? static_cast<size_t>(width - 2) : 0;
    return "+" + std::string(inner, '-') + "+";
}

bool PrintsSeconds(const CObjectSettings& settings) { return settings.m_nAngleFormat != 0; }

CStatementAngle StatementAngle(double radians) {
    CAngleValue value;
    value.SetRadians(radians);
    return CStatementAngle{static_cast<long>(value.m_nDegrees), static_cast<long>(value.m_nMinutes),
                           value.m_dSeconds};
}

CStatementAngle StatementAngle(double radians, int decimals, bool seconds) {
    const CStatementAngle angle = StatementAngle(radians);
    const CPrintedAngle printed = seconds ? PrintedDms(angle.m_nDegrees, angle.m_nMinutes, angle.m_dSeconds, decimals)
                                          : PrintedDm(angle.m_nDegrees, angle.DecimalMinutes(), decimals);
    // When rounding the last part would carry, the carried degrees and minutes are taken with zero
    // seconds, so 59.9996 seconds at 3 decimals never prints as 60.000.
    if (!printed.m_bCarried) return angle;
    return CStatementAngle{static_cast<long>(printed.m_nDegrees), static_cast<long>(printed.m_nMinutes), 0.0};
}

std::string StatementAngleFormat(const CObjectSettings& settings) {
    const int decimals = settings.m_nAngleDecimals;
    // The doubled "%" survives the first Format as one "%". With 2 decimals this gives "%3ld %2ld
    // %5.2lf" (3+1+2+1+5 = 12 characters) or "%3ld %5.2lf   " (3+1+5+3 = 12), so both modes take
    // the same width.
    return PrintsSeconds(settings) ? Format("%%3ld %%2ld %%5.%dlf", decimals) : Format("%%3ld %%5.%dlf   ", decimals);
}

std::string FormatStatementAngle(std::string_view format, bool seconds, int decimals, double radians) {
    const CStatementAngle angle = StatementAngle(radians, decimals, seconds);
    if (seconds) return Format(format, angle.m_nDegrees, angle.m_nMinutes, angle.m_dSeconds);
    return Format(format, angle.m_nDegrees, angle.DecimalMinutes());
}

double CorrectionValue(double v, bool seconds) {
    // Only the magnitude goes through SetRadians, so a negative correction is not reduced into the
    // turn; the sign is put back at the end. For example, 0°1'30" gives 90.0 in seconds mode and
    // 1.5 in minutes mode.
    const CStatementAngle magnitude = StatementAngle(v < 0 ? -v : v);
    const double value = seconds ? static_cast<double>(magnitude.m_nDegrees) * 3600.0 +
                                       static_cast<double>(magnitude.m_nMinutes) * 60.0 + magnitude.m_dSeconds
                                 : static_cast<double>(magnitude.m_nDegrees) * 60.0 +
                                       static_cast<double>(magnitude.m_nMinutes) + magnitude.m_dSeconds / 60.0;
    return v < 0 ? -value : value;
}
