/*
 * Holds a table's columns and rows. Each row gets a row id from m_nNextRowId that is never reused;
 * columns keep their cells by row id, while m_Positions maps display positions to row ids and
 * m_Selected runs parallel to m_Positions. m_RecordIds, indexed by row id, ties rows to records,
 * and m_DisplayOrder lists column ids in shown order apart from m_Columns. The hooks at the end
 * accept every change by default.
 */
#include "grid/GridSheet.h"

#include <algorithm>

#include "core/Prompt.h"

CGridSheet::CGridSheet() = default;
CGridSheet::~CGridSheet() = default;

// ---- Columns --------------------------------------------------------------------------------

CGridColumn* CGridSheet::AddColumn(const std::string& header, int tag, int width, int kind, int displayIndex) {
    std::unique_ptr<CGridColumn> column = CreateGridColumn(header, tag, width, kind, &m_Settings);
    if (!column) return nullptr;
    // A new column is sized to every row id issued so far, so it can hold any existing row's cell.
    column->ResizeRows(static_cast<size_t>(m_nNextRowId));
    // Once a group or point-code column is added, the header stays two-line.
    if (column->GetKind() == kColumnGroup || column->GetKind() == kColumnPointCode) m_bTwoLineHeader = true;
    // The column id is the index in m_Columns; moving a column changes only its display index.
    const int id = GetColumnCount();
    m_Columns.push_back(std::move(column));
    // An out-of-range display index, such as -1, appends the column at the end.
    if (displayIndex < 0 || displayIndex > static_cast<int>(m_DisplayOrder.size())) {
        m_DisplayOrder.push_back(id);
    } else {
        m_DisplayOrder.insert(m_DisplayOrder.begin() + displayIndex, id);
    }
    return m_Columns.back().get();
}

CGridColumn* CGridSheet::AddSubColumn(int column, const std::string& header, int tag, int width, int kind) {
    CGridColumn* group = GetColumn(column);
    return group ? group->AddSubColumn(header, tag, width, kind) : nullptr;
}

CGridColumn* CGridSheet::GetColumn(int column, int sub) const {
    if (column < 0 || column >= GetColumnCount()) return nullptr;
    // The column itself resolves sub.
    return m_Columns[static_cast<size_t>(column)]->GetSubColumn(sub);
}

int CGridSheet::GetDisplayIndex(int column) const {
    const auto found = std::find(m_DisplayOrder.begin(), m_DisplayOrder.end(), column);
    return found == m_DisplayOrder.end() ? -1 : static_cast<int>(found - m_DisplayOrder.begin());
}

void CGridSheet::MoveColumn(int column, int displayIndex) {
    const int from = GetDisplayIndex(column);
    if (from < 0) return;
    // The target index counts without the moved column: moving 0 in [0, 1, 2] to index 2 gives [1,
    // 2, 0].
    m_DisplayOrder.erase(m_DisplayOrder.begin() + from);
    const int to = std::clamp(displayIndex, 0, static_cast<int>(m_DisplayOrder.size()));
    m_DisplayOrder.insert(m_DisplayOrder.begin() + to, column);
}

// ---- Rows -----------------------------------------------------------------------------------

void CGridSheet::GrowColumns() {
    // New row ids start without a record.
    m_RecordIds.resize(static_cast<size_t>(m_nNextRowId), kNoRecord);
    for (auto& column : m_Columns) column->ResizeRows(static_cast<size_t>(m_nNextRowId));
}

int CGridSheet::AddRow(int count) {
    const int first = GetRowCount();
    // A count of 0 or less changes nothing and returns the row count.
    if (count <= 0) return first;
    for (int i = 0; i < count; ++i) m_Positions.push_back(m_nNextRowId++);
    m_Selected.resize(m_Positions.size(), 0);
    m_nLastRow = GetRowCount() - 1;
    GrowColumns();
    return first;
}

void CGridSheet::InsertRow(int position) {
    position = std::clamp(position, 0, GetRowCount());
    m_Positions.insert(m_Positions.begin() + position, m_nNextRowId++);
    m_Selected.insert(m_Selected.begin() + position, 0);
    m_nLastRow = GetRowCount() - 1;
    // The current row shifts so it keeps pointing at the same row.
    if (m_Current.m_nRow >= position) ++m_Current.m_nRow;
    GrowColumns();
}

void CGridSheet::DeleteRow(int position) {
    if (!IsRow(position)) return;
    const int rowId = GetRowId(position);
    // The row id's slot stays in every column, emptied, with its record id reset.
    for (auto& column : m_Columns) column->ClearRow(rowId);
    m_RecordIds[static_cast<size_t>(rowId)] = kNoRecord;
    m_Positions.erase(m_Positions.begin() + position);
    m_Selected.erase(m_Selected.begin() + position);
    m_nLastRow = GetRowCount() - 1;
    // A deleted current row leaves no current row (-1).
    if (m_Current.m_nRow == position) m_Current.m_nRow = -1;
    else if (m_Current.m_nRow > position) --m_Current.m_nRow;
}

