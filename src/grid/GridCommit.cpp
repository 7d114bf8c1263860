// CGridSheet: what the user changes — committed edits, toggled checks and the row commands,
// each store marked modified and reported to the model, which may refuse it.

#include <algorithm>

#include "core/text/NameText.h"
#include "core/text/StorableText.h"
#include "grid/columns/CellText.h"
#include "grid/GridSheet.h"

// The text is cleaned before parsing: text columns lose surrounding blanks, and a decimal-comma
// column turns "1,5" into "1.5". A parse refusal shows the column's message when asked to, and
// stops here.
bool CGridSheet::CommitText(const CGridCell& cell, std::string_view text, bool showErrors) {
    CGridColumn* column = GetColumn(cell.m_nColumn, cell.m_nSub);
    if (!column || !IsRow(cell.m_nRow)) return false;
    std::string typed(IsTextColumnKind(column->GetKind()) ? TrimBlanks(text) : text);
    if (column->Options().m_bDecimalComma) std::replace(typed.begin(), typed.end(), ',', '.');
    CCellValue value;
    std::string message;
    if (!column->ParseInput(typed, value, message)) {
        if (showErrors) ShowError(message);
        return false;
    }
    return CommitValue(cell, value, showErrors);
}

bool CGridSheet::CommitValue(const CGridCell& cell, const CCellValue& typed, bool showErrors) {
    CGridColumn* column = GetColumn(cell.m_nColumn, cell.m_nSub);
    // A group column, having sub-columns, holds no value of its own to commit.
    if (!column || column->GetSubColumnCount() > 0 || !IsRow(cell.m_nRow)) return false;
    if (!IsRowEditable(cell.m_nRow) || IsReadOnly(cell.m_nRow, cell.m_nColumn, cell.m_nSub)) return false;
    const CCellValue value = ClearedNumberOfRecord(*column, cell.m_nRow, typed);
    const int rowId = GetRowId(cell.m_nRow);
    std::string message = column->CheckRange(value);
    // Uniqueness is only checked once the range check passed, against the rows in m_Positions.
    if (message.empty() && column->Options().m_bUnique && column->IsDuplicate(rowId, value, m_Positions)) {
        message = kNotUniqueMessage;
    }
    const std::string text = column->FormatValue(value);
    // The model's ValidateCell sees the value as the column formats it, not the typed text.
    bool accepted = message.empty() && ValidateCell(cell, text, message);
    // The model's own word on a name comes first; any text must then be one the project file
    // carries as it is, or it would be refused at saving or come back changed.
    if (accepted && IsTextColumnKind(column->GetKind())) {
        message = StorableTextRefusal(text);
        accepted = message.empty();
    }
    if (!accepted) {
        if (showErrors) ShowError(message);
        return false;
    }
    if (!StoreByUser(cell, value)) return false;
    // The other targets get the value as the column kept it after the first store, so all rows end
    // up equal.
    const CCellValue stored = column->GetCell(rowId);
    for (const int position : GetAssignTargets(cell))
        if (position != cell.m_nRow) StoreByUser({position, cell.m_nColumn, cell.m_nSub}, stored);
    return true;
}

// A record keeps a cleared number as 0: where the column does not show 0 as empty, the cell
// shows the 0 it keeps. A row that is no record yet stays empty (nothing is made of it).
CCellValue CGridSheet::ClearedNumberOfRecord(const CGridColumn& column, int row, const CCellValue& value) const {
    // Only an empty value for a real or integer column without zero-means-empty, on a row that has
    // a record, becomes 0 (0.0 for real columns); every other value passes through.
    const int kind = column.GetKind();
    const bool number = kind == kColumnReal || kind == kColumnInteger;
    if (!std::holds_alternative<std::monostate>(value) || !number || column.Options().m_bZeroMeansEmpty ||
        GetRecordId(row) == kNoRecord)
        return value;
    return kind == kColumnReal ? CCellValue(0.0) : CCellValue(int32_t{0});
}

bool CGridSheet::StoreByUser(const CGridCell& cell, const CCellValue& value) {
    CGridColumn* column = GetColumn(cell.m_nColumn, cell.m_nSub);
    const int rowId = GetRowId(cell.m_nRow);
    // The old cell is kept so that a change the model refuses can be put back exactly.
    const CGridColumn::CSnapshot old = column->TakeSnapshot(rowId);
    column->PutCell(rowId, value, true);
    if (OnChange(EGridChange::Changed, cell.m_nRow, cell.m_nColumn, cell.m_nSub)) return true;
    column->RestoreSnapshot(rowId, old);
    return false;
}

bool CGridSheet::ToggleCheck(const CGridCell& cell) {
    const CGridColumn* column = GetColumn(cell.m_nColumn, cell.m_nSub);
    if (!column || column->GetKind() != kColumnCheck || !IsRow(cell.m_nRow)) return false;
    // The new state is the opposite of the clicked cell's and is given to every target, so a mixed
    // selection becomes uniform: clicking an unticked cell ticks all of them.
    const bool value = !GetCheck(cell.m_nRow, cell.m_nColumn, cell.m_nSub);
    bool stored = false;
    for (int position = 0; position <= m_nLastRow; ++position) {
        const bool target = column->Options().m_bAssignToSelection
                                ? position == cell.m_nRow || IsSelected(position)
                                : position == cell.m_nRow;
        if (!target || !IsRowEditable(position) || IsReadOnly(position, cell.m_nColumn, cell.m_nSub)) continue;
        // The store comes before "||" so that it runs for every target, not just until the first
        // success.
        stored = StoreByUser({position, cell.m_nColumn, cell.m_nSub}, value) || stored;
    }
    return stored;
}

// New rows first copy inherited values from the row above (none for position 0, where the row id
// above is -1), then any non-empty text from NewRowText overrides them.
void CGridSheet::ApplyNewRowValues(int position) {
    const int rowId = GetRowId(position);
    const int above = GetRowId(position - 1);
    ForEachValueColumn([&](int id, int sub, CGridColumn* column) {
        if (column->Options().m_bInherit && above >= 0) column->PutCell(rowId, column->GetCell(above));
        const std::string text = NewRowText(position, id, sub);
        if (!text.empty()) column->SetText(rowId, text);
    });
}

// A row appended at the end, reported with column 0 and no sub-column.
int CGridSheet::AddUserRow() { return InsertUserRow(GetRowCount(), 0, -1); }

int CGridSheet::InsertUserRow(int position, int column, int sub) {
    // A row the model refuses is removed again, and -1 is returned.
    position = std::clamp(position, 0, GetRowCount());
    InsertRow(position);
    ApplyNewRowValues(position);
    if (OnChange(EGridChange::Added, position, column, sub)) return position;
    DeleteRow(position);
    return -1;
}

int CGridSheet::DeleteSelectedRows(std::vector<int>* deleted) {
    std::vector<int> rows = GetSelectedRows();
    if (rows.empty() || !ConfirmDeleteRows(rows)) return 0;
    int count = 0;
    // Deleting from the highest position down keeps the lower positions valid: with {2, 5}
    // selected, removing 2 first would move 5 to 4.
    for (auto position = rows.rbegin(); position != rows.rend(); ++position) {
        if (!IsRow(*position) || !OnChange(EGridChange::Deleted, *position, 0, -1)) continue;
        DeleteRow(*position);
        // The positions are recorded in descending order, each as it was when its row was removed.
        if (deleted) deleted->push_back(*position);
        ++count;
    }
    return count;
}
