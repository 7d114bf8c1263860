// Hit testing of client points against the row header, the headers, the borders and the cells.

#include <gtest/gtest.h>

#include "grid/GridLayout.h"
#include "grid/GridSheet.h"

namespace {

// Display order: "Пункт" (80) | hidden "Тип" | group "Координаты" with X (90), Y (90) | "Ф" (18).
// x: row header 0..15, Пункт 16..95, X 96..185, Y 186..275, Ф 276..293. Header 32 high.
class GridLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Sheet.AddColumn("Пункт", 1, 80, kColumnText);
        m_Sheet.AddColumn("Тип", 2, 18, kColumnCheck)->Options().m_bVisible = false;
        m_Sheet.AddColumn("Координаты", 3, 120, kColumnGroup);
        m_Sheet.AddSubColumn(2, "X (м)", 4, 90, kColumnReal);
        m_Sheet.AddSubColumn(2, "Y (м)", 5, 90, kColumnReal);
        m_Sheet.AddColumn("Ф", 6, 18, kColumnCheck);
        m_Sheet.AddRow(5);
    }
    CGridSheet m_Sheet;
};

TEST_F(GridLayoutTest, HitTest) {
    const struct {
        int m_nX, m_nY;
        EGridArea m_eArea;
        bool m_bBorder;
        int m_nRow, m_nColumn, m_nSub;
    } cases[] = {
        {0, 40, EGridArea::RowHeader, false, 0, -1, -1},
        {15, 32 + 16 * 4 + 15, EGridArea::RowHeader, false, 4, -1, -1},
        {5, 10, EGridArea::RowHeader, false, -1, -1, -1},    // the corner
        {5, 32 + 16 * 5, EGridArea::Nothing, false, -1, -1, -1},  // below the last row
        {50, 33, EGridArea::Cell, false, 0, 0, -1},
        {50, 20, EGridArea::Header, false, -1, 0, -1},
        {93, 40, EGridArea::Header, true, 0, 0, -1},  // within 3 pixels of the right edge (96)
        {99, 20, EGridArea::Header, true, -1, 0, -1},
        {100, 40, EGridArea::Cell, false, 0, 2, 0},
        {100, 10, EGridArea::Header, false, -1, 2, -1},  // the group's own header line
        {100, 20, EGridArea::Header, false, -1, 2, 0},   // the sub-column's header line
        {184, 50, EGridArea::Header, true, 1, 2, 0},
        {200, 60, EGridArea::Cell, false, 1, 2, 1},
        {285, 32 + 16 * 4, EGridArea::Cell, false, 4, 3, -1},
        {285, 32 + 16 * 5, EGridArea::Nothing, false, -1, 3, -1},
        {400, 40, EGridArea::Nothing, false, 0, -1, -1},  // right of the last column
    };
    for (const auto& c : cases) {
        const CGridHit hit = HitTest(m_Sheet, CGridScroll(), c.m_nX, c.m_nY);
        EXPECT_EQ(hit.m_eArea, c.m_eArea) << c.m_nX << "," << c.m_nY;
        EXPECT_EQ(hit.m_bBorder, c.m_bBorder) << c.m_nX << "," << c.m_nY;
        EXPECT_EQ(hit.m_nRow, c.m_nRow) << c.m_nX << "," << c.m_nY;
        EXPECT_EQ(hit.m_nColumn, c.m_nColumn) << c.m_nX << "," << c.m_nY;
        EXPECT_EQ(hit.m_nSub, c.m_nSub) << c.m_nX << "," << c.m_nY;
    }
}

