// Column widths kept in the settings store as "Page %d" = "w|w|...".

#include <gtest/gtest.h>

#include <optional>

#include "grid/ColumnWidths.h"
#include "grid/GridSheet.h"
#include "model/settings/Profile.h"

namespace {

// The point catalogue's columns: name, check, group of X and Y, point code (two widths).
void BuildColumns(CGridSheet& sheet) {
    // The tags 1 to 6 are the column ids. AddSubColumn's first argument 2 is the group's position,
    // not its tag 3.
    sheet.AddColumn("Пункт", 1, 80, kColumnText);
    sheet.AddColumn("Тип пункта", 2, 18, kColumnCheck);
    sheet.AddColumn("Координаты", 3, 120, kColumnGroup);
    sheet.AddSubColumn(2, "X (м)", 4, 90, kColumnReal);
    sheet.AddSubColumn(2, "Y (м)", 5, 90, kColumnReal);
    sheet.AddColumn("Код", 6, 70, kColumnPointCode);
}

// Widths are listed in creation order, with sub-columns in place of their group: name 80, check
// 18, X 90, Y 0, code 70, notes 55. When saved, a width of 0 is written as 16.
TEST(ColumnWidths, SavedInCreationOrderWithSubColumnsAndNarrowOnesAsSixteen) {
    CGridSheet sheet;
    BuildColumns(sheet);
    sheet.MoveColumn(1, 3);  // the display order does not matter
    sheet.GetColumn(2)->SetWidth(0, 1);
    sheet.GetColumn(3)->SetWidth(55, 1);
    EXPECT_EQ(GetColumnWidths(sheet), (std::vector<int>{80, 18, 90, 0, 70, 55}));
    CMemoryProfile profile;
    SaveColumnWidths(sheet, profile, 117);
    EXPECT_EQ(profile.ReadString("Page 117"), std::optional<std::string>("80|18|90|16|70|55"));

    CGridSheet again;
    BuildColumns(again);
    RestoreColumnWidths(again, profile, 117);
    EXPECT_EQ(GetColumnWidths(again), (std::vector<int>{80, 18, 90, 16, 70, 55}));
    // SavedColumnWidth reads the entry at the given index of the stored list, here 16 at index 3.
    // A missing index or page returns the given default.
    EXPECT_EQ(SavedColumnWidth(profile, 117, 3, 90), 16);
    EXPECT_EQ(SavedColumnWidth(profile, 117, 6, 33), 33);
    EXPECT_EQ(SavedColumnWidth(profile, 118, 0, 33), 33);
}

// Each stored entry that reads as a plain non-negative number replaces the default width. Entries
// that cannot be read, such as "12 ", "-5", "+7" or an overflowing value, keep the defaults.
// Entries past the sixth are ignored. A stored 0 is restored as 0.
TEST(ColumnWidths, MalformedValuesFallBackToTheDefaults) {
    const struct {
        const char* m_szStored;
        std::vector<int> m_Widths;
    } cases[] = {
        {"", {80, 18, 90, 90, 70, 70}},
        {"100", {100, 18, 90, 90, 70, 70}},
        {"1|2|3|4|5|6|7|8", {1, 2, 3, 4, 5, 6}},
        {"abc|x1|-5|+7||99999999999", {80, 18, 90, 90, 70, 70}},
        {"12 |0|40|||", {80, 0, 40, 90, 70, 70}},
        {"|||||", {80, 18, 90, 90, 70, 70}},
    };
    for (const auto& c : cases) {
        CMemoryProfile profile;
        profile.WriteString("Page 143", c.m_szStored);
        CGridSheet sheet;
        BuildColumns(sheet);
        RestoreColumnWidths(sheet, profile, 143);
        EXPECT_EQ(GetColumnWidths(sheet), c.m_Widths) << c.m_szStored;
    }
}

TEST(ColumnWidths, Texts) {
    EXPECT_EQ(ColumnWidthsName(153), "Page 153");
    EXPECT_EQ(FormatColumnWidths({}), "");
    // Both 0 and −3 are written as 16, while 1 stays 1.
    EXPECT_EQ(FormatColumnWidths({80, 0, -3, 1}), "80|16|16|1");
    EXPECT_EQ(ParseColumnWidths("5|x"), (std::vector<std::optional<int>>{5, std::nullopt}));
}

}  // namespace
