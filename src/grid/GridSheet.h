#pragma once
// CGridSheet: the table behind a grid window, without a toolkit. It owns the typed columns
// (ids in creation order, a separate display order), the rows (ids from a running counter,
// shown through a position map), the selection, the current cell and the sort keys, and it
// commits user edits through validation into the columns. Table models derive from it and
// override the hooks at the end (OnChange, ValidateCell, NewRowText, IsRowEditable, ...).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "grid/columns/GridColumn.h"

class CPrompt;

// The kinds of change a model hears of (the numbers are those of its change hook).
enum class EGridChange { Changed = 0, Added = 1, Deleted = 2 };

// A cell by display position, column id and sub-column (-1 where there is none).
struct CGridCell {
    int m_nRow = -1;
    int m_nColumn = -1;
    int m_nSub = -1;
    bool operator==(const CGridCell&) const = default;
};

// One key of a sort: a column id and a sub-column (a column without sub-columns takes any).
using CGridSortKey = std::pair<int, int>;

// The record id of a row not bound to a record.
inline constexpr int64_t kNoRecord = -1;

class CGridSheet {
public:
    CGridSheet();
    virtual ~CGridSheet();
    CGridSheet(const CGridSheet&) = delete;
    CGridSheet& operator=(const CGridSheet&) = delete;

    // ---- Columns --------------------------------------------------------------------------
    // A new column of a kind (see CreateGridColumn) with the next column id, placed at
    // displayIndex in the display order (-1 or past the end appends). Null for the kinds that
    // do not exist. A group or point-code column sets the two-line-header flag.
    CGridColumn* AddColumn(const std::string& header, int tag, int width, int kind, int displayIndex = -1);
    // A sub-column of the group column (null when it is no group or the kind is not allowed).
    CGridColumn* AddSubColumn(int column, const std::string& header, int tag, int width, int kind);
    int GetColumnCount() const { return static_cast<int>(m_Columns.size()); }
    // The column, or a sub-column of a group (see CGridColumn::GetSubColumn); null when absent.
    CGridColumn* GetColumn(int column, int sub = -1) const;
    // Column ids in display order.
    const std::vector<int>& GetDisplayOrder() const { return m_DisplayOrder; }
    int GetDisplayIndex(int column) const;
    // Moves a column to another display index (the others keep their order).
    void MoveColumn(int column, int displayIndex);
    // Calls f(columnId, sub, column) for every column that holds values, in creation order:
    // a column without sub-columns with sub -1, the sub-columns of a group with their index.
    template <class F>
    void ForEachValueColumn(F f) const;

    // ---- Rows -----------------------------------------------------------------------------
    int GetRowCount() const { return static_cast<int>(m_Positions.size()); }
    int GetLastRow() const { return m_nLastRow; }
    bool IsRow(int position) const { return position >= 0 && position <= m_nLastRow; }
    // Appends count rows with empty cells (checks at their default); returns the first new
    // position. No hook is called: this is how a model fills its rows.
    int AddRow(int count = 1);
    // Inserts one row with empty cells before position (0..row count).
    void InsertRow(int position);
    // Removes the row at position; its cells are emptied and its id is never used again.
    void DeleteRow(int position);
    // Swaps the row with its neighbour (delta +1 or -1); false at the first or last row and
    // when the model refuses to move the records (OnMoveRow).
    bool MoveRow(int position, int delta);
    int GetRowId(int position) const;
    // The display position of a row id, -1 when it is not shown.
    int FindRowId(int rowId) const;
    // The record a row stands for (kNoRecord until the model binds it); it follows the row
    // through sorting and moving.
    int64_t GetRecordId(int position) const;
    void SetRecordId(int position, int64_t recordId);
    int FindRecord(int64_t recordId) const;
    // A cell of the row holds what the user typed or ticked (not a new row's own text).
    bool HoldsUserValue(int position) const;
    // A new row as it was added: bound to no record and holding nothing the user gave.
    bool IsRowUntouched(int position) const;

    // ---- Cells (stored as given: no validation, no hook) ----------------------------------
    // "" for a cell, column or row that does not exist.
    std::string GetText(int position, int column, int sub = -1) const;
    double GetValue(int position, int column, int sub = -1) const;
    bool GetCheck(int position, int column, int sub = -1) const;
    void SetText(int position, int column, int sub, std::string_view text);
    void SetValue(int position, int column, int sub, double value);
    void SetCheck(int position, int column, int sub, bool value);
    void SetEmpty(int position, int column, int sub);

