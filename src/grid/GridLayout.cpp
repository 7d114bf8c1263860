/*
 * Maps pixel positions to table parts and back for the shown columns. WalkParts lays the shown
 * columns out from the scroll's left column, giving each plain column or shown sub-column a left
 * and right edge, and both HitTest and GetCellRect go through it, so a hit and a cell rectangle
 * use the same edges. Header height and the journal shift set the vertical side.
 */
#include "grid/GridLayout.h"

#include <algorithm>
#include <cstdlib>

#include "grid/GridSheet.h"

using namespace grid;

namespace {

// One part of a shown column: the column itself, or one shown sub-column of a group.
struct CColumnPart {
    // Column id; m_nSub stays -1 for a column without sub-columns.
    int m_nColumn = -1;
    int m_nSub = -1;
    // Pixel edges from the window's left, the right one exclusive.
    int m_nLeft = 0;
    int m_nRight = 0;
};

// Calls f(part) for the shown parts from the scroll's left column; stops when f returns true.
template <class F>
void WalkParts(const CGridSheet& sheet, const CGridScroll& scroll, F f) {
    // Columns left of the scroll's left column are skipped and take no space; a negative left
    // column counts as 0.
    const std::vector<int>& order = sheet.GetDisplayOrder();
    int left = kRowHeaderWidth;
    for (size_t index = static_cast<size_t>(std::max(scroll.m_nLeftColumn, 0)); index < order.size(); ++index) {
        const CGridColumn* column = sheet.GetColumn(order[index]);
        if (!column->IsShown()) continue;
        const int subs = column->GetSubColumnCount();
        if (subs == 0) {
            // A group reports only its shown sub-columns, never itself; hidden sub-columns take no
            // space.
            if (f(CColumnPart{order[index], -1, left, left + column->GetWidth()})) return;
        }
        int subLeft = left;
        for (int sub = 0; sub < subs; ++sub) {
            const CGridColumn* part = column->GetSubColumn(sub);
            if (!part->IsShown()) continue;
            if (f(CColumnPart{order[index], sub, subLeft, subLeft + part->GetWidth()})) return;
            subLeft += part->GetWidth();
        }
        // The next column starts after the group's own width, not after the sum of its
        // sub-columns.
        left += column->GetWidth();
    }
}

}  // namespace

int GetHeaderHeight(const CGridSheet& sheet) {
    return sheet.IsTwoLineHeader() ? 2 * kHeaderHeight : kHeaderHeight;
}

int GetJournalShift(const CGridSheet& sheet, int column, int sub) {
    if (!sheet.IsJournalLayout()) return 0;
    const CGridColumn* part = sheet.GetColumn(column, sub);
    // Half a row, 8 pixels, for a between-rows column in journal layout.
    return part && part->Options().m_bBetweenRows ? kRowHeight / 2 : 0;
}

CGridHit HitTest(const CGridSheet& sheet, const CGridScroll& scroll, int x, int y) {
    CGridHit hit;
    const int headerHeight = GetHeaderHeight(sheet);
    const bool inHeader = y < headerHeight;
    // With header 32, top row 10, y = 60 and shift 8: offset 20 gives row 11. An offset above the
    // cells, or a position past the last row, gives -1.
    const auto rowAt = [&](int shift) {
        const int offset = y - headerHeight - shift;  // negative: above the first shifted cell
        const int row = offset < 0 ? -1 : scroll.m_nTopRow + offset / kRowHeight;
        return sheet.IsRow(row) ? row : -1;
    };
    // This first row ignores the journal shift; a cell hit recomputes it below.
    if (!inHeader) hit.m_nRow = rowAt(0);
    if (x >= 0 && x < kRowHeaderWidth) {
        // A row-header point below the last row stays area Nothing.
        if (inHeader || hit.m_nRow >= 0) hit.m_eArea = EGridArea::RowHeader;
        return hit;
    }
    WalkParts(sheet, scroll, [&](const CColumnPart& part) {
        // The slack reaches 3 pixels both sides of the right edge; since parts are walked left to
        // right, the border wins over the next part's first pixels: with an edge at 100, x from 97
        // to 103 is on the border.
        const bool border = std::abs(x - part.m_nRight) <= kBorderSlack;
        if (!border && (x < part.m_nLeft || x >= part.m_nRight)) return false;
        hit.m_nColumn = part.m_nColumn;
        hit.m_nSub = part.m_nSub;
        hit.m_bBorder = border;
        if (border || inHeader) {
            hit.m_eArea = EGridArea::Header;
            // The upper line of a group's two-line header belongs to the group itself.
            if (!border && part.m_nSub >= 0 && y < kHeaderHeight) hit.m_nSub = -1;
        } else {
            hit.m_nRow = rowAt(GetJournalShift(sheet, part.m_nColumn, part.m_nSub));
            if (hit.m_nRow >= 0) hit.m_eArea = EGridArea::Cell;
        }
        return true;
    });
    return hit;
}

CGridRect GetCellRect(const CGridSheet& sheet, const CGridScroll& scroll, int position, int column, int sub) {
    CGridRect rect;
    const CGridColumn* target = sheet.GetColumn(column);
    const int wanted = target && target->GetSubColumnCount() > 0 ? sub : -1;
    // y is computed even when the column is not found, and is negative for rows above the top row.
    rect.m_nY = GetHeaderHeight(sheet) + (position - scroll.m_nTopRow) * kRowHeight + GetJournalShift(sheet, column, wanted);
    rect.m_nHeight = kRowHeight;
    WalkParts(sheet, scroll, [&](const CColumnPart& part) {
        // A column without sub-columns is matched with sub -1, whatever sub was passed; no match
        // leaves the width 0.
        if (part.m_nColumn != column || part.m_nSub != wanted) return false;
        rect.m_nX = part.m_nLeft;
        rect.m_nWidth = part.m_nRight - part.m_nLeft;
        return true;
    });
    return rect;
}