TEST_F(GridLayoutTest, ScrollingAndColumnsOfWidthZero) {
    const CGridScroll scroll{3, 2};  // rows from 3, columns from display index 2 (the group)
    CGridHit hit = HitTest(m_Sheet, scroll, 20, 32 + 16);
    EXPECT_EQ(hit.m_eArea, EGridArea::Cell);
    EXPECT_EQ(hit.m_nRow, 4);
    EXPECT_EQ(hit.m_nColumn, 2);
    EXPECT_EQ(hit.m_nSub, 0);
    m_Sheet.GetColumn(0)->SetWidth(0);  // takes no room
    hit = HitTest(m_Sheet, CGridScroll(), 50, 40);
    EXPECT_EQ(hit.m_nColumn, 2);
    EXPECT_EQ(hit.m_nSub, 0);
    m_Sheet.SetTwoLineHeader(false);
    EXPECT_EQ(GetHeaderHeight(m_Sheet), 16);
    EXPECT_EQ(HitTest(m_Sheet, CGridScroll(), 50, 20).m_nRow, 0);
}

TEST_F(GridLayoutTest, CellRectangles) {
    const struct {
        int m_nRow, m_nColumn, m_nSub;
        CGridScroll m_Scroll;
        int m_nX, m_nY, m_nWidth;
    } cases[] = {
        {0, 0, -1, {}, 16, 32, 80},   {2, 2, 1, {}, 186, 64, 90},  {1, 3, -1, {}, 276, 48, 18},
        {4, 2, 0, {3, 2}, 16, 48, 90}, {0, 0, -1, {0, 2}, 0, 32, 0},  // scrolled out to the left
        {0, 1, -1, {}, 0, 32, 0},     // hidden
    };
    for (const auto& c : cases) {
        const CGridRect rect = GetCellRect(m_Sheet, c.m_Scroll, c.m_nRow, c.m_nColumn, c.m_nSub);
        EXPECT_EQ(rect.m_nX, c.m_nX) << c.m_nRow << "," << c.m_nColumn << "," << c.m_nSub;
        EXPECT_EQ(rect.m_nY, c.m_nY) << c.m_nRow << "," << c.m_nColumn << "," << c.m_nSub;
        EXPECT_EQ(rect.m_nWidth, c.m_nWidth) << c.m_nRow << "," << c.m_nColumn << "," << c.m_nSub;
        EXPECT_EQ(rect.m_nHeight, 16);
    }
}

TEST_F(GridLayoutTest, TheJournalLayoutSetsColumnsBetweenTheRows) {
    m_Sheet.GetColumn(2, 0)->Options().m_bBetweenRows = true;  // X
    // Without the journal layout the option changes nothing.
    EXPECT_EQ(GetCellRect(m_Sheet, {}, 1, 2, 0).m_nY, 48);
    EXPECT_EQ(HitTest(m_Sheet, {}, 100, 50).m_nRow, 1);

    m_Sheet.SetJournalLayout(true);
    EXPECT_EQ(GetJournalShift(m_Sheet, 2, 0), 8);
    EXPECT_EQ(GetJournalShift(m_Sheet, 2, 1), 0);
    EXPECT_EQ(GetCellRect(m_Sheet, {}, 1, 2, 0).m_nY, 56);  // half a row down, between rows 1 and 2
    EXPECT_EQ(GetCellRect(m_Sheet, {}, 1, 2, 1).m_nY, 48);  // Y stays on its row
    EXPECT_EQ(GetCellRect(m_Sheet, {3, 0}, 4, 2, 0).m_nY, 56);
    const struct {
        int m_nX, m_nY, m_nRow;
    } cases[] = {
        {100, 41, 0}, {100, 55, 0}, {100, 57, 1},  // X: rows change in the middle of a row band
        {200, 41, 0}, {200, 55, 1},                // Y: at the row lines
        {20, 55, 1},                               // the name column keeps its rows
        {100, 108, 4}, {100, 116, 4},              // the last row's cell reaches below its band
    };
    for (const auto& c : cases) {
        const CGridHit hit = HitTest(m_Sheet, {}, c.m_nX, c.m_nY);
        EXPECT_EQ(hit.m_nRow, c.m_nRow) << c.m_nX << "," << c.m_nY;
        EXPECT_EQ(hit.m_eArea, EGridArea::Cell) << c.m_nX << "," << c.m_nY;
    }
    // Above the first row's shifted cell there is no cell.
    EXPECT_EQ(HitTest(m_Sheet, {}, 100, 33).m_eArea, EGridArea::Nothing);
}

}  // namespace
