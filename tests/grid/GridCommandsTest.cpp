// The row commands of the popup menu and the keyboard: add, insert, delete, move, copy and
// cancelling the sort, with the modified flag of the box.

#include "ControllerFixture.h"

namespace {

using GridCommandsTest = ControllerFixture;
using CChange = CRecordingSheet::CChange;
using Texts = std::vector<std::string>;

// The fixture's table starts with five rows, P0 to P4. Insert at row 2 adds a row at the end,
// index 5, and does not insert at the current row.
TEST_F(GridCommandsTest, AddAndInsertRows) {
    m_Sheet.m_strNewName = "N";
    m_Grid.SetCurrentCell({2, 2, 1});
    EXPECT_TRUE(m_Grid.OnKey(EGridKey::Insert));  // the same as "Добавить ряд"
    // The new row becomes current at its name cell, column 0 with no sub-column, whatever cell was
    // current before.
    EXPECT_EQ(Current(), (CGridCell{5, 0, -1}));
    EXPECT_EQ(m_Sheet.GetSelectedRows(), std::vector<int>{5});
    // The new name is m_strNewName followed by the row's index: "N" and 5 give "N5". The editor
    // opens on it at once.
    EXPECT_EQ(m_Grid.GetEditor().GetTextEdit().GetText(), "N5");
    EXPECT_TRUE(m_Grid.IsModified());
    // Clearing the flag lets the second half show that the insert command sets it on its own.
    m_Grid.SetModified(false);

    m_Grid.SetCurrentCell({2, 2, 1});
    EXPECT_TRUE(m_Grid.RunCommand(gridcmd::kInsertRow));
    // The inserted row takes the current index 2 and pushes P2, P3, P4 and N5 down one. It is
    // named after the index it got, so N2.
    EXPECT_EQ(Names(), (Texts{"P0", "P1", "N2", "P2", "P3", "P4", "N5"}));
    // The cell keeps its row, column and sub-column, so it now points into the new row, not into
    // P2.
    EXPECT_EQ(Current(), (CGridCell{2, 2, 1}));
    EXPECT_TRUE(m_Grid.IsModified());
    // m_Changes keeps the hook calls in order. The add passed column 0 and sub -1, while the
    // insert passed the current cell's column and sub-column.
    EXPECT_EQ(m_Sheet.m_Changes,
              (std::vector<CChange>{{EGridChange::Added, 5, 0, -1}, {EGridChange::Added, 2, 2, 1}}));
    // The parent window hears of each added row.
    const std::vector<CGridRequest> changed = Requests(EGridRequest::RowChanged);
    ASSERT_EQ(changed.size(), 2u);
    EXPECT_EQ(changed[0].m_nRow, 5);
    EXPECT_EQ(changed[1].m_nRow, 2);
    // The test pins this code for an insert. The delete test pins a different one (2).
    EXPECT_EQ(changed[1].m_nChange, 1);
}

// Deleting through the selection is how the table is emptied here, so the controller sees the rows
// go.
TEST_F(GridCommandsTest, ATableWhoseRowsWereAllDeletedTakesANewRowByKeyAndMenu) {
    m_Sheet.SelectAll();
    ASSERT_TRUE(m_Grid.RunCommand(gridcmd::kDeleteRows));
    ASSERT_EQ(m_Sheet.GetRowCount(), 0);
    EXPECT_FALSE(m_Grid.OnKey(EGridKey::Down));  // nothing to move to
    // With no rows there is no current row, yet Insert still adds row 0 and makes it current.
    EXPECT_TRUE(m_Grid.OnKey(EGridKey::Insert));
    EXPECT_EQ(m_Sheet.GetRowCount(), 1);
    EXPECT_EQ(Current(), (CGridCell{0, 0, -1}));

    m_Sheet.SelectAll();
    ASSERT_TRUE(m_Grid.RunCommand(gridcmd::kDeleteRows));
    // The click lands below any row, since none is left. It must still raise the popup menu.
    m_Grid.OnMousePress(XOf(0), YOf(2), EGridButton::Right);
    const std::vector<CGridRequest> menus = Requests(EGridRequest::ContextMenu);
    ASSERT_EQ(menus.size(), 1u);
    std::vector<std::string> enabled;
    for (const CGridMenuItem& item : menus[0].m_Items)
        if (item.m_bEnabled) enabled.push_back(item.m_strText);
    // Only the two row-adding items stay enabled. Every item that needs a current row or a
    // selection is greyed out.
    EXPECT_EQ(enabled, (Texts{"Вставить ряд", "Добавить ряд"}));
    EXPECT_TRUE(m_Grid.RunCommand(gridcmd::kInsertRow));
    EXPECT_EQ(m_Sheet.GetRowCount(), 1);
}

// m_bRefuseRows makes the model refuse each new row. The controller then takes the row away again
// and shows one message.
TEST_F(GridCommandsTest, ARowTheModelRefusesIsTakenAwayAgain) {
    m_Sheet.m_bRefuseRows = true;
    m_Grid.SetCurrentCell({2, 0, -1});
    for (int command : {gridcmd::kAddRow, gridcmd::kInsertRow}) {
        // Cleared before each command, so each pass counts only its own message.
        m_Prompt.m_Entries.clear();
        EXPECT_FALSE(m_Grid.RunCommand(command)) << command;
        EXPECT_EQ(Names(), (Texts{"P0", "P1", "P2", "P3", "P4"})) << command;
        EXPECT_EQ(Current(), (CGridCell{2, 0, -1})) << command;
        ASSERT_EQ(m_Prompt.m_Entries.size(), 1u) << command;
        EXPECT_EQ(m_Prompt.m_Entries[0].m_strText, "Пункт не найден!");
    }
    // Enter on the last row adds none either, and moves nowhere.
    m_Grid.SetCurrentCell({4, 0, -1});
    // With auto-add on, Enter on the last row would add a row. The refusal leaves the count, the
    // current row and the modified flag as they were, and sends no row notice.
    m_Grid.OnKey(EGridKey::Enter);
    EXPECT_EQ(m_Sheet.GetRowCount(), 5);
    EXPECT_EQ(Current().m_nRow, 4);
    EXPECT_TRUE(Requests(EGridRequest::RowChanged).empty());
    EXPECT_FALSE(m_Grid.IsModified());
}

TEST_F(GridCommandsTest, DeletingTheSelectionWithTheCurrentRowLeavesNoCurrentRow) {
    m_Grid.SetCurrentCell({1, 0, -1});
    // Shift+Down selects rows 1 and 2 and moves the current row to 2, so the current row is among
    // the rows deleted.
    m_Grid.OnKey(EGridKey::Down, kGridShift);
    EXPECT_TRUE(m_Grid.RunCommand(gridcmd::kDeleteRows));
    EXPECT_EQ(Names(), (Texts{"P0", "P3", "P4"}));
    const std::vector<CGridRequest> changed = Requests(EGridRequest::RowChanged);
    ASSERT_EQ(changed.size(), 2u);  // from the last row to the first, as they went
    // Row 2 is reported before row 1, so each reported index is still valid when its notice goes
    // out.
    EXPECT_EQ(changed[0].m_nRow, 2);
    EXPECT_EQ(changed[1].m_nRow, 1);
    EXPECT_EQ(changed[1].m_nChange, 2);
    // The current row was deleted, so there is none: -1, with the editor closed and the selection
    // empty. The delete command has nothing left to act on.
    EXPECT_EQ(Current().m_nRow, -1);
    EXPECT_FALSE(m_Grid.GetEditor().IsOpen());
    EXPECT_EQ(m_Sheet.GetSelectedCount(), 0);
    EXPECT_FALSE(m_Grid.IsCommandEnabled(gridcmd::kDeleteRows));

    // Every selected row goes, wherever the current row is among them.
    m_Grid.SetCurrentCell({2, 0, -1});
    // SetCurrentCell selected row 2 (P4). Adding row 0 (P0) deletes both rows and leaves only P3.
    m_Sheet.SetSelected(0, true);
    EXPECT_TRUE(m_Grid.RunCommand(gridcmd::kDeleteRows));
    EXPECT_EQ(Names(), (Texts{"P3"}));
    m_Sheet.SelectAll();
    EXPECT_TRUE(m_Grid.RunCommand(gridcmd::kDeleteRows));
    EXPECT_EQ(m_Sheet.GetRowCount(), 0);
}

TEST_F(GridCommandsTest, RowsTheModelKeepsStayAndOnlyTheRowsThatWentAreNews) {
    // The model's question lets the first selected row stay, and the model keeps P3 itself.
    std::vector<int> asked;
    // The hook sees the indices of every selected row and may shrink the list. Dropping the first
    // one keeps row 1 (P1).
    m_Sheet.m_fnConfirmDelete = [&asked](std::vector<int>& rows) {
        asked = rows;
        rows.erase(rows.begin());
        return true;
    };
    // m_KeptRows holds row ids, not indices, so P3 is found even if indices move.
    m_Sheet.m_KeptRows = {m_Sheet.GetRowId(3)};
    m_Grid.SetCurrentCell({0, 0, -1});
    m_Sheet.SelectRange(1, 4);
    EXPECT_TRUE(m_Grid.RunCommand(gridcmd::kDeleteRows));
    EXPECT_EQ(asked, (std::vector<int>{1, 2, 3, 4}));  // once, for all of them
    EXPECT_EQ(Names(), (Texts{"P0", "P1", "P3"}));
    const std::vector<CGridRequest> changed = Requests(EGridRequest::RowChanged);
    ASSERT_EQ(changed.size(), 2u);
    // Only rows 4 and 2 were really deleted. Rows 1 and 3 stayed and get no notice, still from the
    // last row to the first.
    EXPECT_EQ(changed[0].m_nRow, 4);
    EXPECT_EQ(changed[1].m_nRow, 2);

    // "Нет" to the question keeps every row, and nothing is news.
    m_Sheet.m_fnConfirmDelete = [](std::vector<int>&) { return false; };
    // Cleared so that only the refused delete below is checked.
    m_Sheet.m_Changes.clear();
    m_Sheet.SelectAll();
    m_Grid.RunCommand(gridcmd::kDeleteRows);
    EXPECT_EQ(Names(), (Texts{"P0", "P1", "P3"}));
    EXPECT_TRUE(m_Sheet.m_Changes.empty());
    EXPECT_TRUE(Requests(EGridRequest::RowChanged).empty());
}

TEST_F(GridCommandsTest, TheCurrentRowSurvivingADeleteStaysCurrent) {
    m_Grid.SetCurrentCell({3, 0, -1});
    m_Sheet.SelectOnly(1);
    m_Grid.RunCommand(gridcmd::kDeleteRows);
    // Deleting row 1 moves P3 from index 3 to 2. The current cell follows it, and the selection
    // becomes that row alone.
    EXPECT_EQ(Current(), (CGridCell{2, 0, -1}));
    EXPECT_EQ(m_Sheet.GetText(2, 0), "P3");
    EXPECT_EQ(m_Sheet.GetSelectedRows(), std::vector<int>{2});
}

TEST_F(GridCommandsTest, MoveRowsUpAndDownAndRestoreTheEntryOrder) {
    m_Grid.SetCurrentCell({1, 0, -1});
    EXPECT_TRUE(m_Grid.RunCommand(gridcmd::kMoveDown));
    EXPECT_TRUE(m_Grid.RunCommand(gridcmd::kMoveDown));
    EXPECT_EQ(Names(), (Texts{"P0", "P2", "P3", "P1", "P4"}));
    EXPECT_EQ(Current().m_nRow, 3);
    m_Grid.SetCurrentCell({0, 0, -1});
    EXPECT_FALSE(m_Grid.IsCommandEnabled(gridcmd::kMoveUp));
    EXPECT_FALSE(m_Grid.RunCommand(gridcmd::kMoveUp));
    m_Grid.SetCurrentCell({4, 0, -1});
    EXPECT_FALSE(m_Grid.RunCommand(gridcmd::kMoveDown));
    EXPECT_TRUE(m_Grid.RunCommand(gridcmd::kMoveUp));
    EXPECT_EQ(Names(), (Texts{"P0", "P2", "P3", "P4", "P1"}));
    // Each move is recorded as a (from, to) pair: P1 went 1 to 2 and 2 to 3, then P4 went up from
    // 4 to 3.
    EXPECT_EQ(m_Sheet.m_Moves, (std::vector<std::pair<int, int>>{{1, 2}, {2, 3}, {4, 3}}));
    EXPECT_FALSE(m_Grid.IsModified());  // the rows moved, no record did
    EXPECT_TRUE(m_Grid.RunCommand(gridcmd::kUnsort));
    EXPECT_EQ(Names(), (Texts{"P0", "P1", "P2", "P3", "P4"}));
    // Before the unsort, P4 sat at row 3. The entry order puts it back at 4, and the current row
    // follows it.
    EXPECT_EQ(Current().m_nRow, 4);  // the current row (P4) went with its row
    const std::vector<CGridRequest> done = Requests(EGridRequest::SortDone);
    ASSERT_EQ(done.size(), 1u);
    // Column -1 is not a real column index, so no column carries the sort mark.
    EXPECT_EQ(done[0].m_nColumn, -1);
}

TEST_F(GridCommandsTest, AMoveOfRecordsIsAChangeAndTheModelMayRefuseIt) {
    // With m_bMovesRecords set, a move changes records, so it sets the modified flag.
    m_Sheet.m_bMovesRecords = true;
    m_Grid.SetCurrentCell({1, 0, -1});
    EXPECT_TRUE(m_Grid.RunCommand(gridcmd::kMoveDown));
    EXPECT_TRUE(m_Grid.IsModified());
    m_Grid.SetModified(false);
    m_Sheet.m_bRefuseMoves = true;
    EXPECT_FALSE(m_Grid.RunCommand(gridcmd::kMoveDown));
    EXPECT_EQ(Names(), (Texts{"P0", "P2", "P1", "P3", "P4"}));
    // The first move left P1 at row 2. The refused second move leaves both the order and the
    // current row as they were.
    EXPECT_EQ(Current().m_nRow, 2);  // stays on its row
    EXPECT_FALSE(m_Grid.IsModified());
}

TEST_F(GridCommandsTest, CopyAsksForTheTextOfTheCurrentCellOnly) {
    m_Sheet.SetValue(2, 2, 1, 3.5);
    m_Grid.SetCurrentCell({2, 2, 1});
    m_Sheet.SelectAll();
    EXPECT_TRUE(m_Grid.RunCommand(gridcmd::kCopy));
    std::vector<CGridRequest> copies = Requests(EGridRequest::CopyText);
    ASSERT_EQ(copies.size(), 1u);
    // Selecting every row does not widen the copy to them. Only the current cell's value is sent,
    // as 3.500000 with six decimals.
    EXPECT_EQ(copies[0].m_strText, "3.500000");
    // What is being typed is committed first.
    m_Grid.SetCurrentCell({2, 0, -1});
    Type("Пункт 7");
    // The copy commits the open editor first, so the text sent is the stored one. The commit sets
    // the flag and records a change.
    m_Grid.RunCommand(gridcmd::kCopy);
    copies = Requests(EGridRequest::CopyText);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].m_strText, "Пункт 7");
    EXPECT_TRUE(m_Grid.IsModified());
    EXPECT_EQ(m_Sheet.m_Changes, (std::vector<CChange>{{EGridChange::Changed, 2, 0, -1}}));
}

