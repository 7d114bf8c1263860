// Fitting a table's columns to their texts when it is first shown: names and numbers wider than
// the default widths widen their columns up to a bound, captions are measured on the lines they
// are shown on, and nothing narrows or touches check columns.
#include "grid/ColumnFit.h"

#include <gtest/gtest.h>

#include "grid/GridSheet.h"

namespace {

// Every character is 6 pixels wide.
int Width(const std::string& text) {
    int characters = 0;
    for (unsigned char c : text) characters += (c & 0xC0) != 0x80;
    return 6 * characters;
}

TEST(ColumnFit, CaptionsAreMeasuredOnTheLinesTheyAreShownOn) {
    EXPECT_EQ(WidestCaptionLine("Положение нуля вертикального круга", false, Width), "Положение нуля вертикального круга");
    EXPECT_EQ(WidestCaptionLine("Положение нуля вертикального круга", true, Width), "вертикального круга");
    EXPECT_EQ(WidestCaptionLine("Пункт хода", true, Width), "Пункт");
    EXPECT_EQ(WidestCaptionLine("Пункт", true, Width), "Пункт");
}

TEST(ColumnFit, ColumnsGrowToTheirTextsWithinTheBound) {
    CGridSheet sheet;
    sheet.AddColumn("Точка", 0, 70, kColumnText);
    sheet.AddColumn("Отключение", 1, 18, kColumnCheck);
    sheet.AddColumn("Координаты", 2, 120, kColumnGroup);
    sheet.AddSubColumn(2, "X (м)", 3, 90, kColumnReal);
    sheet.AddSubColumn(2, "Примечания", 4, 50, kColumnSelectText);
    sheet.AddColumn("Описание", 5, 60, kColumnText);  // column id 3
    sheet.AddRow(3);
    sheet.SetText(0, 0, -1, "Угол дома");                // 9 characters: 54 + 8 fits 70
    sheet.SetText(1, 0, -1, "Колодец смотровой номер 3");  // 25: 158
    sheet.SetText(2, 3, -1, std::string(60, 'x'));        // 368: bounded
    sheet.SetValue(0, 2, 0, 12.5);
    FitColumnWidths(sheet, Width);
    EXPECT_EQ(sheet.GetColumn(0)->GetWidth(), 158);
    EXPECT_EQ(sheet.GetColumn(1)->GetWidth(), 18);                       // checks keep their size
    EXPECT_EQ(sheet.GetColumn(2, 0)->GetWidth(), 90);                    // never narrower
    EXPECT_EQ(sheet.GetColumn(2, 1)->GetWidth(), 6 * 10 + 8);            // "Примечания" on its line
    EXPECT_EQ(sheet.GetColumn(2)->GetWidth(), 90 + 68);                  // the group spans its parts
    EXPECT_EQ(sheet.GetColumn(3)->GetWidth(), column_fit::kMaxFittedWidth);
}

}  // namespace
