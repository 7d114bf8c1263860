// The sheet: columns and their display order, rows by id through the position map, record
// ids, selection and the current cell following their rows.

#include <gtest/gtest.h>

#include <vector>

#include "RecordingSheet.h"
#include "grid/GridSheet.h"

namespace {

// A sheet with a name column and a real column, rows named "R<row id>".
class GridSheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Sheet.AddColumn("Пункт", 1, 80, kColumnText);
        m_Sheet.AddColumn("X", 2, 90, kColumnReal);
    }
    // Appends the rows and names each one after its row id, not its position, so a text still
    // shows which row it is after the rows move.
    void Fill(int rows) {
        const int first = m_Sheet.AddRow(rows);
        for (int row = first; row < first + rows; ++row) {
            m_Sheet.SetText(row, 0, -1, "R" + std::to_string(m_Sheet.GetRowId(row)));
        }
    }
    CGridSheet m_Sheet;
};

// An optional last argument of AddColumn places the column at that display index: 0 puts "A" in
// front, and 99, past the end, appends "B". The type 7 is refused with nullptr and does not count
// towards the four columns.
TEST_F(GridSheetTest, ColumnsHaveIdsInCreationOrderAndAnOwnDisplayOrder) {
    EXPECT_NE(m_Sheet.AddColumn("A", 3, 10, kColumnCheck, 0), nullptr);
    EXPECT_EQ(m_Sheet.AddColumn("none", 4, 10, 7), nullptr);
    EXPECT_NE(m_Sheet.AddColumn("B", 5, 10, kColumnText, 99), nullptr);
    EXPECT_EQ(m_Sheet.GetColumnCount(), 4);
    EXPECT_EQ(m_Sheet.GetDisplayOrder(), (std::vector<int>{2, 0, 1, 3}));
    EXPECT_EQ(m_Sheet.GetColumn(2)->GetHeader(), "A");
    // Moving column 2 to display index 3 slides the later columns left by one; GetDisplayIndex
    // then finds column 3 at index 2.
    m_Sheet.MoveColumn(2, 3);
    EXPECT_EQ(m_Sheet.GetDisplayOrder(), (std::vector<int>{0, 1, 3, 2}));
    EXPECT_EQ(m_Sheet.GetDisplayIndex(3), 2);
    m_Sheet.MoveColumn(2, 0);
    EXPECT_EQ(m_Sheet.GetDisplayOrder(), (std::vector<int>{2, 0, 1, 3}));
    EXPECT_FALSE(m_Sheet.IsTwoLineHeader());
    // Adding the first group column turns on the two-line header; this group is column 4, the
    // fifth one created.
    m_Sheet.AddColumn("Координаты", 6, 120, kColumnGroup);
    EXPECT_TRUE(m_Sheet.IsTwoLineHeader());
    EXPECT_NE(m_Sheet.AddSubColumn(4, "X (м)", 7, 90, kColumnReal), nullptr);
    EXPECT_EQ(m_Sheet.AddSubColumn(0, "X (м)", 7, 90, kColumnReal), nullptr);  // not a group
}

// Cells outside the sheet, with a bad row or a bad column, read as empty text; after Fill(2) row 2
// does not exist.
TEST_F(GridSheetTest, TextOfCellsThatDoNotExistIsEmpty) {
    Fill(2);
    EXPECT_EQ(m_Sheet.GetText(1, 0), "R1");
    EXPECT_EQ(m_Sheet.GetText(1, 5), "");
    EXPECT_EQ(m_Sheet.GetText(1, -1), "");
    EXPECT_EQ(m_Sheet.GetText(2, 0), "");
    EXPECT_EQ(m_Sheet.GetText(-1, 0), "");
    EXPECT_EQ(m_Sheet.GetText(1, 1), "");  // an empty real cell
}

// AddRow returns the position of its first new row. Ids come from a counter: after ids 0 to 4,
// deleting id 1 and inserting a row gives id 5, not 1, and the next row appended at position 5
// gets id 6.
TEST_F(GridSheetTest, RowIdsComeFromARunningCounterAndAreNeverReused) {
    EXPECT_EQ(m_Sheet.GetLastRow(), -1);
    EXPECT_EQ(m_Sheet.AddRow(3), 0);
    EXPECT_EQ(m_Sheet.AddRow(2), 3);
    EXPECT_EQ(m_Sheet.GetLastRow(), 4);
    m_Sheet.DeleteRow(1);
    m_Sheet.InsertRow(0);
    EXPECT_EQ(m_Sheet.GetRowId(0), 5);
    EXPECT_EQ(m_Sheet.AddRow(1), 5);
    EXPECT_EQ(m_Sheet.GetRowId(5), 6);
    std::vector<int> ids;
    for (int row = 0; row < m_Sheet.GetRowCount(); ++row) ids.push_back(m_Sheet.GetRowId(row));
    EXPECT_EQ(ids, (std::vector<int>{5, 0, 2, 3, 4, 6}));
    // FindRowId maps an id to its position and gives -1 for the deleted id 1.
    EXPECT_EQ(m_Sheet.FindRowId(3), 3);
    EXPECT_EQ(m_Sheet.FindRowId(1), -1);
}

