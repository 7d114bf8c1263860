// Typing a table row by row as a field book is entered: where Enter lands in the row below,
// Enter on the last row, Ctrl+A in the editor and Ctrl+Home / Ctrl+End.

#include "ControllerFixture.h"

namespace {

using GridEntryKeysTest = ControllerFixture;
using Cell = CGridCell;

std::string Show(const Cell& cell) {
    return std::to_string(cell.m_nRow) + "," + std::to_string(cell.m_nColumn) + "," + std::to_string(cell.m_nSub);
}

// The last cell that takes typing is "Угол": the read-only "Код" after it takes none.
TEST_F(GridEntryKeysTest, EnterGoesUnderTheStartOfTheRowsTabRunOrFromTheLastCellToTheFirst) {
    const struct {
        Cell m_Start;
        int m_nTabs;  // Tab presses before Enter
        Cell m_Expected;
    } cases[] = {
        {{1, 0, -1}, 0, {2, 0, -1}},  // straight down
        {{1, 2, 0}, 0, {2, 2, 0}},
        {{1, 1, -1}, 0, {2, 1, -1}},  // a check cell in the middle of the row keeps its column
        {{1, 3, -1}, 0, {2, 0, -1}},  // the last cell: the first cell of the next row
        {{1, 0, -1}, 3, {2, 0, -1}},  // name, X, Y, angle: back under the name
        {{1, 2, 0}, 2, {2, 2, 0}},    // a run begun at X ends on the last cell: under X
        {{1, 3, -1}, 2, {3, 0, -1}},  // Tab went on into row 2: its run began at its first cell
    };
    for (const auto& c : cases) {
        m_Grid.SetCurrentCell(c.m_Start);
        for (int tab = 0; tab < c.m_nTabs; ++tab) m_Grid.OnKey(EGridKey::Tab);
        EXPECT_TRUE(m_Grid.OnKey(EGridKey::Enter));
        EXPECT_EQ(Current(), c.m_Expected) << Show(c.m_Start) << " tabs " << c.m_nTabs;
    }
    EXPECT_EQ(m_Sheet.GetRowCount(), 5);

    // A click, a vertical move or Shift+Enter ends the run: Enter then goes straight down.
    m_Grid.SetCurrentCell({1, 0, -1});
    m_Grid.OnKey(EGridKey::Tab);
    m_Grid.SetScroll(CGridScroll());
    Click(2, 1, 1);
    m_Grid.OnKey(EGridKey::Enter);
    EXPECT_EQ(Current(), (Cell{2, 2, 1}));
    m_Grid.OnKey(EGridKey::Tab);
    m_Grid.OnKey(EGridKey::Enter, kGridShift);
    EXPECT_EQ(Current(), (Cell{1, 3, -1}));
    m_Grid.OnKey(EGridKey::Down);
    m_Grid.OnKey(EGridKey::Tab, kGridShift);
    m_Grid.OnKey(EGridKey::Down);
    m_Grid.OnKey(EGridKey::Enter);
    EXPECT_EQ(Current(), (Cell{4, 2, 1}));

    // Where the next row's name is read-only, its first cell that takes typing: not the check.
    m_Sheet.GetColumn(0)->SetRowReadOnly(m_Sheet.GetRowId(3), true);
    m_Grid.SetCurrentCell({2, 3, -1});
    m_Grid.OnKey(EGridKey::Enter);
    EXPECT_EQ(Current(), (Cell{3, 2, 0}));
}

TEST_F(GridEntryKeysTest, EnterOnTheLastRowOpensANewRowOnlyBelowARowThatHoldsSomething) {
    const auto added = [this] { return Requests(EGridRequest::RowChanged).size(); };
    m_Grid.SetCurrentCell({4, 3, -1});
    m_Grid.OnKey(EGridKey::Enter);  // a bound row: a new one below, entered from its first cell
    EXPECT_EQ(m_Sheet.GetRowCount(), 6);
    EXPECT_EQ(Current(), (Cell{5, 0, -1}));
    EXPECT_EQ(added(), 1u);
    EXPECT_TRUE(m_Sheet.IsRowUntouched(5));

    // The new row untouched: Enter neither adds another nor leaves it.
    m_Grid.OnKey(EGridKey::Enter);
    m_Grid.OnKey(EGridKey::Right);  // onto the check
    m_Grid.OnKey(EGridKey::Enter);
    EXPECT_EQ(m_Sheet.GetRowCount(), 6);
    EXPECT_EQ(Current(), (Cell{5, 1, -1}));
    EXPECT_EQ(added(), 0u);

    // A tick or a typed value is something to keep: then a row opens below (under the name,
    // where the move along the row began).
    m_Grid.OnKey(EGridKey::Space);
    EXPECT_FALSE(m_Sheet.IsRowUntouched(5));
    m_Grid.OnKey(EGridKey::Enter);
    EXPECT_EQ(m_Sheet.GetRowCount(), 7);
    EXPECT_EQ(Current(), (Cell{6, 0, -1}));
    m_Grid.SetCurrentCell({6, 2, 0});
    Type("5");
    m_Grid.OnKey(EGridKey::Enter);
    EXPECT_EQ(m_Sheet.GetRowCount(), 8);
    EXPECT_EQ(m_Sheet.GetValue(6, 2, 0), 5.0);
    EXPECT_EQ(added(), 2u);
}

TEST_F(GridEntryKeysTest, CtrlASelectsTheTextOfTheEditorOrOfItsField) {
    m_Grid.SetCurrentCell({1, 0, -1});
    m_Grid.OnKey(EGridKey::Home);
    EXPECT_FALSE(m_Grid.GetEditor().GetTextEdit().HasSelection());
    EXPECT_TRUE(m_Grid.OnKey(EGridKey::SelectAll, kGridCtrl));
    Type("Щ");  // replaces all of "P1"
    m_Grid.OnKey(EGridKey::Tab);
    EXPECT_EQ(m_Sheet.GetText(1, 0), "Щ");

    m_Grid.SetCurrentCell({1, 3, -1});
    m_Grid.OnKey(EGridKey::Right);
    Type("3");
    Type("0");
    EXPECT_TRUE(m_Grid.OnKey(EGridKey::SelectAll, kGridCtrl));
    EXPECT_EQ(m_Grid.GetEditor().GetField(), 1);
    Type("4");  // replaces the minutes typed, the degrees stay
    EXPECT_EQ(m_Grid.GetEditor().GetFieldEdit(1).GetText(), "4");

    m_Grid.SetCurrentCell({1, 1, -1});  // no editor on a check: nothing to select
    EXPECT_FALSE(m_Grid.OnKey(EGridKey::SelectAll, kGridCtrl));
    EXPECT_EQ(m_Sheet.GetSelectedRows(), std::vector<int>{1});
}

TEST_F(GridEntryKeysTest, CtrlHomeAndCtrlEndGoToTheFirstAndLastRowFromAnOpenEditor) {
    const struct {
        Cell m_Start;
        EGridKey m_eKey;
        unsigned m_nModifiers;
        Cell m_Expected;
        std::vector<int> m_Selected;
    } cases[] = {
        {{2, 0, -1}, EGridKey::End, kGridCtrl, {4, 0, -1}, {4}},
        {{2, 3, -1}, EGridKey::Home, kGridCtrl, {0, 3, -1}, {0}},
        {{1, 2, 1}, EGridKey::End, kGridCtrl | kGridShift, {4, 2, 1}, {1, 2, 3, 4}},
        {{2, 0, -1}, EGridKey::End, kGridNoModifier, {2, 0, -1}, {2}},  // the text editor's End
    };
    for (const auto& c : cases) {
        m_Grid.SetCurrentCell(c.m_Start);
        ASSERT_TRUE(m_Grid.GetEditor().IsOpen());
        EXPECT_TRUE(m_Grid.OnKey(c.m_eKey, c.m_nModifiers));
        EXPECT_EQ(Current(), c.m_Expected) << Show(c.m_Start);
        EXPECT_EQ(m_Sheet.GetSelectedRows(), c.m_Selected) << Show(c.m_Start);
    }
}

}  // namespace