    // ---- Selection and the current cell ---------------------------------------------------
    bool IsSelected(int position) const;
    void SetSelected(int position, bool selected);
    void SelectOnly(int position);
    // Selects the rows from..to (either order) and no others.
    void SelectRange(int from, int to);
    void SelectAll();
    void ClearSelection();
    int GetSelectedCount() const;
    std::vector<int> GetSelectedRows() const;
    // The current cell; a row of -1 means none. It follows its row when rows move.
    const CGridCell& GetCurrent() const { return m_Current; }
    void SetCurrent(const CGridCell& cell) { m_Current = cell; }

    // ---- Flags and settings ---------------------------------------------------------------
    CGridSettings& Settings() { return m_Settings; }
    const CGridSettings& Settings() const { return m_Settings; }
    bool IsTwoLineHeader() const { return m_bTwoLineHeader; }
    void SetTwoLineHeader(bool twoLines) { m_bTwoLineHeader = twoLines; }
    // The field-book layout the user toggles; the widget draws a sheet with it set as a
    // levelling book.
    bool IsJournalLayout() const { return m_bJournalLayout; }
    // The widths are the model's defaults (none were stored): the window may fit them to the
    // texts when it first shows the table (FitColumnWidths).
    bool HasDefaultWidths() const { return m_bDefaultWidths; }
    void SetDefaultWidths(bool defaults) { m_bDefaultWidths = defaults; }
    void SetJournalLayout(bool journal) { m_bJournalLayout = journal; }
    // Silent: no messages (programmatic fills); refusals still refuse.
    bool IsSilent() const { return m_bSilent; }
    void SetSilent(bool silent) { m_bSilent = silent; }
    // Where messages go (null: nowhere).
    void SetPrompt(CPrompt* prompt) { m_pPrompt = prompt; }
    CPrompt* GetPrompt() const { return m_pPrompt; }
    // An error message box with the program's caption, unless silent or there is no prompt.
    void ShowError(const std::string& text) const;

    // ---- What the user may change ---------------------------------------------------------
    // The cell can take the current cell and an edit: its column is shown (visible, width
    // above 0), the model lets the user edit the row, and the cell is not read-only.
    bool IsCellEditable(const CGridCell& cell) const;

    // ---- User edits (each store is marked modified and reported to OnChange) ---------------
    // Commits a typed text: "," becomes "." with the decimal-comma option, and a text cell
    // takes the text without blanks at its ends ("A1 " is A1); then the column's reading,
    // range and unique checks, ValidateCell, and for text cells the check that the project
    // file can carry the text as it is (StorableTextRefusal); a refusal shows its message (when
    // showErrors and not silent) and returns false with nothing stored. The value is stored
    // and reported; a model refusing it in OnChange gets the old value back (false). With
    // assign-to-selection the stored value then goes into every other selected row that is
    // not read-only, each reported on its own.
    bool CommitText(const CGridCell& cell, std::string_view text, bool showErrors = true);
    // The same for a value already read (the angle fields of the editor, a text chosen in a list).
    bool CommitValue(const CGridCell& cell, const CCellValue& value, bool showErrors = true);
    // Toggles a check cell: with assign-to-selection every selected row that is not
    // read-only takes the opposite of this row's value; otherwise this row alone. False when
    // nothing was stored.
    bool ToggleCheck(const CGridCell& cell);
    // Appends a row as the user does: inherit and NewRowText, then OnChange(Added, row, 0, -1).
    // A row the model refuses (OnChange false) is taken away again: -1.
    int AddUserRow();
    // Inserts a row before position as the user does; reported with the given column. The
    // position, or -1 when the model refused the row (it is taken away again).
    int InsertUserRow(int position, int column, int sub);
    // Deletes the selected rows from the last position to the first, each reported with
    // OnChange(Deleted, row, 0, -1) before it goes; ConfirmDeleteRows has its say first, and a
    // row whose model refuses to let it go stays. Returns how many went; deleted (when given)
    // receives their positions, the last first.
    int DeleteSelectedRows(std::vector<int>* deleted = nullptr);

