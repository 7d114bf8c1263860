#include "grid/columns/CellText.h"

#include <cmath>
#include <limits>
#include <vector>

#include "core/angles/AngleConstants.h"
#include "core/angles/AngleText.h"
#include "core/text/Format.h"
#include "core/text/NameText.h"

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view word) {
    if (text.size() < word.size()) return false;
    for (size_t i = 0; i < word.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != word[i]) return false;
    }
    return true;
}

}  // namespace

ENumberInput ReadNumberInput(std::string_view text, double& value) {
    value = 0.0;
    std::string_view rest = TrimBlanks(text);
    if (rest.empty()) return ENumberInput::Empty;
    if (rest.front() == '+' || rest.front() == '-') rest.remove_prefix(1);
    if (StartsWithNoCase(rest, "nan") || StartsWithNoCase(rest, "inf")) return ENumberInput::NotFinite;
    value = ReadNumberField(text);
    // The field reader gives the largest double for a number beyond the range.
    if (!std::isfinite(value) || std::fabs(value) == std::numeric_limits<double>::max()) {
        value = 0.0;
        return ENumberInput::NotFinite;
    }
    return ENumberInput::Number;
}

CAngleParts SplitAngle(double radians) {
    CAngleParts parts;
    parts.m_bNegative = radians < 0.0;
    const double degrees = std::fabs(radians) * angle::kDegreesPerRad;
    const double whole = std::floor(degrees);
    const double minutes = (degrees - whole) * 60.0;
    const double wholeMinutes = std::floor(minutes);
    parts.m_nDegrees = static_cast<int>(whole);
    parts.m_nMinutes = static_cast<int>(wholeMinutes);
    parts.m_dSeconds = (minutes - wholeMinutes) * 60.0;
    if (60.0 - parts.m_dSeconds < angle::kSecondsTolerance) {
        parts.m_dSeconds = 0.0;
        if (++parts.m_nMinutes == 60) {
            parts.m_nMinutes = 0;
            ++parts.m_nDegrees;
        }
    }
    return parts;
}

double JoinAngle(bool negative, double degrees, double minutes, double seconds) {
    const double value = (std::fabs(degrees) + minutes / 60.0 + seconds / 3600.0) * angle::kRadPerDegree;
    return negative ? -value : value;
}

std::string FormatAngleField(double seconds, int decimals) {
    return Format("%.*f", decimals, seconds);
}

CAngleParts CarryDecimalMinutes(CAngleParts parts, int decimals) {
    const double scale = std::pow(10.0, decimals);
    if (std::round(DecimalMinutes(parts) * scale) >= 60.0 * scale) {
        ++parts.m_nDegrees;
        parts.m_nMinutes = 0;
        parts.m_dSeconds = 0.0;
    }
    return parts;
}

std::string FormatAngleCell(double radians, int decimals, bool seconds) {
    const int width = decimals > 0 ? decimals + 3 : 2;
    if (!seconds) {
        const CAngleParts parts = CarryDecimalMinutes(SplitAngle(radians), decimals);
        return Format("%s%d°%0*.*f'", parts.m_bNegative ? "-" : "", parts.m_nDegrees, width, decimals,
                      DecimalMinutes(parts));
    }
    const CAngleParts parts = SplitAngle(radians);
    return Format("%s%d°%02d'%0*.*f\"", parts.m_bNegative ? "-" : "", parts.m_nDegrees, parts.m_nMinutes,
                  width, decimals, parts.m_dSeconds);
}

bool ParseAngleInput(std::string_view text, double& radians) {
    const std::string_view trimmed = TrimBlanks(text);
    const bool negative = !trimmed.empty() && trimmed.front() == '-';
    std::vector<std::string_view> pieces;
    size_t start = 0;
    const std::string_view separators = " \t,'\"";
    const std::string_view degreeSign = "°";
    for (size_t pos = 0; pos <= trimmed.size();) {
        const bool atDegree = trimmed.substr(pos, degreeSign.size()) == degreeSign;
        if (pos == trimmed.size() || atDegree || separators.find(trimmed[pos]) != std::string_view::npos) {
            if (pos > start) pieces.push_back(trimmed.substr(start, pos - start));
            pos += atDegree ? degreeSign.size() : 1;
            start = pos;
        } else {
            ++pos;
        }
    }
    double parts[3] = {0.0, 0.0, 0.0};
    for (size_t i = 0; i < pieces.size() && i < 3; ++i) {
        if (ReadNumberInput(pieces[i], parts[i]) == ENumberInput::NotFinite) return false;
    }
    radians = JoinAngle(negative, parts[0], std::fabs(parts[1]), std::fabs(parts[2]));
    return true;
}

std::string PadCode(std::string_view code, int length) {
    const size_t characters = Utf8Length(code);
    if (code.empty() || length <= 0 || characters >= static_cast<size_t>(length)) return std::string(code);
    return std::string(static_cast<size_t>(length) - characters, '0') + std::string(code);
}
