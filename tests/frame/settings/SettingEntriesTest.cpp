// The rows of the settings dialog without the dialog: their order, kinds and formats, the copy
// they edit, what they refuse, and that only "Да" writes the copy back.
#include <gtest/gtest.h>

#include "frame/settings/SettingEntries.h"
#include "frame/settings/SettingValues.h"
#include "model/SurveyObject.h"

namespace {

// One expected row of the dialog: its label, its kind, and the text its value column shows.
struct CExpectedRow {
    const char* m_pszLabel;
    ESettingKind m_eKind;
    const char* m_pszText;  // the value column of a new user's store and a new object
};

// Short aliases for the kinds keep the table below to one line per row.
constexpr ESettingKind H = ESettingKind::Heading;
constexpr ESettingKind N = ESettingKind::Number;
constexpr ESettingKind C = ESettingKind::Choice;

// Lists every row in dialog order. Heading rows carry no value, so their text is empty. Labels
// repeat (two rows read "Расстояние, СКО (м):" and two "Дирекционный угол, СКО (сек):"), so the
// tests refer to rows by index, not by label.
const CExpectedRow kRows[] = {
    {"Т-аргумент функции Лапласа:", N, "2.500"},
    {"СКО измерений (для уравнивания):", H, ""},
    {"Измерение направлений (сек):", N, "3.000"},
    {"Измерение расстояний (м):", N, "0.010"},
    {"Измерения дир. углов (сек):", N, "3.000"},
    {"Каталог пунктов:", H, ""},
    {"СКО пункта mx (м):", N, "0.000"},
    {"СКО пункта my (м):", N, "0.000"},
    {"СКО пункта mxy (м):", N, "0.000"},
    {"Станции:", H, ""},
    {"Направление, СКО (сек):", N, "10.000"},
    {"Наблюдения на станциях:", H, ""},
    {"Расстояние, СКО (м):", N, "0.010"},
    {"Дирекционный угол, СКО (сек):", N, "10.000"},
    {"Точки ходов:", H, ""},
    {"Горизонтальный угол, СКО (сек):", N, "10.000"},
    {"Расстояние, СКО (м):", N, "0.010"},
    {"Дирекционный угол, СКО (сек):", N, "10.000"},
    {"Формат угловых значений:", C, "град, мин"},
    {"Округление угловых значений:", C, "0.1"},
    {"Округление линейных значений:", C, "0.123"},
    {"Округление значений координат:", C, "0.123"},
    {"Значение малого угла (в минутах):", N, "1.000"},
    {"Отчеты вычисления площадей:", H, ""},
    {"Измерение направлений:", C, "в дир.углах"},
    {"Измерение площади:", C, "в кв.метрах"},
    {"Ввод дирекционных углов:", C, "нет"},
    {"Настройки тахеометрии:", H, ""},
    {"Обнулять ввод после добавления:", C, "нет"},
    {"Настройки импорта:", H, ""},
    {"Добавлять признак точки к имени:", C, "нет"},
    {"Настройки кодов:", H, ""},
    {"Длина кода:", N, "4"},
    {"Уравнивание:", H, ""},
    {"Итерационное уравнивание:", C, "нет"},
    {"Уровень значимости (%):", N, "5.000"},
    {"Мощность теста (%):", N, "80.000"},
    {"Доверительная вероятность эллипсов (%):", N, "95.000"},
};

// Row indices used below.
constexpr size_t kLaplace = 0, kDirectionSigma = 2, kPointMx = 6, kPointMy = 7, kStationError = 10,
                 kTraverseDistance = 16, kAngleFormat = 18, kAngleDecimals = 19, kSmallAngle = 22,
                 kAzimuths = 26, kZeroInput = 28, kImportMarks = 30, kCodeLength = 32, kIterate = 34,
                 kSignificance = 35;

// at() throws on an index past the end of the entries, so a wrong row index in a test fails loudly
// instead of reading past the vector.
const CSettingEntry& Row(size_t index) { return SettingEntries().at(index); }

// Each test starts from an empty memory profile and a default object, so the defaults in kRows
// come from both sources together.
class SettingEntriesTest : public ::testing::Test {
protected:
    CMemoryProfile m_Profile;
    CSurveyObject m_Object;
};

}  // namespace

