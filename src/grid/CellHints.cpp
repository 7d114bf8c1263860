/*
 * Chooses the tool tip for a place in the table. It checks, in order, the header, a read-only
 * cell's reason, a check cell's picture and a coded column's note, and returns the first that
 * applies.
 */
#include "grid/CellHints.h"

#include "grid/CheckPictures.h"
#include "grid/GridSheet.h"
#include "grid/columns/TextColumns.h"
#include "model/codes/CodeTable.h"

std::string CellHint(const CGridSheet& sheet, const CGridHit& hit) {
    CGridColumn* column = sheet.GetColumn(hit.m_nColumn, hit.m_nSub);
    if (!column) return {};
    if (hit.m_eArea == EGridArea::Header) return column->GetHeader();
    // Only cells in existing rows, 0 to GetRowCount minus 1, go further.
    if (hit.m_eArea != EGridArea::Cell || hit.m_nRow < 0 || hit.m_nRow >= sheet.GetRowCount()) return {};
    if (!sheet.IsCellEditable({hit.m_nRow, hit.m_nColumn, hit.m_nSub})) {
        std::string reason = sheet.ReadOnlyReason(hit.m_nRow, hit.m_nColumn, hit.m_nSub);
        // An empty reason falls through to the other hints.
        if (!reason.empty()) return reason;
    }
    if (column->GetKind() == kColumnCheck) {
        const CCheckPicture picture = CheckPictureOf(column->Options().m_nPicture, sheet.GetCheck(hit.m_nRow, hit.m_nColumn, hit.m_nSub));
        return picture.m_strHint;
    }
    if (const CCodedColumn* coded = column->GetCodedColumn())
        if (const CCodeItem* item = coded->ItemOf(sheet.GetRowId(hit.m_nRow))) return item->m_strExtraText;
    return {};
}
