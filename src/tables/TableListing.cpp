/*
 * Turns a grid sheet into tab-separated text. ShownColumns picks the visible cells of a row, and
 * ShownCaption gives each one its header. ListTable writes the header line, then every row through
 * those same cells.
 */
#include "tables/TableListing.h"

std::vector<CGridCell> ShownColumns(const CGridSheet& sheet) {
    std::vector<CGridCell> cells;
    for (int id : sheet.GetDisplayOrder()) {
        const CGridColumn* column = sheet.GetColumn(id);
        if (!column->IsShown()) continue;
        const int subs = column->GetSubColumnCount();
        // A column without sub-columns yields one cell with sub -1. A group yields only its shown
        // sub-columns and never a cell of its own, so it yields nothing when all of them are
        // hidden.
        if (subs == 0) cells.push_back({-1, id, -1});
        for (int sub = 0; sub < subs; ++sub)
            if (column->GetSubColumn(sub)->IsShown()) cells.push_back({-1, id, sub});
    }
    return cells;
}

std::string ShownCaption(const CGridSheet& sheet, const CGridCell& cell) {
    const CGridColumn* column = sheet.GetColumn(cell.m_nColumn);
    if (cell.m_nSub < 0) return column->GetHeader();
    return column->GetHeader() + "/" + column->GetSubColumn(cell.m_nSub)->GetHeader();
}

std::string ListTable(const CGridSheet& sheet) {
    const std::vector<CGridCell> cells = ShownColumns(sheet);
    std::string text;
    // Tabs go only between cells, so no line ends in a tab.
    for (size_t i = 0; i < cells.size(); ++i) text += (i ? "\t" : "") + ShownCaption(sheet, cells[i]);
    text += '\n';
    for (int row = 0; row < sheet.GetRowCount(); ++row) {
        for (size_t i = 0; i < cells.size(); ++i) {
            const CGridCell& cell = cells[i];
            const CGridColumn* column = sheet.GetColumn(cell.m_nColumn, cell.m_nSub);
            if (i) text += '\t';
            text += column->GetKind() == kColumnCheck ? (sheet.GetCheck(row, cell.m_nColumn, cell.m_nSub) ? "[x]" : "[ ]")
                                                      : sheet.GetText(row, cell.m_nColumn, cell.m_nSub);
        }
        text += '\n';
    }
    return text;
}