bool CGridSheet::MoveRow(int position, int delta) {
    const int other = position + delta;
    // Only neighbours can swap, and the model may refuse before anything changes.
    if ((delta != 1 && delta != -1) || !IsRow(position) || !IsRow(other)) return false;
    if (!OnMoveRow(position, other)) return false;
    // Only positions and selection flags swap; row ids keep their cells, so the data moves with
    // its row.
    std::swap(m_Positions[static_cast<size_t>(position)], m_Positions[static_cast<size_t>(other)]);
    std::swap(m_Selected[static_cast<size_t>(position)], m_Selected[static_cast<size_t>(other)]);
    if (m_Current.m_nRow == position) m_Current.m_nRow = other;
    else if (m_Current.m_nRow == other) m_Current.m_nRow = position;
    return true;
}

int CGridSheet::GetRowId(int position) const {
    return IsRow(position) ? m_Positions[static_cast<size_t>(position)] : -1;
}

int CGridSheet::FindRowId(int rowId) const {
    const auto found = std::find(m_Positions.begin(), m_Positions.end(), rowId);
    return found == m_Positions.end() ? -1 : static_cast<int>(found - m_Positions.begin());
}

int64_t CGridSheet::GetRecordId(int position) const {
    return IsRow(position) ? m_RecordIds[static_cast<size_t>(GetRowId(position))] : kNoRecord;
}

void CGridSheet::SetRecordId(int position, int64_t recordId) {
    if (IsRow(position)) m_RecordIds[static_cast<size_t>(GetRowId(position))] = recordId;
}

// Linear search returning the first position with that record id.
int CGridSheet::FindRecord(int64_t recordId) const {
    for (int position = 0; position <= m_nLastRow; ++position) {
        if (GetRecordId(position) == recordId) return position;
    }
    return -1;
}

bool CGridSheet::HoldsUserValue(int position) const {
    const int rowId = GetRowId(position);
    bool holds = false;
    ForEachValueColumn([&](int, int, const CGridColumn* column) {
        // A modified check cell counts even when unticked; other columns count only when modified
        // and not empty.
        holds = holds || (column->IsModified(rowId) && (column->GetKind() == kColumnCheck || !column->IsEmpty(rowId)));
    });
    return holds;
}

bool CGridSheet::IsRowUntouched(int position) const {
    return IsRow(position) && GetRecordId(position) == kNoRecord && !HoldsUserValue(position);
}

// ---- Cells ----------------------------------------------------------------------------------

CGridColumn* CGridSheet::CellColumn(int position, int column, int sub, int& rowId) const {
    // rowId is -1, and the result null, for a position that is not a row.
    rowId = GetRowId(position);
    return rowId < 0 ? nullptr : GetColumn(column, sub);
}

std::string CGridSheet::GetText(int position, int column, int sub) const {
    int rowId = -1;
    const CGridColumn* target = CellColumn(position, column, sub, rowId);
    return target ? target->GetText(rowId) : std::string();
}

double CGridSheet::GetValue(int position, int column, int sub) const {
    int rowId = -1;
    const CGridColumn* target = CellColumn(position, column, sub, rowId);
    return target ? target->GetValue(rowId) : 0.0;
}

bool CGridSheet::GetCheck(int position, int column, int sub) const {
    // A missing cell reads as 0.0, so it is unticked.
    return GetValue(position, column, sub) != 0.0;
}

void CGridSheet::SetText(int position, int column, int sub, std::string_view text) {
    int rowId = -1;
    if (CGridColumn* target = CellColumn(position, column, sub, rowId)) target->SetText(rowId, text);
}

void CGridSheet::SetValue(int position, int column, int sub, double value) {
    int rowId = -1;
    if (CGridColumn* target = CellColumn(position, column, sub, rowId)) target->SetValue(rowId, value);
}

void CGridSheet::SetCheck(int position, int column, int sub, bool value) {
    int rowId = -1;
    if (CGridColumn* target = CellColumn(position, column, sub, rowId)) target->SetCheck(rowId, value);
}

void CGridSheet::SetEmpty(int position, int column, int sub) {
    int rowId = -1;
    if (CGridColumn* target = CellColumn(position, column, sub, rowId)) target->SetEmpty(rowId);
}

// ---- Selection ------------------------------------------------------------------------------

bool CGridSheet::IsSelected(int position) const {
    return IsRow(position) && m_Selected[static_cast<size_t>(position)] != 0;
}

