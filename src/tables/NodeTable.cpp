/*
 * Base model shared by the tables. Construction reads the display settings, and Build makes the
 * columns, attaches the code tables, restores the saved widths and fills the rows silently.
 * OnChange turns grid changes into record changes, making a record the first time a value is
 * committed into a row without one. The destructor saves the column widths under the table id.
 */
#include "tables/NodeTable.h"

#include "grid/ColumnWidths.h"
#include "grid/columns/TextColumns.h"
#include "model/codes/CodeTables.h"
#include "model/SurveyObject.h"
#include "model/settings/Profile.h"

CNodeTable::CNodeTable(CTableContext& context, uint8_t tableId, uint32_t nodeKey)
    : m_Context(context), m_nTableId(tableId), m_nNodeKey(nodeKey) {
    SetPrompt(&context.m_Prompt);
    ReadSettings();
}

void CNodeTable::ReadSettings() {
    const CObjectSettings& object = m_Context.m_Object.m_Settings;
    Settings().m_nAngleDecimals = object.m_nAngleDecimals;
    // Any angle format other than 0 is shown with seconds.
    Settings().m_bSeconds = object.m_nAngleFormat != 0;
    Settings().m_nCodeLength = m_Context.m_Profile.GetInt("Code Length");
}

CNodeTable::~CNodeTable() { SaveColumnWidths(*this, m_Context.m_Profile, m_nTableId); }

void CNodeTable::Build() {
    BuildColumns();
    AttachCodeTables();
    // Default widths are used only when no saved widths were restored.
    SetDefaultWidths(!RestoreColumnWidths(*this, m_Context.m_Profile, m_nTableId));
    const bool silent = IsSilent();
    // The earlier silent state is restored rather than switched off, so a caller that was already
    // silent stays silent.
    SetSilent(true);
    Fill();
    SetSilent(silent);
    if (GetRowCount() == 0) AddUserRow();
}

void CNodeTable::AttachCodeTables() {
    if (!m_Context.m_pCodes) return;
    const auto attach = [this](CGridColumn* column) {
        if (CCodedColumn* coded = column ? column->GetCodedColumn() : nullptr)
            coded->SetCodes(m_Context.m_pCodes->Find(coded->GetCodeTable()));
    };
    // A point-code group answers with its code sub-column.
    for (int id = 0; id < GetColumnCount(); ++id) attach(GetColumn(id));
}

void CNodeTable::Refill() {
    const bool silent = IsSilent();
    SetSilent(true);
    while (GetRowCount() > 0) DeleteRow(GetRowCount() - 1);
    Fill();
    SetSilent(silent);
}

bool CNodeTable::GetSelectedRecords(int64_t& first, int64_t& last) const {
    const std::vector<int> rows = GetSelectedRows();
    if (rows.empty()) return false;
    first = GetRecordId(rows.front());
    last = GetRecordId(rows.back());
    return true;
}

bool CNodeTable::Offers(ETableCommand) const { return false; }

int CNodeTable::Run(ETableCommand) { return -1; }

void CNodeTable::SetCoordinateDecimals(CGridColumn* column) const {
    column->SetDecimals(m_Context.m_Object.m_Settings.m_nCoordDecimals);
}

void CNodeTable::SetLinearDecimals(CGridColumn* column) const {
    column->SetDecimals(m_Context.m_Object.m_Settings.m_nLinearDecimals);
}

void CNodeTable::NotifyOutline(uint8_t kind, int32_t element, int32_t task, EOutlineChange change,
                               const std::string& text, int32_t position) const {
    if (m_Context.m_pOutline) m_Context.m_pOutline->OnOutlineChange({kind, element, task, change, text, position});
}

// ---- Rows and records -----------------------------------------------------------------------

bool CNodeTable::OnChange(EGridChange change, int row, int column, int sub) {
    switch (change) {
    case EGridChange::Added: {
        const int64_t room = GetRecordRoom();
        if (room < 0) return true;
        // Every row without a record may yet become one: together they must fit.
        int64_t unbound = 0;
        // Counts every row without a record, the row just added included. With a room of 2, a
        // third unbound row is refused.
        for (int other = 0; other < GetRowCount(); ++other) unbound += GetRecordId(other) == kNoRecord ? 1 : 0;
        if (unbound <= room) return true;
        ShowError(GetNoRoomMessage());
        return false;
    }
    case EGridChange::Deleted:
        // A row without a record has nothing to remove, so its deletion is always allowed.
        return GetRecordId(row) == kNoRecord || OnRecordChange(change, row, column, sub);
    case EGridChange::Changed:
        if (GetRecordId(row) == kNoRecord) {
            // When the model defers the record, the value waits in the row and is accepted; if
            // making the record fails, the value is refused.
            if (!MakesRecord({row, column, sub})) return true;
            if (!MakeRecord({row, column, sub})) return false;
        }
        return OnRecordChange(change, row, column, sub);
    }
    return false;
}

bool CNodeTable::MakeRecord(const CGridCell& cell) {
    CGridColumn* typed = GetColumn(cell.m_nColumn, cell.m_nSub);
    const int rowId = GetRowId(cell.m_nRow);
    if (!typed || rowId < 0) return false;
    // The typed value is saved before Added, because showing the new record may overwrite the
    // cell. It is put back afterwards, so OnChange can then take it as an edit.
    const CGridColumn::CSnapshot value = typed->TakeSnapshot(rowId);
    if (!OnRecordChange(EGridChange::Added, cell.m_nRow, cell.m_nColumn, cell.m_nSub)) return false;
    // Added can succeed without binding the row; the value is then not put back.
    if (GetRecordId(cell.m_nRow) == kNoRecord) return false;
    typed->RestoreSnapshot(rowId, value);
    return true;
}

void CNodeTable::PrepareRowNode(int row) {
    // Creates the record of a row still without one, using column 0 and sub -1.
    if (IsRow(row) && GetRecordId(row) == kNoRecord) OnRecordChange(EGridChange::Added, row, 0, -1);
}

bool CNodeTable::MakesRecord(const CGridCell&) const { return true; }

int64_t CNodeTable::GetRecordRoom() const { return -1; }

std::string CNodeTable::GetNoRoomMessage() const { return {}; }

int CNodeTable::GetPointNameColumn() const { return -1; }

bool CNodeTable::IsRowUnsaved(int row) const {
    const int name = GetPointNameColumn();
    // A row with a name, or any row of a table without a name column, is never unsaved.
    if (name < 0 || !IsRow(row) || !GetText(row, name).empty()) return false;
    // A record exists only once a value was given; a row without one shows what was typed.
    return GetRecordId(row) != kNoRecord || HoldsUserValue(row);
}

std::vector<CNamelessRow> CNodeTable::GetNamelessRows() const {
    std::vector<CNamelessRow> rows;
    // The table's own kind: a group node shows the table of another kind.
    const std::string place = NamelessRowPlace(m_Context.m_Object, (m_nNodeKey & ~0xFFu) | m_nTableId);
    if (place.empty()) return rows;
    for (int row = 0; row < GetRowCount(); ++row)
        if (IsRowUnsaved(row)) rows.push_back({place, row + 1});
    return rows;
}
