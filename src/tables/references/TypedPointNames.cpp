/*
 * Turns a name typed into a point column into the name a record keeps: TakeTypedPointName may swap
 * it for an existing look-alike the user accepts, and LookupTypedPoint then finds the catalogue
 * point or adds it.
 */
#include "tables/references/TypedPointNames.h"

#include "model/references/LookAlikePoints.h"
#include "model/SurveyObject.h"
#include "tables/NodeTable.h"
#include "tables/references/ReferenceQuestions.h"

std::string TakeTypedPointName(CNodeTable& table, const CGridCell& cell, EPointCatalog catalog) {
    const std::string typed = table.GetText(cell.m_nRow, cell.m_nColumn, cell.m_nSub);
    if (table.IsSilent()) return typed;
    CTableContext& context = table.GetContext();
    const CControlPoint* meant = FindLookAlikePoint(CatalogOf(context.m_Object, catalog), typed);
    // The cell is rewritten only when a look-alike exists and the user accepts it, so the grid and
    // the record keep the same name.
    if (!meant || !AskTakeLookAlike(context.m_Prompt, catalog, typed, meant->m_strName)) return typed;
    table.SetText(cell.m_nRow, cell.m_nColumn, cell.m_nSub, meant->m_strName);
    return meant->m_strName;
}

CControlPoint* LookupTypedPoint(CTableContext& context, EPointCatalog catalog, const std::string& name) {
    CPointCatalog& points = CatalogOf(context.m_Object, catalog);
    if (CControlPoint* point = points.Lookup(name)) return point;
    CControlPoint* added = points.Lookup(name, true);
    if (added && context.m_pNotices) context.m_pNotices->OnNotice(NewPointNotice(catalog, name));
    return added;
}
