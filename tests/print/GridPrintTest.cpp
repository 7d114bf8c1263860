// A table on paper: which rows go on which page, how a wide table is printed smaller or cut into
// bands of whole columns, and what every page shows: the title, the header, the rows, the foot.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "grid/GridSheet.h"
#include "print/GridPrintLayout.h"
#include "print/GridPrintPage.h"

namespace {

// A page of 800 x 400 page pixels with lines of 16: the title and the foot take 24 each, which
// leaves 352 for the header and the rows (16 each).
constexpr CPageMetrics kPage{800.0, 400.0, 16.0};
// Left and right texts of the title line; the tests look for both on every page.
const CPageTitle kTitle{"Участок", "Каталог пунктов"};

// A sheet with text columns of the given widths, captioned "C0", "C1", …, and rows of "r<row>".
void Fill(CGridSheet& sheet, const std::vector<int>& widths, int rows) {
    // Columns are appended in order, so their ids 0, 1, … match positions in widths; -1 as the
    // sub-column argument addresses a column without sub-columns, as the expected CPrintColumn
    // values carrying -1 show.
    for (size_t i = 0; i < widths.size(); ++i)
        sheet.AddColumn("C" + std::to_string(i), 0, widths[i], kColumnText);
    sheet.AddRow(rows);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < sheet.GetColumnCount(); ++column)
            sheet.SetText(row, column, -1, "r" + std::to_string(row));
}

// Gives the sheet's own column ids in band order, so a moved column shows as its id at a new
// position, and a group appears once for each shown sub-column.
std::vector<int> ColumnIds(const CPrintBand& band) {
    std::vector<int> ids;
    for (const CPrintColumn& column : band.m_Columns) ids.push_back(column.m_nColumn);
    return ids;
}

std::vector<std::string> Texts(const CPageDrawing& drawing) {
    std::vector<std::string> texts;
    for (const CPageText& text : drawing.m_Texts) texts.push_back(text.m_strText);
    return texts;
}

bool Has(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Returns the first text equal to the one sought, or nullptr; the pointer stays valid only while
// the drawing lives.
const CPageText* Find(const CPageDrawing& drawing, const std::string& text) {
    for (const CPageText& each : drawing.m_Texts)
        if (each.m_strText == text) return &each;
    return nullptr;
}

}  // namespace

TEST(GridPrintTest, EveryRowIsPrintedOnceInWholePagesOfRows) {
    CGridSheet sheet;
    Fill(sheet, {100, 120}, 50);
    const CGridPrintLayout layout(sheet, kPage);
    ASSERT_EQ(layout.GetBands().size(), 1U);
    EXPECT_EQ(layout.GetBands()[0].m_dScale, 1.0);
    EXPECT_EQ(layout.GetBands()[0].m_nRowsPerPage, 21);  // (352 - 16) / 16
    // Each page is {band, first row, end row} with the end row excluded: 50 rows at 21 a page give
    // 21, 21 and the last 8.
    const std::vector<CPrintPage> expected = {{0, 0, 21}, {0, 21, 42}, {0, 42, 50}};
    EXPECT_EQ(layout.GetPages(), expected);
}

TEST(GridPrintTest, ATwoLineHeaderLeavesRoomForOneRowLess) {
    CGridSheet sheet;
    Fill(sheet, {100}, 30);
    // A group of width 0 takes its width from its sub-columns and puts its caption on an extra
    // header line above theirs.
    CGridColumn* group = sheet.AddColumn("Измерения", 0, 0, kColumnGroup);
    ASSERT_NE(group, nullptr);
    // The group was added second, so 1 is its column id.
    sheet.AddSubColumn(1, "Угол", 0, 90, kColumnAngle);
    sheet.AddSubColumn(1, "Длина", 0, 70, kColumnReal);
    const CGridPrintLayout layout(sheet, kPage);
    EXPECT_EQ(layout.GetBands()[0].m_nRowsPerPage, 20);  // (352 - 32) / 16
    // 30 rows at 20 a page need two pages.
    EXPECT_EQ(layout.GetPageCount(), 2);
}