TEST_F(GridCommandsTest, CommandsThatAreAlwaysDisabledAndCommandsOfAnEmptyTable) {
    m_Grid.SetCurrentCell({2, 0, -1});
    EXPECT_FALSE(m_Grid.IsCommandEnabled(gridcmd::kPaste));
    EXPECT_FALSE(m_Grid.IsCommandEnabled(gridcmd::kChangeMode));
    EXPECT_FALSE(m_Grid.RunCommand(gridcmd::kPaste));
    EXPECT_FALSE(m_Grid.RunCommand(12345));
    // A refused edit stops every command.
    m_Grid.SetCurrentCell({2, 0, -1});
    // P1 repeats row 1's name. The refused commit stops the add before it runs, so the count stays
    // 5.
    Type("P1");
    EXPECT_FALSE(m_Grid.RunCommand(gridcmd::kAddRow));
    EXPECT_EQ(m_Sheet.GetRowCount(), 5);

    // A fresh sheet with no columns or rows. Every item of the popup menu table must be disabled
    // and must do nothing, and no hook may run.
    CRecordingSheet empty;
    CGridController grid;
    grid.SetSheet(&empty);
    for (const CGridMenuEntry& entry : kGridMenu) {
        EXPECT_FALSE(grid.IsCommandEnabled(entry.m_nCommand)) << entry.m_szText;
        EXPECT_FALSE(grid.RunCommand(entry.m_nCommand)) << entry.m_szText;
    }
    EXPECT_TRUE(empty.m_Changes.empty());
}

}  // namespace
