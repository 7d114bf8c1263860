/*
 * Keeps a catalogue table's rows and the catalogue's points in step through handles from m_Rows.
 * An unbound row becomes a point only once OnRecordChange sees a name, and then every value cell
 * typed so far goes into it. Renames go through RenamePointOfRow, which may ask whether the
 * records using the point follow, then relabels their tree nodes. A delete asks once for all the
 * used points.
 */
#include "tables/catalogues/CatalogPointTable.h"

#include "model/PointCatalog.h"
#include "model/SurveyObject.h"
#include "outline/RenamedLabels.h"
#include "tables/PointNameRules.h"
#include "tables/references/ReferenceQuestions.h"

CCatalogPointTable::CCatalogPointTable(CTableContext& context, uint8_t tableId, uint32_t nodeKey,
                                       EPointCatalog catalog)
    : CNodeTable(context, tableId, nodeKey), m_eCatalog(catalog), m_Rows(CatalogOf(context.m_Object, catalog)) {}

void CCatalogPointTable::Fill() {
    // The points in the order the file holds them, new ones at the end.
    const std::vector<CControlPoint*> points = m_Rows.GetCatalog().GetPointsInInsertionOrder();
    if (points.empty()) return;
    // All rows at once: the columns grow their storage once rather than row by row.
    int row = AddRow(static_cast<int>(points.size()));
    // AddRow returned the first of the new consecutive rows, so row counts up alongside the
    // points.
    for (const CControlPoint* point : points) {
        SetRecordId(row, m_Rows.Bind(point->m_strName));
        ShowPoint(row++, *point);
    }
}

CControlPoint* CCatalogPointTable::PointOf(int row) const { return m_Rows.PointOf(GetRecordId(row)); }

int64_t CCatalogPointTable::GetRecordRank(int row) const {
    const CControlPoint* point = PointOf(row);
    return point ? m_Rows.GetCatalog().GetInsertionRank(point->m_strName) : -1;
}

bool CCatalogPointTable::ValidateCell(const CGridCell& cell, const std::string& text, std::string& message) {
    // Only the name is checked, and an empty name is refused, so a named point cannot lose its
    // name by having its cell cleared.
    if (cell.m_nColumn != kColName) return true;
    message = PointNameRefusal(text, false);
    return message.empty();
}

bool CCatalogPointTable::Rename(int row, const std::string& name) {
    if (const CControlPoint* point = PointOf(row)) return RenamePointOfRow(row, *point, name);
    // A row without a point gets one once it has a name: every cell typed so far goes in.
    int64_t handle = GetRecordId(row);
    const bool named = m_Rows.AddNamed(handle, name, [&](CControlPoint& point) {
        ForEachValueColumn([&](int column, int sub, const CGridColumn*) { TakeCell(point, row, column, sub); });
    });
    // The row is bound only when the catalogue took the point. On refusal the row stays unbound
    // and its cells stay in the grid.
    if (named) SetRecordId(row, handle);
    return named;
}

bool CCatalogPointTable::RenamePointOfRow(int row, const CControlPoint& point, const std::string& name) {
    // An unchanged name asks nothing and notifies nothing.
    if (point.m_strName == name) return true;
    const std::string old = point.m_strName;
    CSurveyObject& object = GetContext().m_Object;
    const size_t records = FindPointUses(object, m_eCatalog, old).size();
    ERenameReferences answer = ERenameReferences::CatalogueOnly;
    // When no record uses the point, or the table is silent, only the catalogue entry is renamed
    // and nobody is asked.
    if (records > 0 && !IsSilent())
        answer = AskRenameReferences(GetContext().m_Prompt, m_eCatalog, old, static_cast<int>(records));
    if (answer == ERenameReferences::Cancel) return false;
    std::vector<CPointUse> renamed;
    if (!RenamePoint(object, m_eCatalog, old, name, answer == ERenameReferences::Everywhere, &renamed)) return false;
    // The handle must learn the new name; otherwise PointOf would look up the old one and lose the
    // point.
    m_Rows.FollowRename(GetRecordId(row), name);
    for (const COutlineChange& change : RenamedLabels(object, renamed))
        NotifyOutline(change.m_nKind, change.m_nElement, change.m_nTask, change.m_eChange, change.m_strText);
    return true;
}

bool CCatalogPointTable::ConfirmDeleteRows(std::vector<int>& rows) {
    std::vector<std::string> names;
    for (const int row : rows)
        if (const CControlPoint* point = PointOf(row)) names.push_back(point->m_strName);
    // Rows without a point add no name. When none of the points is used, the delete goes ahead
    // without a question.
    const auto usages = CountPointUses(GetContext().m_Object, m_eCatalog, names);
    if (usages.empty()) return true;
    // One question for all the rows, naming the points in table order.
    std::vector<std::string> used;
    CPointUsage usage;
    for (const std::string& name : names) {
        const auto found = usages.find(name);
        if (found == usages.end()) continue;
        used.push_back(name);
        usage += found->second;
    }
    return AskDeleteUsedPoints(GetContext().m_Prompt, m_eCatalog, used, usage);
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
        // taken stays true, so AfterChange runs even when the row had no point.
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