TEST(GridPrintTest, ATableSomewhatWiderThanThePaperIsPrintedSmaller) {
    CGridSheet sheet;
    Fill(sheet, {400, 600}, 60);
    const CGridPrintLayout layout(sheet, kPage);
    ASSERT_EQ(layout.GetBands().size(), 1U);
    const CPrintBand& band = layout.GetBands()[0];
    // The columns total 1000 against 800 of paper, so 800 / 1000 = 0.8 fits them in one band.
    EXPECT_DOUBLE_EQ(band.m_dScale, 0.8);
    EXPECT_EQ(band.m_nRowsPerPage, 26);  // (352 / 0.8 - 16) / 16
    // 60 rows at 26 a page give 26, 26 and 8.
    EXPECT_EQ(layout.GetPageCount(), 3);
}

TEST(GridPrintTest, AWideTableIsCutIntoBandsThatRepeatTheFirstColumn) {
    CGridSheet sheet;
    Fill(sheet, {100, 300, 300, 300, 300, 300}, 30);
    sheet.MoveColumn(5, 1);  // display order 0 5 1 2 3 4
    // With the 100 of the first column repeated, each band has room for two 300-wide columns (700
    // in all), since a third would reach 1000.
    const CGridPrintLayout layout(sheet, kPage);
    const std::vector<CPrintBand>& bands = layout.GetBands();
    ASSERT_EQ(bands.size(), 3U);
    EXPECT_EQ(ColumnIds(bands[0]), (std::vector<int>{0, 5, 1}));
    EXPECT_EQ(ColumnIds(bands[1]), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(ColumnIds(bands[2]), (std::vector<int>{0, 4}));
    // In the second band column 2 starts at x 100, right after the repeated first column, and
    // keeps its full width of 300.
    EXPECT_EQ(bands[1].m_Columns[1], (CPrintColumn{2, -1, 100.0, 300.0}));
    for (const CPrintBand& band : bands) EXPECT_EQ(band.m_dScale, 1.0);
    // All rows of the first band, then of the next: 30 rows of 21 a page, two pages a band.
    const std::vector<CPrintPage> expected = {{0, 0, 21}, {0, 21, 30}, {1, 0, 21},
                                              {1, 21, 30}, {2, 0, 21}, {2, 21, 30}};
    EXPECT_EQ(layout.GetPages(), expected);
}

TEST(GridPrintTest, AWideFirstColumnIsNotRepeated) {
    CGridSheet sheet;
    Fill(sheet, {300, 400, 500}, 5);
    const CGridPrintLayout layout(sheet, kPage);
    // Columns 0 and 1 take 700; the second band holds column 2 alone even though 300 + 500 would
    // just fill 800, so this first column is not carried over.
    ASSERT_EQ(layout.GetBands().size(), 2U);
    EXPECT_EQ(ColumnIds(layout.GetBands()[0]), (std::vector<int>{0, 1}));
    EXPECT_EQ(ColumnIds(layout.GetBands()[1]), (std::vector<int>{2}));
}

TEST(GridPrintTest, AColumnWiderThanThePaperStandsWithTheFirstColumnPrintedSmaller) {
    CGridSheet sheet;
    Fill(sheet, {100, 1900, 200}, 5);
    const CGridPrintLayout layout(sheet, kPage);
    const std::vector<CPrintBand>& bands = layout.GetBands();
    ASSERT_EQ(bands.size(), 2U);
    EXPECT_EQ(ColumnIds(bands[0]), (std::vector<int>{0, 1}));
    // The 1900-wide column stands with the first column alone: 100 + 1900 = 2000 shrunk to 800
    // gives 0.4, while the next band of 100 + 200 prints at full size.
    EXPECT_DOUBLE_EQ(bands[0].m_dScale, 800.0 / 2000.0);
    EXPECT_EQ(ColumnIds(bands[1]), (std::vector<int>{0, 2}));
    EXPECT_EQ(bands[1].m_dScale, 1.0);
}

TEST(GridPrintTest, HiddenColumnsAreLeftOutAndAGroupKeepsItsShownSubColumnsTogether) {
    CGridSheet sheet;
    // The third column has width 0 and, like hidden column 1, is absent from the expected band;
    // the group added next becomes column 3.
    Fill(sheet, {100, 150, 0}, 3);
    sheet.GetColumn(1)->Options().m_bVisible = false;
    sheet.AddColumn("Измерения", 0, 0, kColumnGroup);
    sheet.AddSubColumn(3, "Угол", 0, 90, kColumnAngle);
    sheet.AddSubColumn(3, "Скрытый", 0, 50, kColumnReal)->Options().m_bVisible = false;
    sheet.AddSubColumn(3, "Длина", 0, 70, kColumnReal);
    const CGridPrintLayout layout(sheet, kPage);
    ASSERT_EQ(layout.GetBands().size(), 1U);
    // Shown sub-columns keep their indices in the group (0 and 2, skipping the hidden 1) while
    // their x positions run on without a gap: 100, then 100 + 90 = 190.
    const std::vector<CPrintColumn> expected = {{0, -1, 0.0, 100.0}, {3, 0, 100.0, 90.0}, {3, 2, 190.0, 70.0}};
    EXPECT_EQ(layout.GetBands()[0].m_Columns, expected);
}

TEST(GridPrintTest, EveryPageCarriesTheTitleTheHeaderItsRowsAndItsNumber) {
    CGridSheet sheet;
    Fill(sheet, {100, 120}, 50);
    const CGridPrintLayout layout(sheet, kPage);
    for (int page = 0; page < layout.GetPageCount(); ++page) {
        const CPageDrawing drawing = DrawGridPage(sheet, layout, page, kTitle, kPage);
        const std::vector<std::string> texts = Texts(drawing);
        EXPECT_TRUE(Has(texts, "Участок")) << page;
        EXPECT_TRUE(Has(texts, "Каталог пунктов")) << page;
        // 50 rows make three pages, and the page text counts from 1.
        EXPECT_TRUE(Has(texts, "Страница " + std::to_string(page + 1) + " из 3")) << page;
        const CPageText* caption = Find(drawing, "C1");
        ASSERT_NE(caption, nullptr) << page;
        EXPECT_EQ(caption->m_Box.m_dY, 24.0);  // right under the title
        const int headerCells = static_cast<int>(std::count_if(
            drawing.m_Cells.begin(), drawing.m_Cells.end(), [](const CPageCell& cell) { return cell.m_bHeader; }));
        // One header cell per column, repeated on every page.
        EXPECT_EQ(headerCells, 2) << page;
        const CPrintPage& rows = layout.GetPages()[static_cast<size_t>(page)];
        // Two header cells plus one cell per column for each row of the page.
        EXPECT_EQ(static_cast<int>(drawing.m_Cells.size()), 2 + 2 * (rows.m_nEndRow - rows.m_nFirstRow));
        EXPECT_TRUE(Has(texts, "r" + std::to_string(rows.m_nFirstRow))) << page;
        EXPECT_TRUE(Has(texts, "r" + std::to_string(rows.m_nEndRow - 1))) << page;
        // The end row belongs to the next page.
        EXPECT_FALSE(Has(texts, "r" + std::to_string(rows.m_nEndRow))) << page;
    }
    const CPageDrawing second = DrawGridPage(sheet, layout, 1, kTitle, kPage);
    const CPageText* first = Find(second, "r21");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_Box.m_dY, 24.0 + 16.0);  // the first row of the page under the header
}