    // ---- Sorting --------------------------------------------------------------------------
    void SetSortKeys(std::vector<CGridSortKey> keys) { m_SortKeys = std::move(keys); }
    const std::vector<CGridSortKey>& GetSortKeys() const { return m_SortKeys; }
    // Sorts the position map by the sort keys (see GridSort.cpp for the order).
    void Sort(bool ascending = true);
    // Shows the rows in the order of their records (GetRecordRank); rows without one follow
    // in the order they were entered.
    void RestoreOrder();

    // ---- Hooks of the table models --------------------------------------------------------
    // A row was added (row = its position, column and sub as reported), is about to be
    // deleted, or a cell changed. For Changed, false refuses: the cell gets its old value
    // back (the model shows its own message, e.g. through ShowError).
    virtual bool OnChange(EGridChange change, int row, int column, int sub);
    // A last word on a value that passed the column's checks, given as the text the column
    // would show. False refuses; a message set here is shown like the grid's own.
    virtual bool ValidateCell(const CGridCell& cell, const std::string& text, std::string& message);
    // Before the selected rows (positions, ascending) are deleted: the model may ask the user,
    // once for them all, and take rows out of the list (they stay). False keeps every row.
    virtual bool ConfirmDeleteRows(std::vector<int>& rows);
    // The text a new row gets in a column ("" leaves the cell as it is).
    virtual std::string NewRowText(int row, int column, int sub);
    // False for rows the user may not edit at all.
    virtual bool IsRowEditable(int row) const;
    // Default: the column's read-only option or the row's read-only mark in the column.
    virtual bool IsReadOnly(int row, int column, int sub) const;
    // Why a read-only cell takes no edit, for the user (the cell's tool tip, tav-cli's refusal);
    // "" when there is nothing particular to say, as by default.
    virtual std::string ReadOnlyReason(int row, int column, int sub) const;
    // The model stores what the user changed (before a row's tree node opens).
    virtual void StoreChanges();
    // True when the order of the rows is the order of the records (a traverse, a route):
    // moving a row then moves its record, and the move is a change of the project.
    virtual bool MovesRecords() const;
    // The rows at row and other (display positions) are about to swap places: a model whose
    // order is data swaps their records. False refuses the move; nothing moves.
    virtual bool OnMoveRow(int row, int other);
    // The place of a row's record among the records (smaller first), for RestoreOrder; -1 for a
    // row that stands for no record. By default the order in which the rows were entered.
    virtual int64_t GetRecordRank(int row) const;

    // The rows a value committed into cell goes to: the cell's row, and with assign-to-selection
    // every other selected row that the user may change there, top to bottom.
    std::vector<int> GetAssignTargets(const CGridCell& cell) const;
    // The tree node of a row is about to open: a model binds a row that stands for no record
    // yet to a new one, so that there is a node to open.
    virtual void PrepareRowNode(int row);
    // A row the project cannot keep as it is (a point row without a point name); the window
    // marks it.
    virtual bool IsRowUnsaved(int row) const;

private:
    CCellValue ClearedNumberOfRecord(const CGridColumn& column, int row, const CCellValue& value) const;
    bool StoreByUser(const CGridCell& cell, const CCellValue& value);
    void ApplyNewRowValues(int position);
    // New order of the rows: order[i] is the old position of the row that goes to position i.
    void ApplyOrder(const std::vector<int>& order);
    void GrowColumns();
    CGridColumn* CellColumn(int position, int column, int sub, int& rowId) const;

    std::vector<std::unique_ptr<CGridColumn>> m_Columns;  // by column id
    std::vector<int> m_DisplayOrder;                      // column ids
    std::vector<int> m_Positions;                         // position -> row id
    std::vector<uint8_t> m_Selected;                      // by position
    std::vector<int64_t> m_RecordIds;                     // by row id
    int m_nNextRowId = 0;
    int m_nLastRow = -1;
    CGridCell m_Current;
    std::vector<CGridSortKey> m_SortKeys;
    CGridSettings m_Settings;
    bool m_bTwoLineHeader = false;
    bool m_bJournalLayout = false;
    bool m_bDefaultWidths = false;
    bool m_bSilent = false;
    CPrompt* m_pPrompt = nullptr;
};

template <class F>
void CGridSheet::ForEachValueColumn(F f) const {
    for (int id = 0; id < GetColumnCount(); ++id) {
        CGridColumn* column = m_Columns[static_cast<size_t>(id)].get();
        const int subs = column->GetSubColumnCount();
        if (subs == 0) f(id, -1, column);
        for (int sub = 0; sub < subs; ++sub) f(id, sub, column->GetSubColumn(sub));
    }
}