// Texts, record ids, the selection and the current cell are all kept per row, so inserting, moving
// or deleting rows carries them along.
TEST_F(GridSheetTest, CellsRecordIdsSelectionAndTheCurrentRowGoWithTheirRows) {
    Fill(4);  // R0 R1 R2 R3
    for (int row = 0; row < 4; ++row) m_Sheet.SetRecordId(row, 100 + row);
    m_Sheet.SetSelected(2, true);
    m_Sheet.SetCurrent({2, 0, -1});

    m_Sheet.InsertRow(1);  // R0 _ R1 R2 R3
    EXPECT_EQ(ColumnTexts(m_Sheet, 0), (std::vector<std::string>{"R0", "", "R1", "R2", "R3"}));
    EXPECT_EQ(m_Sheet.GetRecordId(1), kNoRecord);
    EXPECT_EQ(m_Sheet.GetCurrent().m_nRow, 3);
    EXPECT_TRUE(m_Sheet.IsSelected(3));

    // A step of -1 swaps the row with the one above. The edges refuse a move, and so does a step
    // of 2 even though row 4 exists.
    EXPECT_TRUE(m_Sheet.MoveRow(3, -1));  // R0 _ R2 R1 R3
    EXPECT_EQ(m_Sheet.GetText(2, 0), "R2");
    EXPECT_EQ(m_Sheet.GetRecordId(2), 102);
    EXPECT_EQ(m_Sheet.GetCurrent().m_nRow, 2);
    EXPECT_EQ(m_Sheet.GetSelectedRows(), std::vector<int>{2});
    EXPECT_FALSE(m_Sheet.MoveRow(0, -1));
    EXPECT_FALSE(m_Sheet.MoveRow(4, 1));
    EXPECT_FALSE(m_Sheet.MoveRow(2, 2));

    // Deleting a row above the current one moves the current row up by one; FindRecord maps a
    // record id to its position.
    m_Sheet.DeleteRow(0);  // _ R2 R1 R3
    EXPECT_EQ(m_Sheet.GetCurrent().m_nRow, 1);
    EXPECT_EQ(m_Sheet.FindRecord(103), 3);
    // Deleting the current row, which is also the only selected one, leaves no current row and an
    // empty selection.
    m_Sheet.DeleteRow(1);  // _ R1 R3: the current row is gone
    EXPECT_EQ(m_Sheet.GetCurrent().m_nRow, -1);
    EXPECT_EQ(m_Sheet.GetSelectedCount(), 0);
    EXPECT_EQ(m_Sheet.FindRecord(102), -1);
}

TEST_F(GridSheetTest, Selection) {
    Fill(6);
    // The bounds may come in either order: 4 down to 2 selects rows 2, 3 and 4.
    m_Sheet.SelectRange(4, 2);
    EXPECT_EQ(m_Sheet.GetSelectedRows(), (std::vector<int>{2, 3, 4}));
    m_Sheet.SelectOnly(5);
    EXPECT_EQ(m_Sheet.GetSelectedRows(), std::vector<int>{5});
    m_Sheet.SelectAll();
    EXPECT_EQ(m_Sheet.GetSelectedCount(), 6);
    m_Sheet.ClearSelection();
    EXPECT_EQ(m_Sheet.GetSelectedCount(), 0);
    m_Sheet.SetSelected(9, true);  // no such row
    EXPECT_EQ(m_Sheet.GetSelectedCount(), 0);
}

TEST_F(GridSheetTest, EditabilityOfCells) {
    Fill(2);
    // Sub-columns are added through the sheet and directly on the column, so the group gets two of
    // them, 0 and 1; sub index 2 does not exist.
    m_Sheet.AddColumn("G", 3, 120, kColumnGroup);
    m_Sheet.AddSubColumn(2, "a", 4, 50, kColumnReal);
    m_Sheet.GetColumn(2)->AddSubColumn("b", 5, 50, kColumnReal);
    const struct {
        CGridCell m_Cell;
        bool m_bEditable;
    } cases[] = {
        {{0, 0, -1}, true}, {{1, 1, -1}, true}, {{2, 0, -1}, false}, {{-1, 0, -1}, false},
        {{0, 2, -1}, false},  // a group itself takes no edit
        {{0, 2, 0}, true},    {{0, 2, 2}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(m_Sheet.IsCellEditable(c.m_Cell), c.m_bEditable)
            << c.m_Cell.m_nRow << "," << c.m_Cell.m_nColumn << "," << c.m_Cell.m_nSub;
    }
    // A column of width zero, a read-only group and a hidden column all refuse edits.
    m_Sheet.GetColumn(1)->SetWidth(0);
    EXPECT_FALSE(m_Sheet.IsCellEditable({0, 1, -1}));
    m_Sheet.GetColumn(2)->Options().m_bReadOnly = true;  // a read-only group covers its sub-columns
    EXPECT_FALSE(m_Sheet.IsCellEditable({0, 2, 0}));
    m_Sheet.GetColumn(0)->Options().m_bVisible = false;
    EXPECT_FALSE(m_Sheet.IsCellEditable({0, 0, -1}));
}

}  // namespace
