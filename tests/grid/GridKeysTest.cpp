// The keyboard of a table: moves over editable cells, commits before moves, Enter with the
// auto-add flag, checks toggled with Space, and the in-place editor opened on every cell.

#include "ControllerFixture.h"

#include <cmath>

#include "core/angles/AngleConstants.h"
#include "grid/columns/TextColumns.h"

namespace {

using GridKeysTest = ControllerFixture;
using Cell = CGridCell;

TEST_F(GridKeysTest, TabWalksTheCellsThatTakeTypingAndWrapsTheArrowsStopOnChecksToo) {
    m_Grid.SetCurrentCell({0, 0, -1});
    // Hidden and read-only columns are skipped, and Tab goes over the check.
    const Cell forward[] = {{0, 2, 0}, {0, 2, 1}, {0, 3, -1}, {1, 0, -1}, {1, 2, 0}};
    for (const Cell& expected : forward) {
        EXPECT_TRUE(m_Grid.OnKey(EGridKey::Tab));
        EXPECT_EQ(Current(), expected) << expected.m_nRow << "," << expected.m_nColumn << "," << expected.m_nSub;
    }
    const Cell backward[] = {{1, 0, -1}, {0, 3, -1}, {0, 2, 1}};
    for (const Cell& expected : backward) {
        m_Grid.OnKey(EGridKey::Tab, kGridShift);
        EXPECT_EQ(Current(), expected) << expected.m_nRow << "," << expected.m_nColumn << "," << expected.m_nSub;
    }
    m_Grid.OnKey(EGridKey::Left);  // Left and Right walk every editable cell
    EXPECT_EQ(Current(), (Cell{0, 2, 0}));
    m_Grid.OnKey(EGridKey::Left);
    EXPECT_EQ(Current(), (Cell{0, 1, -1}));
    m_Grid.SetCurrentCell({0, 0, -1});
    m_Grid.OnKey(EGridKey::Tab, kGridShift);  // never before the first row
    EXPECT_EQ(Current(), (Cell{0, 0, -1}));
    m_Grid.SetCurrentCell({4, 3, -1});
    m_Grid.OnKey(EGridKey::Tab);  // never past the last row
    EXPECT_EQ(Current(), (Cell{4, 3, -1}));

    // A table with nothing to type but checks: Tab goes from check to check.
    for (const auto& [column, sub] : {std::pair{0, -1}, {2, 0}, {2, 1}, {3, -1}})
        m_Sheet.GetColumn(column, sub)->Options().m_bReadOnly = true;
    m_Grid.SetCurrentCell({0, 1, -1});
    m_Grid.OnKey(EGridKey::Tab);
    EXPECT_EQ(Current(), (Cell{1, 1, -1}));
}

// Home and End move rows where no text editor takes them: in the check column.
TEST_F(GridKeysTest, VerticalMovesSkipRowsTheModelLocksAndStopAtTheEnds) {
    m_Sheet.m_LockedRows = {2};
    m_Grid.SetCurrentCell({0, 1, -1});
    const struct {
        EGridKey m_eKey;
        int m_nRow;
    } steps[] = {
        {EGridKey::Down, 1}, {EGridKey::Down, 3},  {EGridKey::Down, 4},   {EGridKey::Down, 4},
        {EGridKey::Up, 3},   {EGridKey::Up, 1},    {EGridKey::PageDown, 4}, {EGridKey::PageUp, 1},
        {EGridKey::End, 4},  {EGridKey::Home, 0},  {EGridKey::Up, 0},       {EGridKey::PageDown, 3},
    };
    for (const auto& step : steps) {
        m_Grid.OnKey(step.m_eKey);
        EXPECT_EQ(Current(), (Cell{step.m_nRow, 1, -1})) << static_cast<int>(step.m_eKey);
        EXPECT_EQ(m_Sheet.GetSelectedRows(), std::vector<int>{step.m_nRow});
    }
    EXPECT_EQ(m_Grid.GetScroll().m_nTopRow, 1);  // row 3 scrolled into a page of three rows
    // In a row where the column is read-only the nearest editable cell takes over.
    m_Sheet.GetColumn(1)->SetRowReadOnly(m_Sheet.GetRowId(4), true);
    m_Grid.OnKey(EGridKey::Down);
    EXPECT_EQ(Current(), (Cell{4, 2, 0}));
    // With a text editor open, Home and End are the editor's.
    m_Grid.OnKey(EGridKey::Home);
    EXPECT_EQ(Current(), (Cell{4, 2, 0}));
}

TEST_F(GridKeysTest, ShiftExtendsTheSelectionFromTheAnchor) {
    m_Grid.SetCurrentCell({1, 1, -1});
    m_Grid.OnKey(EGridKey::Down, kGridShift);
    m_Grid.OnKey(EGridKey::Down, kGridShift);
    EXPECT_EQ(m_Sheet.GetSelectedRows(), (std::vector<int>{1, 2, 3}));
    m_Grid.OnKey(EGridKey::Home, kGridShift);
    EXPECT_EQ(m_Sheet.GetSelectedRows(), (std::vector<int>{0, 1}));
    EXPECT_EQ(m_Grid.GetAnchor(), 1);
    m_Grid.OnKey(EGridKey::Right, kGridShift);  // a column move extends too, within the row
    EXPECT_EQ(Current(), (Cell{0, 2, 0}));
    EXPECT_EQ(m_Sheet.GetSelectedRows(), (std::vector<int>{0, 1}));
    m_Grid.OnKey(EGridKey::Down);
    EXPECT_EQ(m_Sheet.GetSelectedRows(), std::vector<int>{1});
    EXPECT_EQ(m_Grid.GetAnchor(), 1);
}

TEST_F(GridKeysTest, TheEditorOpensOnEveryEditableCellOfItsKind) {
    m_Sheet.SetValue(3, 3, -1, 0.5 * angle::kRadPerDegree);
    const struct {
        Cell m_Cell;
        EEditorMode m_eMode;
        const char* m_szText;  // of the text editor, or of the minutes field
    } cases[] = {
        {{3, 0, -1}, EEditorMode::Text, "P3"},  {{3, 1, -1}, EEditorMode::Closed, ""},
        {{3, 2, 0}, EEditorMode::Text, ""},     {{3, 3, -1}, EEditorMode::Fields, "30"},
        {{3, 5, -1}, EEditorMode::Closed, ""},  // read-only
    };
    for (const auto& c : cases) {
        m_Grid.SetCurrentCell(c.m_Cell);
        const CCellEditor& editor = m_Grid.GetEditor();
        EXPECT_EQ(editor.GetMode(), c.m_eMode) << c.m_Cell.m_nColumn << "," << c.m_Cell.m_nSub;
        if (editor.GetMode() == EEditorMode::Text) {
            EXPECT_EQ(editor.GetTextEdit().GetText(), c.m_szText);
        } else if (editor.GetMode() == EEditorMode::Fields) {
            EXPECT_EQ(editor.GetFieldEdit(1).GetText(), c.m_szText);
        }
    }
    // A text column with values to offer shows them as a list, the current one chosen.
    static_cast<CTextColumn*>(m_Sheet.GetColumn(0))->SetListValues({"P2", "P3", "P9"});
    m_Grid.SetCurrentCell({3, 0, -1});
    EXPECT_EQ(m_Grid.GetEditor().GetMode(), EEditorMode::List);
    EXPECT_EQ(m_Grid.GetEditor().GetListIndex(), 1);
    EXPECT_TRUE(m_Grid.ChooseListItem(2));
    EXPECT_EQ(m_Sheet.GetText(3, 0), "P9");
    EXPECT_FALSE(m_Grid.GetEditor().IsOpen());
    m_Grid.SetCurrentCell({1, 0, -1});
    EXPECT_FALSE(m_Grid.ChooseListItem(2));  // not unique: refused, the list stays
    EXPECT_EQ(m_Grid.GetEditor().GetMode(), EEditorMode::List);
    // No editor on a row the model does not let the user edit.
    m_Sheet.m_LockedRows = {m_Sheet.GetRowId(2)};
    m_Grid.SetCurrentCell({2, 2, 0});
    EXPECT_FALSE(m_Grid.GetEditor().IsOpen());
}

TEST_F(GridKeysTest, EveryMoveCommitsFirstAndARefusalCancelsIt) {
    m_Grid.SetCurrentCell({1, 0, -1});
    m_Grid.OnKey(EGridKey::Backspace);
    Type("Щ");
    Type("ё");
    m_Grid.OnKey(EGridKey::Tab);
    EXPECT_EQ(m_Sheet.GetText(1, 0), "Щё");
    EXPECT_TRUE(m_Grid.IsModified());
    EXPECT_EQ(Current(), (Cell{1, 2, 0}));
    Type("1e9");
    m_Grid.OnKey(EGridKey::Down);
    EXPECT_EQ(Current(), (Cell{1, 2, 0}));  // refused: the editor stays open on the cell
    ASSERT_EQ(m_Prompt.m_Entries.size(), 1u);
    EXPECT_EQ(m_Prompt.m_Entries[0].m_strText,
              "Значение должно быть в пределах от -100000000.000000 до 100000000.000000");
    EXPECT_EQ(m_Grid.GetEditor().GetTextEdit().GetText(), "1e9");
    EXPECT_EQ(m_Sheet.GetText(1, 2, 0), "");
    Type("12,5");  // replaces the text selected again after the refusal
    m_Grid.OnKey(EGridKey::Down);
    EXPECT_EQ(Current(), (Cell{2, 2, 0}));
    EXPECT_EQ(m_Sheet.GetValue(1, 2, 0), 12.5);
    // An unchanged text closes without a store.
    m_Sheet.m_Changes.clear();
    m_Grid.OnKey(EGridKey::Up);
    m_Grid.OnKey(EGridKey::Up);
    EXPECT_TRUE(m_Sheet.m_Changes.empty());
    // Escape takes the typing back.
    m_Grid.SetCurrentCell({2, 0, -1});
    Type("X");
    EXPECT_TRUE(m_Grid.OnKey(EGridKey::Escape));
    EXPECT_TRUE(m_Grid.CommitEdit());
    EXPECT_EQ(m_Sheet.GetText(2, 0), "P2");
}

TEST_F(GridKeysTest, AngleFieldsCommitInRadiansAndAnEqualValueIsNoChange) {
    const double value = (10 + 20 / 60.0 + 30.2 / 3600.0) * angle::kRadPerDegree;
    m_Sheet.SetValue(0, 3, -1, value);
    m_Grid.SetCurrentCell({0, 3, -1});
    ASSERT_EQ(m_Grid.GetEditor().GetMode(), EEditorMode::Fields);
    m_Grid.OnKey(EGridKey::Right);
    m_Grid.OnKey(EGridKey::Right);
    Type("30.2");  // the text shown, seconds rounded to the decimals: no change
    EXPECT_FALSE(m_Grid.GetEditor().IsChanged());
    EXPECT_TRUE(m_Grid.CommitEdit());
    EXPECT_EQ(m_Sheet.GetValue(0, 3), value);
    EXPECT_TRUE(m_Sheet.m_Changes.empty());

    m_Grid.OpenEditor();
    m_Grid.OnKey(EGridKey::Right);
    Type("020");  // another text, the same value: no change either
    EXPECT_TRUE(m_Grid.CommitEdit());
    EXPECT_TRUE(m_Sheet.m_Changes.empty());

    m_Grid.OpenEditor();
    m_Grid.OnKey(EGridKey::Right);
    m_Grid.OnKey(EGridKey::Right);
    m_Grid.OnKey(EGridKey::Right);  // past the seconds: the cell to the right
    EXPECT_EQ(Current(), (Cell{1, 0, -1}));
    m_Grid.SetCurrentCell({0, 3, -1});
    m_Grid.PlaceEditorField(2);  // a click on the seconds
    EXPECT_EQ(m_Grid.GetEditor().GetField(), 2);
    m_Grid.OnKey(EGridKey::Home);
    Type("-1");
    m_Grid.OnKey(EGridKey::Enter);
    EXPECT_NEAR(m_Sheet.GetValue(0, 3), -(1 + 20 / 60.0 + 30.2 / 3600.0) * angle::kRadPerDegree, 1e-15);
    EXPECT_EQ(m_Sheet.GetText(0, 3), "-1°20'30.2\"");
}

TEST_F(GridKeysTest, EnterOnTheLastRowAddsExactlyOneRowOnlyWithTheAutoAddFlag) {
    m_Sheet.m_strNewName = "N";
    m_Grid.SetCurrentCell({4, 2, 0});
    Type("7");
    m_Grid.OnKey(EGridKey::Enter);
    EXPECT_EQ(m_Sheet.GetRowCount(), 6);
    EXPECT_EQ(Current(), (Cell{5, 2, 0}));
    EXPECT_EQ(m_Sheet.GetValue(4, 2, 0), 7.0);
    EXPECT_EQ(m_Sheet.GetText(5, 0), "N5");
    m_Grid.OnKey(EGridKey::Enter, kGridShift);  // Shift+Enter goes up and adds nothing
    EXPECT_EQ(Current(), (Cell{4, 2, 0}));
    EXPECT_EQ(m_Sheet.GetRowCount(), 6);

    m_Grid.SetAutoAdd(false);
    m_Grid.SetCurrentCell({5, 2, 0});
    Type("8");
    m_Grid.OnKey(EGridKey::Enter);
    EXPECT_EQ(m_Sheet.GetRowCount(), 6);
    EXPECT_EQ(Current(), (Cell{5, 2, 0}));
    EXPECT_EQ(m_Sheet.GetValue(5, 2, 0), 8.0);  // committed all the same
}

TEST_F(GridKeysTest, SpaceTogglesTheCheckOfTheCurrentCell) {
    m_Grid.SetCurrentCell({1, 1, -1});
    m_Grid.OnKey(EGridKey::Down, kGridShift);
    EXPECT_TRUE(m_Grid.OnKey(EGridKey::Space));
    EXPECT_TRUE(m_Sheet.GetCheck(1, 1));
    EXPECT_TRUE(m_Sheet.GetCheck(2, 1));  // assign-to-selection
    EXPECT_FALSE(m_Sheet.GetCheck(0, 1));
    EXPECT_TRUE(m_Grid.IsModified());
    m_Grid.SetCurrentCell({1, 0, -1});
    m_Grid.OnKey(EGridKey::Space);  // in a text editor Space is a character
    EXPECT_EQ(m_Grid.GetEditor().GetTextEdit().GetText(), " ");
}

TEST_F(GridKeysTest, WithoutRowsOnlyInsertDoesSomething) {
    m_Sheet.SelectAll();
    m_Grid.RunCommand(gridcmd::kDeleteRows);
    EXPECT_EQ(m_Sheet.GetRowCount(), 0);
    EXPECT_FALSE(m_Grid.OnKey(EGridKey::Down));
    EXPECT_FALSE(m_Grid.OnText("a"));
    EXPECT_EQ(m_Sheet.GetRowCount(), 0);
    EXPECT_TRUE(m_Grid.OnKey(EGridKey::Insert));  // a new row at once
    EXPECT_EQ(m_Sheet.GetRowCount(), 1);
}

}  // namespace
