/*
 * Loads and saves the test levels and standard errors of the object settings through the profile.
 * Levels pass through the profile as integers in thousandths of a percent, and they are checked
 * against the open range from 0 to 100 in both directions. The standard errors pass through
 * LoadStandardError and SaveStandardError.
 */
#include "model/settings/ObjectSettings.h"

#include "model/settings/Profile.h"

#include <cmath>

namespace {

// Levels are stored in thousandths of a percent (rounded), like the standard errors in
// thousandths of their unit. Only levels (0 < value < 100) are ever saved.
constexpr double kLevelUnit = 0.001;

double LoadLevel(const CProfile& profile, const char* name, double fallback) {
    // A stored 95000 reads as 95.0. A stored 0 reads as 0.0, which is outside the range, so the
    // fallback is used.
    const double value = profile.GetInt(name) * kLevelUnit;
    return IsPercentLevel(value) ? value : fallback;
}

void SaveLevel(CProfile& profile, const char* name, double value) {
    if (!IsPercentLevel(value)) return;
    // The value is rounded to the nearest thousandth, so 99.9 is written as 99900. An out-of-range
    // value leaves the stored entry untouched.
    profile.WriteInt(name, static_cast<int32_t>(std::lround(value / kLevelUnit)));
}

}  // namespace

bool IsPercentLevel(double value) { return std::isfinite(value) && value > 0.0 && value < 100.0; }

void LoadTestLevels(const CProfile& profile, CObjectSettings& settings) {
    // A default-constructed settings object supplies the fallback for each level read out of
    // range.
    const CObjectSettings defaults;
    settings.m_dSignificance = LoadLevel(profile, profile::kTestSignificance, defaults.m_dSignificance);
    settings.m_dTestPower = LoadLevel(profile, profile::kTestPower, defaults.m_dTestPower);
    settings.m_dEllipseConfidence = LoadLevel(profile, profile::kEllipseConfidence, defaults.m_dEllipseConfidence);
}

void SaveTestLevels(CProfile& profile, const CObjectSettings& settings) {
    SaveLevel(profile, profile::kTestSignificance, settings.m_dSignificance);
    SaveLevel(profile, profile::kTestPower, settings.m_dTestPower);
    SaveLevel(profile, profile::kEllipseConfidence, settings.m_dEllipseConfidence);
}

void CStandardErrors::ResetErrors() {
    m_dDirectionError = 10.0;
    m_dAngleError = 15.0;
    m_dDistanceError = 0.01;
    m_dAzimuthError = 30.0;
}

void CStandardErrors::Load(const CProfile& profile) {
    // Any nonzero stored integer counts as enabled.
    m_bAzimuthsEnabled = profile.GetInt(profile::kAzimuthsEnabled) != 0;
    m_dDirectionError = LoadStandardError(profile, kStdErrDirection);
    m_dAngleError = LoadStandardError(profile, kStdErrTraverseAngle);
    m_dDistanceError = LoadStandardError(profile, kStdErrStationDistance);
    m_dAzimuthError = LoadStandardError(profile, kStdErrStationAzimuth);
}

void CStandardErrors::Save(CProfile& profile) const {
    profile.WriteInt(profile::kAzimuthsEnabled, m_bAzimuthsEnabled ? 1 : 0);
    SaveStandardError(profile, kStdErrDirection, m_dDirectionError);
    SaveStandardError(profile, kStdErrTraverseAngle, m_dAngleError);
    SaveStandardError(profile, kStdErrStationDistance, m_dDistanceError);
    SaveStandardError(profile, kStdErrStationAzimuth, m_dAzimuthError);
}
