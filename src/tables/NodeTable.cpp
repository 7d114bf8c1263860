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
    Settings().m_bSeconds = object.m_nAngleFormat != 0;
    Settings().m_nCodeLength = m_Context.m_Profile.GetInt("Code Length");
}

CNodeTable::~CNodeTable() { SaveColumnWidths(*this, m_Context.m_Profile, m_nTableId); }

void CNodeTable::Build() {
    BuildColumns();
    AttachCodeTables();
    SetDefaultWidths(!RestoreColumnWidths(*this, m_Context.m_Profile, m_nTableId));
    const bool silent = IsSilent();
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
