// CGridSheet: what the user changes — committed edits, toggled checks and the row commands,
// each store marked modified and reported to the model, which may refuse it.

#include <algorithm>

#include "grid/columns/CellText.h"
#include "grid/GridSheet.h"

bool CGridSheet::CommitText(const CGridCell& cell, std::string_view text, bool showErrors) {
    CGridColumn* column = GetColumn(cell.m_nColumn, cell.m_nSub);
    if (!column || !IsRow(cell.m_nRow)) return false;
    std::string typed(text);
    if (column->Options().m_bDecimalComma) std::replace(typed.begin(), typed.end(), ',', '.');
    CCellValue value;
    std::string message;
    if (!column->ParseInput(typed, value, message)) {
        if (showErrors) ShowError(message);
        return false;
    }
    return CommitValue(cell, value, showErrors);
}

bool CGridSheet::CommitValue(const CGridCell& cell, const CCellValue& value, bool showErrors) {
    CGridColumn* column = GetColumn(cell.m_nColumn, cell.m_nSub);
    if (!column || column->GetSubColumnCount() > 0 || !IsRow(cell.m_nRow)) return false;
    if (!IsRowEditable(cell.m_nRow) || IsReadOnly(cell.m_nRow, cell.m_nColumn, cell.m_nSub)) return false;
    const int rowId = GetRowId(cell.m_nRow);
    std::string message = column->CheckRange(value);
    if (message.empty() && column->Options().m_bUnique && column->IsDuplicate(rowId, value, m_Positions)) {
        message = kNotUniqueMessage;
    }
    const bool accepted = message.empty() && ValidateCell(cell, column->FormatValue(value), message);
    if (!accepted) {
        if (showErrors) ShowError(message);
        return false;
    }
    if (!StoreByUser(cell, value)) return false;
    if (column->Options().m_bAssignToSelection) {
        const CCellValue stored = column->GetCell(rowId);
        for (int position = 0; position <= m_nLastRow; ++position) {
            const CGridCell other{position, cell.m_nColumn, cell.m_nSub};
            if (position == cell.m_nRow || !IsSelected(position) || !IsRowEditable(position) ||
                IsReadOnly(position, cell.m_nColumn, cell.m_nSub)) {
                continue;
            }
            StoreByUser(other, stored);
        }
    }
    return true;
}

bool CGridSheet::StoreByUser(const CGridCell& cell, const CCellValue& value) {
    CGridColumn* column = GetColumn(cell.m_nColumn, cell.m_nSub);
    const int rowId = GetRowId(cell.m_nRow);
    const CGridColumn::CSnapshot old = column->TakeSnapshot(rowId);
    column->PutCell(rowId, value, true);
    if (OnChange(EGridChange::Changed, cell.m_nRow, cell.m_nColumn, cell.m_nSub)) return true;
    column->RestoreSnapshot(rowId, old);
    return false;
}

bool CGridSheet::ToggleCheck(const CGridCell& cell) {
    const CGridColumn* column = GetColumn(cell.m_nColumn, cell.m_nSub);
    if (!column || column->GetKind() != kColumnCheck || !IsRow(cell.m_nRow)) return false;
    const bool value = !GetCheck(cell.m_nRow, cell.m_nColumn, cell.m_nSub);
    bool stored = false;
    for (int position = 0; position <= m_nLastRow; ++position) {
        const bool target = column->Options().m_bAssignToSelection
                                ? position == cell.m_nRow || IsSelected(position)
                                : position == cell.m_nRow;
        if (!target || !IsRowEditable(position) || IsReadOnly(position, cell.m_nColumn, cell.m_nSub)) continue;
        stored = StoreByUser({position, cell.m_nColumn, cell.m_nSub}, value) || stored;
    }
    return stored;
}

void CGridSheet::ApplyNewRowValues(int position) {
    const int rowId = GetRowId(position);
    const int above = GetRowId(position - 1);
    ForEachValueColumn([&](int id, int sub, CGridColumn* column) {
        if (column->Options().m_bInherit && above >= 0) column->PutCell(rowId, column->GetCell(above));
        const std::string text = NewRowText(position, id, sub);
        if (!text.empty()) column->SetText(rowId, text);
    });
}

int CGridSheet::AddUserRow() { return InsertUserRow(GetRowCount(), 0, -1); }

int CGridSheet::InsertUserRow(int position, int column, int sub) {
    position = std::clamp(position, 0, GetRowCount());
    InsertRow(position);
    ApplyNewRowValues(position);
    if (OnChange(EGridChange::Added, position, column, sub)) return position;
    DeleteRow(position);
    return -1;
}

int CGridSheet::DeleteSelectedRows() {
    int deleted = 0;
    for (int position = m_nLastRow; position >= 0; --position) {
        if (!IsSelected(position)) continue;
        OnChange(EGridChange::Deleted, position, 0, -1);
        DeleteRow(position);
        ++deleted;
    }
    return deleted;
}
