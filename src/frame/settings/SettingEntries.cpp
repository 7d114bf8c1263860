/*
 * Builds the settings dialog's row table once and converts between input and the edited
 * CSettingValues. Each row holds closures over a member pointer or an error index, so the dialog
 * reads and writes values through m_Get and m_Set without knowing the fields. SettingText formats
 * a row for display. EnterSetting parses typed text, passes it through m_Keep, checks the range
 * and only then writes. ChooseSetting checks an index before writing it.
 */
#include "frame/settings/SettingEntries.h"

#include <cmath>
#include <optional>

#include "core/text/Format.h"
#include "frame/NumberInput.h"

namespace {

// The largest standard error taken, in seconds or metres: as the tables take them.
constexpr double kErrorLimit = 10000.0;
// The small angle is a part of a degree.
constexpr double kSmallAngleLimit = 60.0;
// The largest Laplace-function argument the row takes.
constexpr double kLaplaceLimit = 10.0;
// A code is a 32-bit number: ten digits at most.
constexpr double kCodeLengthLimit = 10.0;

// Built where they are used: the list may be asked for while other files are still being
// initialised.
std::vector<std::string> NoYes() { return {"нет", "да"}; }
// The index of a decimals choice equals the number of decimals its text shows: index 2 is "0.12".
std::vector<std::string> Decimals() { return {"0", "0.1", "0.12", "0.123", "0.1234"}; }

// A heading keeps the default kind Heading and has no getter, so SettingText shows nothing for it
// and EnterSetting and ChooseSetting refuse it.
CSettingEntry Heading(const char* label) {
    CSettingEntry entry;
    entry.m_strLabel = label;
    return entry;
}

// Numbers start with three decimals and a closed range; callers change m_strFormat, m_bOpen or
// m_Keep on the returned entry.
CSettingEntry Number(const char* label, double min, double max, std::function<double(const CSettingValues&)> get,
                     std::function<void(CSettingValues&, double)> set) {
    CSettingEntry entry;
    entry.m_strLabel = label;
    entry.m_eKind = ESettingKind::Number;
    entry.m_strFormat = "%.3f";
    entry.m_dMin = min;
    entry.m_dMax = max;
    entry.m_Get = std::move(get);
    entry.m_Set = std::move(set);
    return entry;
}

// Choices leave min and max at 0; the valid indices come from m_Choices alone.
CSettingEntry Choice(const char* label, const std::vector<std::string>& choices,
                     std::function<double(const CSettingValues&)> get, std::function<void(CSettingValues&, double)> set) {
    CSettingEntry entry;
    entry.m_strLabel = label;
    entry.m_eKind = ESettingKind::Choice;
    entry.m_Choices = choices;
    entry.m_Get = std::move(get);
    entry.m_Set = std::move(set);
    return entry;
}

// A number of the object's settings.
CSettingEntry ObjectNumber(const char* label, double CObjectSettings::*member, double max) {
    // The lambdas capture the member pointer by value, so one helper serves every double field of
    // CObjectSettings, each with a minimum of 0.
    return Number(
        label, 0.0, max, [member](const CSettingValues& v) { return v.m_Settings.*member; },
        [member](CSettingValues& v, double value) { v.m_Settings.*member = value; });
}

// A test level of the object's settings: a percentage strictly between 0 and 100.
CSettingEntry ObjectLevel(const char* label, double CObjectSettings::*member) {
    // With the open range and the rounding below, a typed 99.9996 keeps as 100.0 and is refused,
    // while 0.001 is the smallest level taken.
    CSettingEntry entry = ObjectNumber(label, member, 100.0);
    entry.m_bOpen = true;
    // The store keeps a level in thousandths of a percent.
    entry.m_Keep = [](double value) { return std::round(value * 1000.0) / 1000.0; };
    return entry;
}

CSettingEntry ObjectChoice(const char* label, const std::vector<std::string>& choices,
                           uint16_t CObjectSettings::*member) {
    // The stored uint16_t index widens to double for m_Get and is cast back in m_Set;
    // ChooseSetting has already checked the index before m_Set runs.
    return Choice(
        label, choices, [member](const CSettingValues& v) { return v.m_Settings.*member; },
        [member](CSettingValues& v, double index) { v.m_Settings.*member = static_cast<uint16_t>(index); });
}

// A standard error of the store: what is typed becomes what the store keeps.
CSettingEntry StoreError(const char* label, int index) {
    // The range check runs on the value after it is cut to what the store keeps, so the dialog's
    // copy matches the store once saved.
    CSettingEntry entry = Number(
        label, 0.0, kErrorLimit, [index](const CSettingValues& v) { return v.m_dErrors[index]; },
        [index](CSettingValues& v, double value) { v.m_dErrors[index] = value; });
    // StoredStandardError works this out by saving the value into a scratch store and reading it
    // back.
    entry.m_Keep = [index](double value) { return StoredStandardError(index, value); };
    return entry;
}

// A switch row maps the store's 0 or 1 straight onto the index of "нет" or "да".
CSettingEntry StoreSwitch(const char* label, int32_t CSettingValues::*member) {
    return Choice(
        label, NoYes(), [member](const CSettingValues& v) { return v.*member; },
        [member](CSettingValues& v, double index) { v.*member = static_cast<int32_t>(index); });
}

CSettingEntry CodeLength() {
    // A code length is a whole number from 1 to 10.
    CSettingEntry entry = Number(
        "Длина кода:", 1.0, kCodeLengthLimit, [](const CSettingValues& v) { return v.m_nCodeLength; },
        [](CSettingValues& v, double value) { v.m_nCodeLength = static_cast<int32_t>(value); });
    // This format also makes IsInteger true, which sends typed text through ReadWholeInteger.
    entry.m_strFormat = "%d";
    return entry;
}

// The order of this vector is the order of the rows in the dialog.
std::vector<CSettingEntry> MakeEntries() {
    using S = CObjectSettings;
    return {
        ObjectNumber("Т-аргумент функции Лапласа:", &S::m_dLaplaceT, kLaplaceLimit),
        Heading("СКО измерений (для уравнивания):"),
        ObjectNumber("Измерение направлений (сек):", &S::m_dDirectionSigma, kErrorLimit),
        ObjectNumber("Измерение расстояний (м):", &S::m_dDistanceSigma, kErrorLimit),
        ObjectNumber("Измерения дир. углов (сек):", &S::m_dAzimuthSigma, kErrorLimit),
        Heading("Каталог пунктов:"),
        StoreError("СКО пункта mx (м):", kStdErrMx),
        StoreError("СКО пункта my (м):", kStdErrMy),
        StoreError("СКО пункта mxy (м):", kStdErrMxy),
        Heading("Станции:"),
        StoreError("Направление, СКО (сек):", kStdErrStation),
        Heading("Наблюдения на станциях:"),
        StoreError("Расстояние, СКО (м):", kStdErrStationDistance),
        StoreError("Дирекционный угол, СКО (сек):", kStdErrStationAzimuth),
        Heading("Точки ходов:"),
        StoreError("Горизонтальный угол, СКО (сек):", kStdErrTraverseAngle),
        StoreError("Расстояние, СКО (м):", kStdErrTraverseDistance),
        StoreError("Дирекционный угол, СКО (сек):", kStdErrTraverseAzimuth),
        ObjectChoice("Формат угловых значений:", {"град, мин", "град, мин, сек"}, &S::m_nAngleFormat),
        ObjectChoice("Округление угловых значений:", Decimals(), &S::m_nAngleDecimals),
        ObjectChoice("Округление линейных значений:", Decimals(), &S::m_nLinearDecimals),
        ObjectChoice("Округление значений координат:", Decimals(), &S::m_nCoordDecimals),
        ObjectNumber("Значение малого угла (в минутах):", &S::m_dSmallAngle, kSmallAngleLimit),
        Heading("Отчеты вычисления площадей:"),
        ObjectChoice("Измерение направлений:", {"в дир.углах", "в румбах"}, &S::m_nAreaDirections),
        ObjectChoice("Измерение площади:", {"в кв.метрах", "в гектарах"}, &S::m_nAreaUnits),
        StoreSwitch("Ввод дирекционных углов:", &CSettingValues::m_nAzimuthsEnabled),
        Heading("Настройки тахеометрии:"),
        StoreSwitch("Обнулять ввод после добавления:", &CSettingValues::m_nZeroInput),
        Heading("Настройки импорта:"),
        StoreSwitch("Добавлять признак точки к имени:", &CSettingValues::m_nImportMarks),
        Heading("Настройки кодов:"),
        CodeLength(),
        // The adjustment's own settings, which came later than the rows above.
        Heading("Уравнивание:"),
        StoreSwitch("Итерационное уравнивание:", &CSettingValues::m_nIterate),
        ObjectLevel("Уровень значимости (%):", &S::m_dSignificance),
        ObjectLevel("Мощность теста (%):", &S::m_dTestPower),
        ObjectLevel("Доверительная вероятность эллипсов (%):", &S::m_dEllipseConfidence),
    };
}

// Closed rows take both ends; open rows, such as the test levels with 0 and 100, exclude them.
bool InRange(const CSettingEntry& entry, double value) {
    if (entry.m_bOpen) return value > entry.m_dMin && value < entry.m_dMax;
    return value >= entry.m_dMin && value <= entry.m_dMax;
}

}  // namespace

