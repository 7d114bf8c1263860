// Committing what the user typed: validation with its messages, storing with the modified
// mark, the model's notifications and refusals, assign-to-selection, toggles and row commands.

#include <gtest/gtest.h>

#include "RecordingSheet.h"
#include "support/RecordingPrompt.h"

namespace {

using CChange = CRecordingSheet::CChange;
// Short names for the change kinds that the expectations below compare.
constexpr EGridChange kChanged = EGridChange::Changed;
constexpr EGridChange kAdded = EGridChange::Added;
constexpr EGridChange kDeleted = EGridChange::Deleted;

// Columns: 0 unique name, 1 real in a range (kind 2), 2 text kind 4, 3 check, 4 integer.
class GridCommitTest : public ::testing::Test {
protected:
    // The prompt is attached first, so every refusal message below is recorded.
    void SetUp() override {
        m_Sheet.SetPrompt(&m_Prompt);
        m_Sheet.AddColumn("Пункт", 1, 80, kColumnText)->Options().m_bUnique = true;
        // The bounds are inclusive, as the later commit of -100000000 shows.
        m_Sheet.AddColumn("X (м)", 2, 90, kColumnReal)->SetRange(-100000000.0, 100000000.0);
        m_Sheet.AddColumn("Станция", 3, 80, kColumnSelectText);
        m_Sheet.AddColumn("Отключение", 4, 18, kColumnCheck);
        m_Sheet.AddColumn("N", 5, 40, kColumnInteger);
        // AddRow fills rows as a model does, with no hooks. The names are set with SetText, not
        // committed, so m_Changes starts empty.
        m_Sheet.AddRow(4);
        for (int row = 0; row < 4; ++row) m_Sheet.SetText(row, 0, -1, "P" + std::to_string(row));
    }
    // The one message shown, checked for the program's caption and the error icon.
    std::string OnlyMessage() const {
        // Returning a marker such as "<0 messages>" puts the count in the failure output and
        // avoids indexing an empty list.
        if (m_Prompt.m_Entries.size() != 1) return "<" + std::to_string(m_Prompt.m_Entries.size()) + " messages>";
        EXPECT_EQ(m_Prompt.m_Entries[0].m_strCaption, "TAV");
        EXPECT_EQ(m_Prompt.m_Icons[0], EPromptIcon::Error);
        return m_Prompt.m_Entries[0].m_strText;
    }
    CRecordingSheet m_Sheet;
    CRecordingPrompt m_Prompt;
};

TEST_F(GridCommitTest, RefusalsShowTheirMessageAndStoreNothing) {
    const struct {
        CGridCell m_Cell;
        const char* m_szTyped;
        const char* m_szMessage;
    } cases[] = {
        {{1, 1, -1}, "100000001", "Значение должно быть в пределах от -100000000.000000 до 100000000.000000"},
        {{1, 1, -1}, "nan", "Значение должно быть конечным числом"},
        {{1, 1, -1}, "1e999", "Значение должно быть конечным числом"},
        {{1, 0, -1}, " P2 ", "Значение не уникально"},
        {{1, 4, -1}, "9999999999", "Значение должно быть в пределах от -2147483648.000000 до 2147483647.000000"},
        {{1, 1, -1}, "abc", "Значение должно быть числом"},
        {{1, 1, -1}, "50O0", "Значение должно быть числом"},
        {{1, 4, -1}, "7 7", "Значение должно быть числом"},
        {{1, 2, -1}, "Ст \"5\"", "Текст не может содержать двойную кавычку, обратный апостроф или перевод строки."},
        {{1, 0, -1}, "P✓", "Текст «P✓» нельзя сохранить: в кодировке Windows-1251 нет символа «✓»."},
    };
    // Each case runs on a cleared prompt and keeps the cell's old text, so it checks exactly one
    // message and no store.
    for (const auto& c : cases) {
        m_Prompt.m_Entries.clear();
        m_Prompt.m_Icons.clear();
        const std::string before = m_Sheet.GetText(c.m_Cell.m_nRow, c.m_Cell.m_nColumn);
        EXPECT_FALSE(m_Sheet.CommitText(c.m_Cell, c.m_szTyped)) << c.m_szTyped;
        EXPECT_EQ(OnlyMessage(), c.m_szMessage) << c.m_szTyped;
        EXPECT_EQ(m_Sheet.GetText(c.m_Cell.m_nRow, c.m_Cell.m_nColumn), before) << c.m_szTyped;
    }
    // Ten refusals in all, and not one reached the change hook.
    EXPECT_TRUE(m_Sheet.m_Changes.empty());
}

TEST_F(GridCommitTest, SilentSheetsAndCommitsWithoutErrorsRefuseQuietly) {
    // The third argument false suppresses the message while the sheet itself is not silent. The
    // silent sheet then refuses the duplicate P2 quietly too, and m_Prompt stays empty for both.
    EXPECT_FALSE(m_Sheet.CommitText({1, 1, -1}, "100000001", false));
    m_Sheet.SetSilent(true);
    EXPECT_FALSE(m_Sheet.CommitText({1, 0, -1}, "P2"));
    EXPECT_TRUE(m_Prompt.m_Entries.empty());
    EXPECT_TRUE(m_Sheet.CommitText({1, 1, -1}, "-100000000"));
    EXPECT_EQ(m_Sheet.GetValue(1, 1), -100000000.0);
}

TEST_F(GridCommitTest, AStoredValueIsMarkedModifiedAndReported) {
    EXPECT_TRUE(m_Sheet.CommitText({2, 1, -1}, "12,5"));  // decimal comma of a number column
    EXPECT_EQ(m_Sheet.GetValue(2, 1), 12.5);
    EXPECT_TRUE(m_Sheet.GetColumn(1)->IsModified(m_Sheet.GetRowId(2)));
    EXPECT_FALSE(m_Sheet.GetColumn(1)->IsModified(m_Sheet.GetRowId(1)));
    EXPECT_TRUE(m_Sheet.CommitText({2, 0, -1}, "  P9  "));  // unique texts are trimmed
    EXPECT_EQ(m_Sheet.GetText(2, 0), "P9");
    EXPECT_TRUE(m_Sheet.CommitText({2, 0, -1}, "P9"));      // its own value is no duplicate
    EXPECT_TRUE(m_Sheet.CommitText({2, 2, -1}, "a,b"));     // texts keep their commas
    EXPECT_EQ(m_Sheet.GetText(2, 2), "a,b");
    EXPECT_TRUE(m_Sheet.CommitText({2, 2, -1}, "\tA1 "));  // every typed text, not only unique ones
    EXPECT_EQ(m_Sheet.GetText(2, 2), "A1");
    EXPECT_TRUE(m_Sheet.CommitText({2, 1, -1}, " 12,5 "));  // blanks around a number are fine
    // Every successful CommitText reports a change, even when it stores the same value again: P9
    // twice and 12.5 twice make six entries for six commits.
    EXPECT_EQ(m_Sheet.m_Changes, (std::vector<CChange>{{kChanged, 2, 1, -1}, {kChanged, 2, 0, -1},
                                                        {kChanged, 2, 0, -1}, {kChanged, 2, 2, -1},
                                                        {kChanged, 2, 2, -1}, {kChanged, 2, 1, -1}}));
}

// Rows 0, 1 and 3 are selected. Row 3 is read-only in column 2 and row 0 is locked by the model,
// so only the edited row 1 takes the first text.
TEST_F(GridCommitTest, AssignToSelectionReachesEverySelectedRowExceptReadOnlyOnes) {
    for (int row : {0, 1, 3}) m_Sheet.SetSelected(row, true);
    m_Sheet.GetColumn(2)->SetRowReadOnly(m_Sheet.GetRowId(3), true);
    // m_LockedRows is keyed by row id, the same as m_KeptRows.
    m_Sheet.m_LockedRows.insert(m_Sheet.GetRowId(0));  // the model lets nobody edit row 0
    EXPECT_TRUE(m_Sheet.CommitText({1, 2, -1}, "Ст 5"));
    EXPECT_EQ(m_Sheet.GetText(0, 2), "");
    EXPECT_EQ(m_Sheet.GetText(1, 2), "Ст 5");
    EXPECT_EQ(m_Sheet.GetText(2, 2), "");  // not selected
    EXPECT_EQ(m_Sheet.GetText(3, 2), "");
    EXPECT_EQ(m_Sheet.m_Changes, (std::vector<CChange>{{kChanged, 1, 2, -1}}));

    m_Sheet.GetColumn(2)->SetRowReadOnly(m_Sheet.GetRowId(3), false);
    m_Sheet.m_Changes.clear();
    EXPECT_TRUE(m_Sheet.CommitText({1, 2, -1}, "Ст 6"));
    EXPECT_EQ(m_Sheet.GetText(3, 2), "Ст 6");
    EXPECT_TRUE(m_Sheet.GetColumn(2)->IsModified(m_Sheet.GetRowId(3)));
    // Once row 3 is writable, it is stored and marked after the edited row, in that order.
    EXPECT_EQ(m_Sheet.m_Changes, (std::vector<CChange>{{kChanged, 1, 2, -1}, {kChanged, 3, 2, -1}}));
    // A column without the option stores into the edited row only.
    EXPECT_TRUE(m_Sheet.CommitText({1, 1, -1}, "4"));
    EXPECT_EQ(m_Sheet.GetText(3, 1), "");
}

TEST_F(GridCommitTest, TheModelCanRefuseAValueBeforeOrAfterItIsStored) {
    m_Sheet.SetValue(1, 1, -1, 7.25);
    // The model compares the formatted value before anything is stored. 5 formats as "5.000000",
    // so the commit is refused with no change.
    m_Sheet.m_strForbidden = "5.000000";
    EXPECT_FALSE(m_Sheet.CommitText({1, 1, -1}, "5"));
    EXPECT_EQ(OnlyMessage(), "Пункт не найден!");
    EXPECT_TRUE(m_Sheet.m_Changes.empty());

    m_Prompt.m_Entries.clear();
    m_Prompt.m_Icons.clear();
    // This refusal comes after the store. The old 7.25 comes back and the modified mark is
    // cleared, but the change notice already sent stays in m_Changes.
    m_Sheet.m_fnRefuse = [](int row, int column, int) { return row == 1 && column == 1; };
    EXPECT_FALSE(m_Sheet.CommitText({1, 1, -1}, "6"));
    EXPECT_EQ(OnlyMessage(), "Пункт не найден!");
    EXPECT_EQ(m_Sheet.GetValue(1, 1), 7.25);  // the old value is back, unmarked
    EXPECT_FALSE(m_Sheet.GetColumn(1)->IsModified(m_Sheet.GetRowId(1)));
    EXPECT_EQ(m_Sheet.m_Changes, (std::vector<CChange>{{kChanged, 1, 1, -1}}));
}

TEST_F(GridCommitTest, ToggleChecks) {
    m_Sheet.SetCheck(2, 3, -1, true);
    for (int row : {0, 2, 3}) m_Sheet.SetSelected(row, true);
    m_Sheet.GetColumn(3)->SetRowReadOnly(m_Sheet.GetRowId(3), true);
    // Assign-to-selection (on by default for checks): the opposite of the clicked row everywhere.
    EXPECT_TRUE(m_Sheet.ToggleCheck({2, 3, -1}));
    EXPECT_FALSE(m_Sheet.GetCheck(0, 3));
    EXPECT_FALSE(m_Sheet.GetCheck(2, 3));
    EXPECT_FALSE(m_Sheet.GetCheck(3, 3));
    EXPECT_EQ(m_Sheet.m_Changes, (std::vector<CChange>{{kChanged, 0, 3, -1}, {kChanged, 2, 3, -1}}));
    EXPECT_TRUE(m_Sheet.ToggleCheck({2, 3, -1}));
    EXPECT_TRUE(m_Sheet.GetCheck(0, 3));
    EXPECT_TRUE(m_Sheet.GetCheck(2, 3));

    m_Sheet.GetColumn(3)->Options().m_bAssignToSelection = false;
    // With the option off, only the clicked row flips, and row 0 keeps the true it got before.
    EXPECT_TRUE(m_Sheet.ToggleCheck({2, 3, -1}));
    EXPECT_TRUE(m_Sheet.GetCheck(0, 3));
    EXPECT_FALSE(m_Sheet.GetCheck(2, 3));
    EXPECT_FALSE(m_Sheet.ToggleCheck({3, 3, -1}));  // read-only
    EXPECT_FALSE(m_Sheet.ToggleCheck({2, 1, -1}));  // not a check
}

TEST_F(GridCommitTest, UserRowsGetInheritedValuesNewRowTextsAndNotifications) {
    m_Sheet.m_strNewName = "N";
    m_Sheet.GetColumn(1)->Options().m_bInherit = true;
    m_Sheet.GetColumn(3)->Options().m_bCheckDefault = true;
    m_Sheet.SetValue(3, 1, -1, 42.0);
    // Inherit copies row 3's 42.0 into the new row 4, and the check default ticks it. The returned
    // value is the new row's index.
    EXPECT_EQ(m_Sheet.AddUserRow(), 4);
    EXPECT_EQ(m_Sheet.GetText(4, 0), "N4");
    EXPECT_EQ(m_Sheet.GetValue(4, 1), 42.0);
    EXPECT_TRUE(m_Sheet.GetCheck(4, 3));
    // The insert at index 1 names its row N1 and pushes P1 to index 2. Its hook gets the column 2
    // and sub -1 passed here.
    m_Sheet.InsertUserRow(1, 2, -1);
    EXPECT_EQ(m_Sheet.GetText(1, 0), "N1");
    EXPECT_EQ(m_Sheet.GetText(2, 0), "P1");
    EXPECT_EQ(m_Sheet.m_Changes, (std::vector<CChange>{{kAdded, 4, 0, -1}, {kAdded, 1, 2, -1}}));
    // A raw AddRow, as a model fills its rows, calls no hook and names nothing.
    m_Sheet.AddRow(1);
    EXPECT_EQ(m_Sheet.GetText(6, 0), "");
    EXPECT_EQ(m_Sheet.m_Changes.size(), 2u);
}

TEST_F(GridCommitTest, DeletingSelectedRowsGoesFromTheLastToTheFirst) {
    for (int row : {0, 2, 3}) m_Sheet.SetSelected(row, true);
    // Rows are removed from the highest index down, so the indices still to be removed keep
    // pointing at the same rows. The result counts the rows removed.
    EXPECT_EQ(m_Sheet.DeleteSelectedRows(), 3);
    EXPECT_EQ(m_Sheet.m_Changes,
              (std::vector<CChange>{{kDeleted, 3, 0, -1}, {kDeleted, 2, 0, -1}, {kDeleted, 0, 0, -1}}));
    EXPECT_EQ(m_Sheet.GetRowCount(), 1);
    EXPECT_EQ(m_Sheet.GetText(0, 0), "P1");
    m_Sheet.SelectAll();
    EXPECT_EQ(m_Sheet.DeleteSelectedRows(), 1);
    EXPECT_EQ(m_Sheet.GetRowCount(), 0);
    // On an empty table there is no last row, and -1 is returned.
    EXPECT_EQ(m_Sheet.GetLastRow(), -1);
}

}  // namespace
