/*
 * Implements the columns that own sub-columns under one header. A group forwards row-storage
 * growth and row clearing to each sub-column, holds no values of its own, and reports its width as
 * the sum of its visible sub-columns. The point-code kind is a fixed pair built in its constructor
 * and closed to additions.
 */
#include "grid/columns/GroupColumns.h"

#include "grid/columns/TextColumns.h"

CGroupColumn::CGroupColumn(std::string header, int tag, int width, const CGridSettings* settings, int kind)
    : CGridColumn(std::move(header), tag, width, kind, settings) {}

int CGroupColumn::GetWidth() const {
    // For example, sub-columns of 40, 60 (hidden) and 30 pixels give 70; while there are none, the
    // group's own width is used.
    if (m_SubColumns.empty()) return CGridColumn::GetWidth();
    int width = 0;
    for (const auto& column : m_SubColumns) {
        if (column->Options().m_bVisible) width += column->GetWidth();
    }
    return width;
}

CGridColumn* CGroupColumn::AddSubColumn(const std::string& header, int tag, int width, int kind) {
    const bool allowed = (kind >= kColumnInteger && kind <= kColumnCoded) || kind == kColumnAngle;
    if (!allowed) return nullptr;
    return Append(CreateGridColumn(header, tag, width, kind, &Settings()));
}

CGridColumn* CGroupColumn::Append(std::unique_ptr<CGridColumn> column) {
    // A sub-column added after rows exist is grown to the group's row-id count, so that its row
    // ids line up with the sheet's.
    column->ResizeRows(GetRowIdCount());
    m_SubColumns.push_back(std::move(column));
    return m_SubColumns.back().get();
}

CGridColumn* CGroupColumn::GetSubColumn(int sub) {
    if (sub < 0) return this;
    if (static_cast<size_t>(sub) >= m_SubColumns.size()) return nullptr;
    return m_SubColumns[static_cast<size_t>(sub)].get();
}

void CGroupColumn::ResizeRows(size_t rowIdCount) {
    CGridColumn::ResizeRows(rowIdCount);
    for (auto& column : m_SubColumns) column->ResizeRows(rowIdCount);
}

void CGroupColumn::ClearRow(int rowId) {
    CGridColumn::ClearRow(rowId);
    for (auto& column : m_SubColumns) column->ClearRow(rowId);
}

CPointCodeColumn::CPointCodeColumn(std::string header, int tag, int width, const CGridSettings* settings)
    : CGroupColumn(std::move(header), tag, width, settings, kColumnPointCode) {
    auto code = std::make_unique<CCodedColumn>("Код", tag, width, settings);
    code->SetPadCode(true);
    Append(std::move(code));
    Append(std::make_unique<CTextColumn>("Примечания", tag, width, settings));
}

CGridColumn* CPointCodeColumn::AddSubColumn(const std::string&, int, int, int) {
    return nullptr;
}

CCodedColumn* CPointCodeColumn::GetCodedColumn() {
    // The cast relies on the constructor appending the coded column first and on AddSubColumn
    // refusing any further column.
    return static_cast<CCodedColumn*>(GetSubColumn(0));
}