void CGridSheet::SetSelected(int position, bool selected) {
    if (IsRow(position)) m_Selected[static_cast<size_t>(position)] = selected ? 1 : 0;
}

void CGridSheet::SelectOnly(int position) {
    ClearSelection();
    SetSelected(position, true);
}

void CGridSheet::SelectRange(int from, int to) {
    ClearSelection();
    if (from > to) std::swap(from, to);
    // Reversed bounds are swapped and both are clamped to the rows: SelectRange(7, 3) selects 3 to
    // 7.
    for (int position = std::max(from, 0); position <= std::min(to, m_nLastRow); ++position) {
        m_Selected[static_cast<size_t>(position)] = 1;
    }
}

void CGridSheet::SelectAll() {
    std::fill(m_Selected.begin(), m_Selected.end(), 1);
}

void CGridSheet::ClearSelection() {
    std::fill(m_Selected.begin(), m_Selected.end(), 0);
}

int CGridSheet::GetSelectedCount() const {
    // Selection flags are only ever 0 or 1, so counting ones counts selected rows.
    return static_cast<int>(std::count(m_Selected.begin(), m_Selected.end(), 1));
}

std::vector<int> CGridSheet::GetSelectedRows() const {
    std::vector<int> rows;
    for (int position = 0; position <= m_nLastRow; ++position) {
        if (m_Selected[static_cast<size_t>(position)] != 0) rows.push_back(position);
    }
    return rows;
}

// ---- Flags ----------------------------------------------------------------------------------

void CGridSheet::ShowError(const std::string& text) const {
    // Nothing is shown while silent, without a prompt, or for an empty message.
    if (m_bSilent || !m_pPrompt || text.empty()) return;
    m_pPrompt->Inform(text, kProgramCaption, EPromptIcon::Error);
}

bool CGridSheet::IsCellEditable(const CGridCell& cell) const {
    const CGridColumn* top = GetColumn(cell.m_nColumn);
    const CGridColumn* column = GetColumn(cell.m_nColumn, cell.m_nSub);
    // A sub-column is editable only when both it and its group are shown; a group itself never is.
    if (!IsRow(cell.m_nRow) || !top || !column || !top->IsShown() || !column->IsShown()) return false;
    if (column->GetSubColumnCount() > 0) return false;
    return IsRowEditable(cell.m_nRow) && !IsReadOnly(cell.m_nRow, cell.m_nColumn, cell.m_nSub);
}

// ---- Hooks ----------------------------------------------------------------------------------

bool CGridSheet::OnChange(EGridChange, int, int, int) {
    // The default hooks accept every change, check, deletion and move.
    return true;
}

bool CGridSheet::ValidateCell(const CGridCell&, const std::string&, std::string&) {
    return true;
}

bool CGridSheet::ConfirmDeleteRows(std::vector<int>&) {
    return true;
}

std::string CGridSheet::NewRowText(int, int, int) {
    return {};
}

bool CGridSheet::IsRowEditable(int) const {
    return true;
}

bool CGridSheet::IsReadOnly(int row, int column, int sub) const {
    const CGridColumn* top = GetColumn(column);
    const CGridColumn* target = GetColumn(column, sub);
    const int rowId = GetRowId(row);
    // A read-only group makes its sub-columns read-only too.
    return !target || top->IsReadOnly(rowId) || target->IsReadOnly(rowId);
}

std::string CGridSheet::ReadOnlyReason(int, int, int) const {
    return {};
}

void CGridSheet::StoreChanges() {}

bool CGridSheet::MovesRecords() const { return false; }

bool CGridSheet::OnMoveRow(int, int) { return true; }

// By default a row ranks by its row id, i.e. by creation order.
int64_t CGridSheet::GetRecordRank(int row) const { return GetRowId(row); }

// The cell's row comes first; for assign-to-selection columns the other selected, editable,
// writable rows follow in ascending position.
std::vector<int> CGridSheet::GetAssignTargets(const CGridCell& cell) const {
    std::vector<int> rows;
    if (!IsRow(cell.m_nRow)) return rows;
    rows.push_back(cell.m_nRow);
    const CGridColumn* column = GetColumn(cell.m_nColumn, cell.m_nSub);
    if (!column || !column->Options().m_bAssignToSelection) return rows;
    for (int position = 0; position <= m_nLastRow; ++position) {
        if (position == cell.m_nRow || !IsSelected(position) || !IsRowEditable(position) ||
            IsReadOnly(position, cell.m_nColumn, cell.m_nSub)) {
            continue;
        }
        rows.push_back(position);
    }
    return rows;
}
// Default that does nothing; the same holds for IsRowUnsaved, which returns false.
void CGridSheet::PrepareRowNode(int) {}

bool CGridSheet::IsRowUnsaved(int) const { return false; }
