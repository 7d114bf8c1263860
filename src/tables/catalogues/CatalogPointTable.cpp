#include "tables/catalogues/CatalogPointTable.h"

#include "model/PointCatalog.h"
#include "tables/PointNameRules.h"

CCatalogPointTable::CCatalogPointTable(CTableContext& context, uint8_t tableId, uint32_t nodeKey,
                                       CPointCatalog& catalog)
    : CNodeTable(context, tableId, nodeKey), m_Rows(catalog) {}

void CCatalogPointTable::Fill() {
    const std::vector<CControlPoint*>& points = m_Rows.GetCatalog().GetPoints();
    if (points.empty()) return;
    // All rows at once: the columns grow their storage once rather than row by row.
    int row = AddRow(static_cast<int>(points.size()));
    for (const CControlPoint* point : points) {
        SetRecordId(row, m_Rows.Bind(point->m_strName));
        ShowPoint(row++, *point);
    }
}

CControlPoint* CCatalogPointTable::PointOf(int row) const { return m_Rows.PointOf(GetRecordId(row)); }

bool CCatalogPointTable::ValidateCell(const CGridCell& cell, const std::string& text, std::string& message) {
    if (cell.m_nColumn != kColName) return true;
    message = PointNameRefusal(text, false);
    return message.empty();
}

bool CCatalogPointTable::Rename(int row, const std::string& name) {
    // A row without a point gets one once it has a name: every cell typed so far goes in.
    int64_t handle = GetRecordId(row);
    const bool named = m_Rows.Name(handle, name, [&](CControlPoint& point) {
        ForEachValueColumn([&](int column, int sub, const CGridColumn*) { TakeCell(point, row, column, sub); });
    });
    if (named) SetRecordId(row, handle);
    return named;
}

bool CCatalogPointTable::MakesRecord(const CGridCell& cell) const { return cell.m_nColumn == kColName; }

bool CCatalogPointTable::OnRecordChange(EGridChange change, int row, int column, int sub) {
    bool taken = true;
    switch (change) {
    case EGridChange::Added:
        // The row's point, made once it has a name.
        if (GetText(row, kColName, -1).empty()) return false;
        taken = Rename(row, GetText(row, kColName, -1));
        break;
    case EGridChange::Deleted:
        if (m_Rows.Remove(GetRecordId(row))) MarkRowDeleted();
        break;
    case EGridChange::Changed:
        if (column == kColName)
            taken = Rename(row, GetText(row, kColName, -1));
        else if (CControlPoint* point = PointOf(row))
            taken = TakeCell(*point, row, column, sub);
        break;
    }
    if (taken) AfterChange();
    return taken;
}
