#pragma once
// CSettingValues: the copy of the program's settings that the settings dialog ("Параметры")
// edits. It is taken from the settings store and the open object when the dialog opens and
// written back only when the user confirms ("Да"); cancelling simply drops it.

#include <cstdint>

#include "model/settings/ObjectSettings.h"
#include "model/settings/Profile.h"

class CSurveyObject;

// The standard errors of the store the dialog edits: "Err Mx" to "Err PNP DU" (EStandardError
// indices 0 to 8; "Err Direct" and "Err NV H" have no entry).
inline constexpr int kEditedStandardErrors = kStdErrTraverseAzimuth + 1;

struct CSettingValues {
    // The object's settings: angle format, rounding, area options, small angle, Laplace
    // argument, its default standard errors and the test levels of the adjustment.
    CObjectSettings m_Settings;
    // The store's values, in its units (standard errors in metres or seconds).
    double m_dErrors[kEditedStandardErrors] = {};
    int32_t m_nAzimuthsEnabled = 0;  // "DU Enabled", 0 or 1
    int32_t m_nZeroInput = 0;        // "Zero Input", 0 or 1
    int32_t m_nImportMarks = 0;      // "Import Marks", 0 or 1
    int32_t m_nCodeLength = 4;       // "Code Length"
    int32_t m_nIterate = 0;          // "Iterate Adjustment", 0 or 1
};

// The values as the store and the object hold them now. The on/off values of the store read
// as 1 whenever they are not 0, as the program takes them.
CSettingValues LoadSettingValues(const CProfile& profile, const CSurveyObject& object);

// "Да": the object's settings replaced by the edited ones; the store's values written (the
// standard errors in thousandths, truncated); the test levels kept in the store too, for the
// next new project; then the object's standard errors loaded again from the store. True when
// the object changed (its settings or its standard errors), so it has to be saved.
bool ApplySettingValues(const CSettingValues& values, CProfile& profile, CSurveyObject& object);

// The value a standard error of the store reads back as once saved (thousandths, truncated).
double StoredStandardError(int index, double value);