// Checks label, kind and default text for every row, in order. Number rows format with three
// decimals except the code length, which is an integer. The choice lists of three rows are checked
// in full, since ChooseSetting takes an index into them.
TEST_F(SettingEntriesTest, RowsInTheirOrderWithTheirKindsFormatsAndDefaults) {
    const std::vector<CSettingEntry>& entries = SettingEntries();
    ASSERT_EQ(entries.size(), std::size(kRows));
    const CSettingValues values = LoadSettingValues(m_Profile, m_Object);
    for (size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(entries[i].m_strLabel, kRows[i].m_pszLabel);
        EXPECT_EQ(entries[i].m_eKind, kRows[i].m_eKind);
        EXPECT_EQ(SettingText(entries[i], values), kRows[i].m_pszText);
        if (entries[i].m_eKind == N) {
            EXPECT_EQ(entries[i].m_strFormat, i == kCodeLength ? "%d" : "%.3f");
        }
    }
    EXPECT_EQ(Row(kAngleFormat).m_Choices, (std::vector<std::string>{"град, мин", "град, мин, сек"}));
    EXPECT_EQ(Row(kAngleDecimals).m_Choices,
              (std::vector<std::string>{"0", "0.1", "0.12", "0.123", "0.1234"}));
    EXPECT_EQ(Row(kIterate).m_Choices, (std::vector<std::string>{"нет", "да"}));
}

// EnterSetting returns an empty message when it accepts a text, and ChooseSetting takes an index
// into m_Choices. Both change only the CSettingValues copy, which is why the profile stays empty
// and the object's settings stay default until ApplySettingValues runs.
TEST_F(SettingEntriesTest, TheCopyIsWrittenBackOnlyWhenApplied) {
    CSettingValues values = LoadSettingValues(m_Profile, m_Object);
    EXPECT_EQ(EnterSetting(Row(kLaplace), values, "3.25"), "");
    EXPECT_EQ(EnterSetting(Row(kPointMy), values, "0,05"), "");  // a decimal comma
    EXPECT_EQ(EnterSetting(Row(kStationError), values, "4.5"), "");
    EXPECT_EQ(EnterSetting(Row(kCodeLength), values, "6"), "");
    EXPECT_EQ(EnterSetting(Row(kSignificance), values, "1"), "");
    EXPECT_TRUE(ChooseSetting(Row(kAngleFormat), values, 1));
    EXPECT_TRUE(ChooseSetting(Row(kAngleDecimals), values, 4));
    EXPECT_TRUE(ChooseSetting(Row(kAzimuths), values, 1));
    EXPECT_TRUE(ChooseSetting(Row(kZeroInput), values, 1));
    EXPECT_TRUE(ChooseSetting(Row(kIterate), values, 1));
    EXPECT_EQ(SettingText(Row(kCodeLength), values), "6");
    EXPECT_EQ(SettingText(Row(kAngleDecimals), values), "0.1234");

    // Nothing has left the copy yet: "Отмена" would drop it.
    EXPECT_TRUE(m_Profile.Values().empty());
    EXPECT_EQ(m_Object.m_Settings, CObjectSettings());

    // Applying splits the values between two places. Some go into the object's settings as doubles
    // or indices. Others go into the profile as integers, with lengths and seconds in thousandths:
    // 0,05 m becomes 50 and 4.5" becomes 4500. Code length and on/off choices are stored as plain
    // integers. The significance of 1% reaches both places, stored in the profile as 1000.
    EXPECT_TRUE(ApplySettingValues(values, m_Profile, m_Object));
    EXPECT_EQ(m_Object.m_Settings.m_dLaplaceT, 3.25);
    EXPECT_EQ(m_Object.m_Settings.m_nAngleFormat, 1);
    EXPECT_EQ(m_Object.m_Settings.m_nAngleDecimals, 4);
    EXPECT_EQ(m_Object.m_Settings.m_dSignificance, 1.0);
    EXPECT_EQ(m_Profile.GetInt("Err My"), 50);
    EXPECT_EQ(m_Profile.GetInt("Err PN Station"), 4500);
    EXPECT_EQ(m_Profile.GetInt("Code Length"), 6);
    EXPECT_EQ(m_Profile.GetInt("DU Enabled"), 1);
    EXPECT_EQ(m_Profile.GetInt("Zero Input"), 1);
    EXPECT_EQ(m_Profile.GetInt("Import Marks"), 0);
    EXPECT_EQ(m_Profile.GetInt("Iterate Adjustment"), 1);
    EXPECT_EQ(m_Profile.GetInt("Test Significance"), 1000);  // the next new project starts with it
    EXPECT_TRUE(m_Object.m_Errors.m_bAzimuthsEnabled);        // the object's errors read again
    EXPECT_EQ(m_Object.m_Errors.m_dAngleError, 10.0);

    // Opened again, the dialog shows what was written.
    const CSettingValues again = LoadSettingValues(m_Profile, m_Object);
    EXPECT_EQ(SettingText(Row(kPointMy), again), "0.050");
    EXPECT_EQ(SettingText(Row(kAzimuths), again), "да");
    EXPECT_EQ(SettingText(Row(kSignificance), again), "1.000");
    EXPECT_FALSE(ApplySettingValues(again, m_Profile, m_Object));  // nothing changed in the object
}