TEST(GridPrintTest, CellsShowNumbersAtTheRightChecksAsBoxesAndAGroupCaptionOnce) {
    CGridSheet sheet;
    sheet.AddColumn("Имя", 0, 100, kColumnText);
    sheet.AddColumn("Измерения", 0, 0, kColumnGroup);
    sheet.AddSubColumn(1, "Угол", 0, 90, kColumnReal);
    sheet.AddSubColumn(1, "Длина", 0, 70, kColumnReal);
    sheet.AddColumn("Отрисовка", 0, 60, kColumnCheck);
    sheet.AddRow(2);
    sheet.SetText(0, 0, -1, "П1");
    sheet.SetValue(0, 1, 1, 12.5);
    sheet.SetCheck(0, 2, -1, true);
    const CGridPrintLayout layout(sheet, kPage);
    const CPageDrawing drawing = DrawGridPage(sheet, layout, 0, kTitle, kPage);

    const CPageText* group = Find(drawing, "Измерения");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(std::count_if(drawing.m_Texts.begin(), drawing.m_Texts.end(),
                            [](const CPageText& text) { return text.m_strText == "Измерения"; }),
              1);
    // The group caption box sits 1 pixel inside on each side: the group starts at x 100, after the
    // 100-wide name column, and spans 90 + 70 = 160.
    EXPECT_NEAR(group->m_Box.m_dX, 101.0, 1e-9);
    EXPECT_NEAR(group->m_Box.m_dWidth, 160.0 - 2.0, 1e-9);  // over both sub-columns
    EXPECT_EQ(group->m_Box.m_dHeight, 16.0);
    const CPageText* angle = Find(drawing, "Угол");
    ASSERT_NE(angle, nullptr);
    EXPECT_EQ(angle->m_Box.m_dY, 24.0 + 16.0);  // the lower header line
    const CPageText* name = Find(drawing, "Имя");
    ASSERT_NE(name, nullptr);
    // A column without sub-columns under a two-line header takes both lines, and its caption may
    // wrap.
    EXPECT_EQ(name->m_Box.m_dHeight, 32.0);  // both lines
    EXPECT_TRUE(name->m_bWrap);

    // Looking the value up by the text the sheet itself gives for 12.5 keeps the test free of
    // number formatting.
    const CPageText* length = Find(drawing, sheet.GetText(0, 1, 1));
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(length->m_eAlign, EPageAlign::Right);
    EXPECT_EQ(Find(drawing, "П1")->m_eAlign, EPageAlign::Left);
    // Every row of a check column gets a box, ticked or not, so two rows give two.
    ASSERT_EQ(drawing.m_Checks.size(), 2U);
    EXPECT_TRUE(drawing.m_Checks[0].m_bChecked);
    EXPECT_FALSE(drawing.m_Checks[1].m_bChecked);
    // The 60-wide check column starts at 100 + 160 = 260 and the 12-pixel box is centred in it,
    // (60 - 12) / 2 = 24 in; down, it lies under the 24 of title and 32 of header, centred in the
    // 16 of the row by 2.
    EXPECT_EQ(drawing.m_Checks[0].m_Box, (CPageRect{260.0 + 24.0, 24.0 + 32.0 + 2.0, 12.0, 12.0}));
}

