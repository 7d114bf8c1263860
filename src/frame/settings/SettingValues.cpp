/*
 * Moves settings between the store, the open object and the dialog's copy. Loading copies the
 * object's settings and reads the standard errors, switches and code length from the store.
 * Applying writes them back, reloads the object's standard errors from the store, and compares the
 * result with snapshots taken first to report a change.
 */
#include "frame/settings/SettingValues.h"

#include "model/SurveyObject.h"

namespace {

// The store's on/off values, in the order of CSettingValues.
struct CSwitchValue {
    const char* m_pszName;
    int32_t CSettingValues::*m_pValue;
};
// One table drives both the load loop and the save loop, so a switch listed here is read and
// written in step.
constexpr CSwitchValue kSwitches[] = {
    {profile::kAzimuthsEnabled, &CSettingValues::m_nAzimuthsEnabled},
    {profile::kZeroInput, &CSettingValues::m_nZeroInput},
    {profile::kImportMarks, &CSettingValues::m_nImportMarks},
    {profile::kIterateAdjustment, &CSettingValues::m_nIterate},
};

}  // namespace

CSettingValues LoadSettingValues(const CProfile& profile, const CSurveyObject& object) {
    CSettingValues values;
    values.m_Settings = object.m_Settings;
    for (int i = 0; i < kEditedStandardErrors; ++i) values.m_dErrors[i] = LoadStandardError(profile, i);
    for (const CSwitchValue& value : kSwitches) values.*value.m_pValue = profile.GetInt(value.m_pszName) != 0 ? 1 : 0;
    values.m_nCodeLength = profile.GetInt(profile::kCodeLength);
    return values;
}

bool ApplySettingValues(const CSettingValues& values, CProfile& profile, CSurveyObject& object) {
    // The snapshots are taken before anything is written, so the later comparison catches a change
    // from either the new settings or the reload.
    const CObjectSettings settings = object.m_Settings;
    const CStandardErrors errors = object.m_Errors;
    object.m_Settings = values.m_Settings;
    for (int i = 0; i < kEditedStandardErrors; ++i) SaveStandardError(profile, i, values.m_dErrors[i]);
    for (const CSwitchValue& value : kSwitches) profile.WriteInt(value.m_pszName, values.*value.m_pValue);
    profile.WriteInt(profile::kCodeLength, values.m_nCodeLength);
    SaveTestLevels(profile, values.m_Settings);
    object.m_Errors.Load(profile);
    return object.m_Settings != settings || object.m_Errors != errors;
}

double StoredStandardError(int index, double value) {
    // A scratch in-memory store applies the save-and-load rounding without touching the real
    // store.
    CMemoryProfile probe;
    SaveStandardError(probe, index, value);
    return LoadStandardError(probe, index);
}
