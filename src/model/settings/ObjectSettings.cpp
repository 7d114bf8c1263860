#include "model/settings/ObjectSettings.h"

#include "model/settings/Profile.h"

void CStandardErrors::ResetErrors() {
    m_dDirectionError = 10.0;
    m_dAngleError = 15.0;
    m_dDistanceError = 0.01;
    m_dAzimuthError = 30.0;
}

void CStandardErrors::Load(const CProfile& profile) {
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
