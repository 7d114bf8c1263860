#include "core/angles/AngleText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include "core/angles/PrintedAngle.h"
#include "core/text/Format.h"

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
size_t SkipBlanks(std::string_view text, size_t pos) {
    while (pos < text.size() && IsBlank(text[pos])) ++pos;
    return pos;
}
size_t SkipDigits(std::string_view text, size_t pos) {
    while (pos < text.size() && IsDigit(text[pos])) ++pos;
    return pos;
}

// The decimal order of magnitude of a number that from_chars found out of range, to tell an
// overflow from an underflow: mantissa [begin, end) with a point somewhere, then exponent.
bool IsOverflow(std::string_view mantissa, long long exponent) {
    long long order = 0;
    const size_t point = mantissa.find('.');
    const size_t intLength = point == std::string_view::npos ? mantissa.size() : point;
    const size_t first = mantissa.find_first_not_of("0.");
    if (first == std::string_view::npos) return false;
    if (first < intLength) order = static_cast<long long>(intLength - first) - 1;
    else order = -static_cast<long long>(first - intLength);
    return order + exponent > 0;
}

int32_t ClampToInt32(double value) {
    if (!(value >= std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value);
}

}  // namespace

double ReadNumberField(std::string_view text) {
    size_t length = 0;
    return ReadNumberField(text, length);
}

double ReadNumberField(std::string_view text, size_t& length) {
    length = 0;
    size_t pos = SkipBlanks(text, 0);
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
    const size_t begin = pos;
    const size_t intEnd = SkipDigits(text, pos);
    size_t end = intEnd;
    size_t digits = intEnd - begin;
    if (end < text.size() && text[end] == '.') {
        const size_t fracEnd = SkipDigits(text, end + 1);
        digits += fracEnd - (end + 1);
        end = fracEnd;
    }
    if (digits == 0) return 0.0;
    const size_t mantissaEnd = end;
    long long exponent = 0;
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        size_t expPos = end + 1;
        bool expNegative = false;
        if (expPos < text.size() && (text[expPos] == '+' || text[expPos] == '-'))
            expNegative = text[expPos++] == '-';
        const size_t expEnd = SkipDigits(text, expPos);
        if (expEnd > expPos) {
            for (size_t i = expPos; i < expEnd; ++i) {
                if (exponent < 1000000) exponent = exponent * 10 + (text[i] - '0');
            }
            if (expNegative) exponent = -exponent;
            end = expEnd;
        }
    }
    length = end;
    // from_chars reads the unsigned prefix exactly as delimited above: no locale, no "inf",
    // "nan" or hexadecimal forms can slip in.
    double value = 0.0;
    const auto [ptr, ec] =
        std::from_chars(text.data() + begin, text.data() + end, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // Beyond the range of a double: the largest finite value; below it: zero.
        value = IsOverflow(text.substr(begin, mantissaEnd - begin), exponent)
                    ? std::numeric_limits<double>::max()
                    : 0.0;
    } else if (ec != std::errc()) {
        value = 0.0;
    }
    return negative ? -value : value;
}