// A fresh copy per case keeps the refusals apart. Each refused text returns its message and leaves
// the shown text unchanged. The ranges tested are: Laplace 0 to 10, sigmas 0 to 10000, small angle
// 0 to 60, code length a whole number from 1 to 10, and significance strictly between 0 and 100.
// 99.9999 is refused just like 100.
TEST_F(SettingEntriesTest, NumbersRefuseWhatTheyCannotTakeAndKeepTheirValue) {
    const struct {
        size_t m_nRow;
        const char* m_pszText;
        const char* m_pszMessage;
    } cases[] = {
        {kLaplace, "abc", "Значение должно быть числом"},
        {kLaplace, "2.5x", "Значение должно быть числом"},
        {kLaplace, "", "Значение должно быть числом"},
        {kLaplace, "inf", "Значение должно быть числом"},
        {kLaplace, "11", "Значение должно быть в пределах от 0 до 10"},
        {kDirectionSigma, "-1", "Значение должно быть в пределах от 0 до 10000"},
        {kPointMx, "10001", "Значение должно быть в пределах от 0 до 10000"},
        {kSmallAngle, "61", "Значение должно быть в пределах от 0 до 60"},
        {kCodeLength, "4.5", "Значение должно быть целым числом"},
        {kCodeLength, "0", "Значение должно быть в пределах от 1 до 10"},
        {kCodeLength, "x", "Значение должно быть числом"},
        {kSignificance, "0", "Значение должно быть больше 0 и меньше 100"},
        {kSignificance, "100", "Значение должно быть больше 0 и меньше 100"},
        {kSignificance, "99.9999", "Значение должно быть больше 0 и меньше 100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_pszText);
        CSettingValues values = LoadSettingValues(m_Profile, m_Object);
        const std::string before = SettingText(Row(c.m_nRow), values);
        EXPECT_EQ(EnterSetting(Row(c.m_nRow), values, c.m_pszText), c.m_pszMessage);
        EXPECT_EQ(SettingText(Row(c.m_nRow), values), before);
    }
    CSettingValues values = LoadSettingValues(m_Profile, m_Object);
    // ChooseSetting refuses an index past the row's choices (this row has two) and any choice at
    // all on a number row.
    EXPECT_FALSE(ChooseSetting(Row(kIterate), values, 2));
    EXPECT_FALSE(ChooseSetting(Row(kLaplace), values, 0));
}

// Rows stored in thousandths are cut on entry, so the field already shows what the store will
// keep. 0.0149 is kept as 0.014 and written as 14, and "-0" shows as 0.000.
TEST_F(SettingEntriesTest, StoreErrorsShowWhatTheStoreWillKeep) {
    CSettingValues values = LoadSettingValues(m_Profile, m_Object);
    EXPECT_EQ(EnterSetting(Row(kTraverseDistance), values, "0.0149"), "");
    EXPECT_EQ(SettingText(Row(kTraverseDistance), values), "0.014");  // thousandths, truncated
    EXPECT_EQ(EnterSetting(Row(kPointMx), values, "-0"), "");
    EXPECT_EQ(SettingText(Row(kPointMx), values), "0.000");
    ApplySettingValues(values, m_Profile, m_Object);
    EXPECT_EQ(m_Profile.GetInt("Err PNP Dist"), 14);
}

// A stored on/off value reads as the second choice whenever it is not 0. An object setting with no
// matching choice is shown as its number. kAngleDecimals + 2 is index 21, the coordinate rounding
// row.
TEST_F(SettingEntriesTest, OnOffValuesOfTheStoreReadAsChoices) {
    m_Profile.WriteInt("Import Marks", 7);  // any value but 0 is "да"
    m_Object.m_Settings.m_nCoordDecimals = 9;  // a value no choice has is shown as it is
    const CSettingValues values = LoadSettingValues(m_Profile, m_Object);
    EXPECT_EQ(SettingText(Row(kImportMarks), values), "да");
    EXPECT_EQ(SettingText(Row(kAngleDecimals + 2), values), "9");
}
