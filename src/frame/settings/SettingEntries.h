#pragma once
// The rows of the settings dialog ("Параметры") as one table that the dialog and its tests
// share: each row's label, kind (heading, number or choice), format or choices, the values it
// takes, and how it reads and writes its value in the dialog's copy (CSettingValues).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/settings/SettingValues.h"

enum class ESettingKind { Heading, Number, Choice };

struct CSettingEntry {
    std::string m_strLabel;
    ESettingKind m_eKind = ESettingKind::Heading;
    // Numbers: "%.3f", or "%d" for a whole number.
    std::string m_strFormat;
    // Choices: the texts; the value is the index of the chosen one.
    std::vector<std::string> m_Choices;
    // Numbers: the values taken, min <= value <= max, or min < value < max when open.
    double m_dMin = 0.0;
    double m_dMax = 0.0;
    bool m_bOpen = false;
    // Numbers: the value kept for a typed one, where the store keeps fewer decimals.
    std::function<double(double)> m_Keep;
    std::function<double(const CSettingValues&)> m_Get;
    std::function<void(CSettingValues&, double)> m_Set;

    bool IsInteger() const { return m_strFormat == "%d"; }
};

// Every row in the order of the list.
const std::vector<CSettingEntry>& SettingEntries();

// The text of the value column: a number in its format, the chosen text of a choice (a stored
// index no choice has shows as that number), nothing for a heading.
std::string SettingText(const CSettingEntry& entry, const CSettingValues& values);
// The index of the chosen text of a choice.
int SettingChoice(const CSettingEntry& entry, const CSettingValues& values);

// A number typed into a number row: "" when taken, else the message that tells why not (the
// value is then kept). Standard errors of the store take the value the store will keep.
std::string EnterSetting(const CSettingEntry& entry, CSettingValues& values, std::string_view text);
// A choice picked; false (nothing changed) for an index the row has not.
bool ChooseSetting(const CSettingEntry& entry, CSettingValues& values, int index);

inline constexpr const char* kSettingNotNumber = "Значение должно быть числом";
inline constexpr const char* kSettingNotInteger = "Значение должно быть целым числом";
inline constexpr const char* kSettingRange = "Значение должно быть в пределах от %g до %g";
inline constexpr const char* kSettingOpenRange = "Значение должно быть больше %g и меньше %g";