TEST(GridPrintTest, ASmallerBandHasSmallerLettersAndCells) {
    CGridSheet sheet;
    Fill(sheet, {400, 600}, 1);
    const CGridPrintLayout layout(sheet, kPage);
    const CPageDrawing drawing = DrawGridPage(sheet, layout, 0, kTitle, kPage);
    const CPageText* cell = Find(drawing, "r0");
    ASSERT_NE(cell, nullptr);
    EXPECT_DOUBLE_EQ(cell->m_dScale, 0.8);
    // Row height and text of the band shrink by its scale, 16 x 0.8 = 12.8, while the title keeps
    // full size.
    EXPECT_DOUBLE_EQ(cell->m_Box.m_dHeight, 16.0 * 0.8);
    EXPECT_EQ(Find(drawing, "Участок")->m_dScale, 1.0);
}

TEST(GridPrintTest, ATableWithoutRowsOrColumnsStillPrintsAPage) {
    CGridSheet empty;
    Fill(empty, {100}, 0);
    const CGridPrintLayout rowless(empty, kPage);
    // A sheet without rows still gets one page with an empty row range, so the header and the foot
    // are printed.
    EXPECT_EQ(rowless.GetPages(), (std::vector<CPrintPage>{{0, 0, 0}}));
    const CPageDrawing header = DrawGridPage(empty, rowless, 0, kTitle, kPage);
    EXPECT_TRUE(Has(Texts(header), "C0"));
    EXPECT_TRUE(Has(Texts(header), "Страница 1 из 1"));

    CGridSheet bare;
    const CGridPrintLayout columnless(bare, kPage);
    EXPECT_EQ(columnless.GetPageCount(), 1);
    const CPageDrawing title = DrawGridPage(bare, columnless, 0, kTitle, kPage);
    EXPECT_TRUE(title.m_Cells.empty());
    // Without columns the page has no cells, only the title texts and the page number, in that
    // order.
    EXPECT_EQ(Texts(title), (std::vector<std::string>{"Участок", "Каталог пунктов", "Страница 1 из 1"}));
}