int32_t ReadIntegerField(std::string_view text) {
    size_t pos = SkipBlanks(text, 0);
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
    int64_t value = 0;
    for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
        if (value <= int64_t(std::numeric_limits<int32_t>::max()) + 1) value = value * 10 + (text[pos] - '0');
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

std::string FormatShortest(double value) {
    if (!std::isfinite(value)) return "#";
    // The longest fixed form is that of the smallest subnormal: "0." and 323 zeros, 2 digits.
    char buffer[400];
    const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (ec != std::errc()) return "#";
    return std::string(buffer, ptr);
}

namespace {

bool IsNoAngle(std::string_view text) { return text.empty() || text == "#"; }
bool IsNegativeAngleText(std::string_view text) { return !text.empty() && text.front() == '-'; }

// The numbers of the comma form, degrees first: a single trailing comma dropped, each piece
// read as a number field. At least one piece for any text that is not "" or "#".
std::vector<double> AnglePieces(std::string_view text) {
    if (text.back() == ',') text.remove_suffix(1);
    std::vector<double> pieces;
    for (size_t start = 0;;) {
        const size_t comma = text.find(',', start);
        const size_t length = comma == std::string_view::npos ? text.npos : comma - start;
        pieces.push_back(ReadNumberField(text.substr(start, length)));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return pieces;
}

}  // namespace

double LargestAnglePiece(std::string_view text) {
    if (IsNoAngle(text)) return 0.0;
    double largest = 0.0;
    for (const double piece : AnglePieces(text)) {
        if (!std::isfinite(piece)) return std::numeric_limits<double>::infinity();
        largest = std::max(largest, std::fabs(piece));
    }
    return largest;
}

CAngleValue ParseAngle(std::string_view text) {
    CAngleValue angle;
    if (IsNoAngle(text)) return angle;
    const bool negative = IsNegativeAngleText(text);
    const std::vector<double> pieces = AnglePieces(text);

    angle.m_nDegrees = ClampToInt32(std::floor(pieces[0]));
    if (pieces.size() >= 2) {
        // Minutes are a magnitude; a negative or oversized piece is clamped into the
        // 16-bit field rather than wrapped.
        const double minutes = std::floor(pieces[1]);
        angle.m_nMinutes = static_cast<uint16_t>(std::fmin(std::fmax(minutes, 0.0), 65535.0));
        angle.m_dSeconds = pieces.size() == 2 ? (pieces[1] - minutes) * 60.0 : pieces[2];
    }
    if (negative && angle.m_nDegrees == 0) angle.m_dSeconds = -angle.m_dSeconds;
    angle.Normalize(negative);
    return angle;
}

std::string FormatAngleDms(const CAngleValue& angle) {
    constexpr int kDecimals = 2;
    const CPrintedAngle printed = PrintedAngle(angle, kDecimals, true);
    return Format("%d°%02d'%05.2lf\"", printed.m_nDegrees, printed.m_nMinutes, printed.m_dLast);
}

std::string FormatNumberSpec(int decimals) {
    return Format("%%.%dlf", decimals);
}

CAngleFormatSpec FormatAngleSpec(int angleDecimals) {
    const int width = angleDecimals + 3;
    CAngleFormatSpec formats;
    formats.m_strLastLeft = Format("%%-%d.%dlf", width, angleDecimals);
    formats.m_strLast = Format("%%%d.%dlf", width, angleDecimals);
    formats.m_strMinutesAndLast = Format("%%2d %%%d.%dlf", width, angleDecimals);
    formats.m_strWholeDM = Format("%%3dd %%%d.%dlf'", width, angleDecimals);
    formats.m_strWholeDMS = Format("%%3dd %%2d' %%%d.%dlf\"", width, angleDecimals);
    return formats;
}

// The members are written as stored, so that ParseAngle gives exactly what a copy of the
// angle holds (copies normalise too). For a normalised angle that is the angle itself, seconds
// to the last bit. Stored members that normalisation would change cannot come back unchanged:
// negative degrees are written with their sign ("-10,0,0") and read back as the equivalent
// angle within the turn (350,0,0); negative seconds ("0,20,-30") likewise (359,39,30); seconds
// below 5e-06 read back as 0; non-finite seconds are written as "#" and read back as 0.
std::string FormatAngleText(const CAngleValue& angle) {
    return std::to_string(angle.m_nDegrees) + "," + std::to_string(angle.m_nMinutes) + "," +
           FormatShortest(angle.m_dSeconds);
}

CVerticalAngle ParseVerticalAngle(std::string_view text) {
    CVerticalAngle angle;
    if (IsNoAngle(text)) return angle;
    const std::vector<double> pieces = AnglePieces(text);
    angle.m_nDegrees = ClampToInt32(std::floor(std::fabs(pieces[0])));
    if (pieces.size() >= 2) angle.m_nMinutes = ClampToInt32(std::floor(std::fabs(pieces[1])));
    if (IsNegativeAngleText(text)) {
        if (angle.m_nDegrees != 0) angle.m_nDegrees = -angle.m_nDegrees;
        else angle.m_nMinutes = -angle.m_nMinutes;
    }
    return angle;
}

std::string FormatVerticalAngle(const CVerticalAngle& angle) {
    const std::string magnitudes =
        std::to_string(angle.DegreesMagnitude()) + "," + std::to_string(angle.MinutesMagnitude());
    return angle.IsNegative() ? "-" + magnitudes : magnitudes;
}