const std::vector<CSettingEntry>& SettingEntries() {
    // A function-local static builds the table on the first call, so it is never read before it is
    // initialised.
    static const std::vector<CSettingEntry> entries = MakeEntries();
    return entries;
}

int SettingChoice(const CSettingEntry& entry, const CSettingValues& values) {
    // A row without a getter, such as a heading, reads as index 0.
    return entry.m_Get ? static_cast<int>(entry.m_Get(values)) : 0;
}

std::string SettingText(const CSettingEntry& entry, const CSettingValues& values) {
    switch (entry.m_eKind) {
    case ESettingKind::Heading: return {};
    case ESettingKind::Number:
        // Whole-number rows are cast to int so that the argument matches "%d".
        if (entry.IsInteger()) return Format(entry.m_strFormat, static_cast<int>(entry.m_Get(values)));
        return Format(entry.m_strFormat, entry.m_Get(values));
    case ESettingKind::Choice: {
        const int index = SettingChoice(entry, values);
        // A stored index no choice has, such as 7 in a two-choice row, shows as "7" instead of
        // indexing past the list.
        if (index >= 0 && static_cast<size_t>(index) < entry.m_Choices.size()) return entry.m_Choices[index];
        return Format("%d", index);
    }
    }
    return {};
}

std::string EnterSetting(const CSettingEntry& entry, CSettingValues& values, std::string_view text) {
    // Headings and choices take no typed text and answer with the not-a-number message.
    if (entry.m_eKind != ESettingKind::Number) return kSettingNotNumber;
    std::optional<double> value;
    if (entry.IsInteger()) {
        // In a whole-number row, "2.5" fails the integer read but passes the number read and gets
        // the not-integer message; "abc" fails both.
        if (const std::optional<int> whole = ReadWholeInteger(text)) value = *whole;
        else if (!ReadWholeNumber(text)) return kSettingNotNumber;
        else return kSettingNotInteger;
    } else {
        value = ReadWholeNumber(text);
        if (!value) return kSettingNotNumber;
    }
    // m_Keep runs before the range test, so the test applies to the value that will be stored.
    if (entry.m_Keep) value = entry.m_Keep(*value);
    // A negative zero compares equal to 0.0, so this assignment replaces it with a positive zero.
    if (*value == 0.0) value = 0.0;  // "-0" is shown as 0
    // A refused value leaves the copy untouched; the message shows the row's bounds through %g,
    // for example 0 and 10000.
    if (!InRange(entry, *value)) return Format(entry.m_bOpen ? kSettingOpenRange : kSettingRange, entry.m_dMin, entry.m_dMax);
    entry.m_Set(values, *value);
    return {};
}

bool ChooseSetting(const CSettingEntry& entry, CSettingValues& values, int index) {
    // Non-choice rows and indices outside m_Choices are turned away before m_Set runs, so an index
    // set here always names an existing text.
    if (entry.m_eKind != ESettingKind::Choice || index < 0 || static_cast<size_t>(index) >= entry.m_Choices.size())
        return false;
    entry.m_Set(values, index);
    return true;
}
