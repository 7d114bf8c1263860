/*
 * Implements how the settings store reads values and falls back to defaults, plus the helpers
 * built on it. GetInt asks the concrete store's ReadInt and, when that finds nothing, takes the
 * value from kDefaults through ProfileDefault. CMemoryProfile keeps every value as text in a map
 * and parses integers on read. Standard errors are reached through an index table in
 * EStandardError order, scaled by 1000 on save and by 0.001 on load, and GetCodeText reads "Code
 * Length" to pad code numbers.
 */
#include "model/settings/Profile.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace {

// One row of kDefaults: a value name from the profile namespace and the integer a store without
// that value yields.
struct CProfileDefault {
    const char* m_pszName;
    int32_t m_nValue;
};

// Every integer value of the store with the value a new user reads. Standard errors are in
// thousandths of their unit.
constexpr CProfileDefault kDefaults[] = {
    {profile::kAzimuthsEnabled, 0},
    {profile::kImportMarks, 0},
    {profile::kZeroInput, 0},
    {profile::kCodeLength, 4},
    {profile::kIterateAdjustment, 0},
    {profile::kErrMx, 0},
    {profile::kErrMy, 0},
    {profile::kErrMxy, 0},
    {profile::kErrStation, 10000},
    {profile::kErrStationDistance, 10},
    {profile::kErrStationAzimuth, 10000},
    {profile::kErrTraverseAngle, 10000},
    {profile::kErrTraverseDistance, 10},
    {profile::kErrTraverseAzimuth, 10000},
    {profile::kErrDirection, 10000},
    {profile::kErrLevelling, 1000},
    {profile::kWndState, 0},
    {profile::kWndLeft, 0},
    {profile::kWndTop, 0},
    {profile::kWndWidth, 0},
    {profile::kWndHeight, 0},
    {profile::kSplitH, 200},
    {profile::kSplitV, 260},
    {profile::kTestSignificance, 5000},
    {profile::kTestPower, 80000},
    {profile::kEllipseConfidence, 95000},
};

// Indexed by EStandardError.
constexpr const char* kStandardErrorNames[kStdErrCount] = {
    profile::kErrMx,
    profile::kErrMy,
    profile::kErrMxy,
    profile::kErrStation,
    profile::kErrStationDistance,
    profile::kErrStationAzimuth,
    profile::kErrTraverseAngle,
    profile::kErrTraverseDistance,
    profile::kErrTraverseAzimuth,
    profile::kErrDirection,
    profile::kErrLevelling,
};

// Codes are never wider than this, whatever the store says.
constexpr int kMaxCodeLength = 64;

}  // namespace

// Example: with no "Code Length" stored this returns 4 from kDefaults; an unknown name with
// nothing stored returns 0.
int32_t CProfile::GetInt(const std::string& name) const {
    if (std::optional<int32_t> value = ReadInt(name)) return *value;
    return ProfileDefault(name).value_or(0);
}

std::string CProfile::GetString(const std::string& name, const std::string& fallback) const {
    if (std::optional<std::string> value = ReadString(name)) return *value;
    return fallback;
}

std::optional<int32_t> CMemoryProfile::ReadInt(const std::string& name) const {
    auto it = m_Values.find(name);
    if (it == m_Values.end()) return std::nullopt;
    const std::string& text = it->second;
    int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one in-range integer: "12x", " 12" or a number past int32 reads as
    // absent, so GetInt falls back to the default rather than to a partial number.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void CMemoryProfile::WriteInt(const std::string& name, int32_t value) {
    m_Values[name] = std::to_string(value);
}

std::optional<std::string> CMemoryProfile::ReadString(const std::string& name) const {
    auto it = m_Values.find(name);
    if (it == m_Values.end()) return std::nullopt;
    return it->second;
}

void CMemoryProfile::WriteString(const std::string& name, const std::string& value) {
    m_Values[name] = value;
}

// Linear search of kDefaults; the first row whose name is equal wins.
std::optional<int32_t> ProfileDefault(const std::string& name) {
    for (const CProfileDefault& entry : kDefaults)
        if (name == entry.m_pszName) return entry.m_nValue;
    return std::nullopt;
}

const char* StandardErrorName(int index) {
    // An index outside 0..kStdErrCount-1 yields "" here, 0.0 in LoadStandardError, and makes
    // SaveStandardError write nothing.
    if (index < 0 || index >= kStdErrCount) return "";
    return kStandardErrorNames[index];
}

double LoadStandardError(const CProfile& profile, int index) {
    if (index < 0 || index >= kStdErrCount) return 0.0;
    return profile.GetInt(kStandardErrorNames[index]) * 0.001;
}

void SaveStandardError(CProfile& profile, int index, double value) {
    if (index < 0 || index >= kStdErrCount) return;
    double scaled = value * 1000.0;
    // NaN or an infinity is stored as 0.
    if (!std::isfinite(scaled)) scaled = 0.0;
    // A value typed with three decimals (1.005) may land a hair below its whole number of
    // thousandths after the multiplication; it must not lose a thousandth to the truncation.
    double nearest = std::round(scaled);
    // Example: 1.005 gives 1004.9999999999999, within 1e-6 of 1005, so 1005 is stored; 0.0149
    // gives 14.9, far from 15, so it is truncated to 14.
    scaled = std::fabs(scaled - nearest) < 1e-6 ? nearest : std::trunc(scaled);
    constexpr double kLow = std::numeric_limits<int32_t>::min();
    constexpr double kHigh = std::numeric_limits<int32_t>::max();
    // The value is clamped to the int32 range before the cast, because converting an out-of-range
    // double to int32_t is undefined.
    if (scaled < kLow) scaled = kLow;
    if (scaled > kHigh) scaled = kHigh;
    profile.WriteInt(kStandardErrorNames[index], static_cast<int32_t>(scaled));
}

std::string GetCodeText(const CProfile& profile, long long code) {
    int width = profile.GetInt(profile::kCodeLength);
    if (width > kMaxCodeLength) width = kMaxCodeLength;
    // As "%0*d": the sign counts in the width and the zeros go between sign and digits.
    unsigned long long magnitude = code < 0 ? 0ULL - static_cast<unsigned long long>(code)
                                            : static_cast<unsigned long long>(code);
    // The magnitude is negated in unsigned arithmetic, so even the most negative long long
    // converts without overflow.
    std::string digits = std::to_string(magnitude);
    std::string sign = code < 0 ? "-" : "";
    size_t used = sign.size() + digits.size();
    // Examples with width 4: 7 gives "0007", -7 gives "-007", and 12345 stays "12345"; a width of
    // zero or below adds no zeros.
    size_t zeros = width > 0 && static_cast<size_t>(width) > used ? static_cast<size_t>(width) - used : 0;
    return sign + std::string(zeros, '0') + digits;
}
