#pragma once
// The geometry of a table window in pixels, without a toolkit: row height, header height, the
// row-header column, and hit testing of a client point against the columns in display order.
// The widget paints by the same numbers and passes its scroll state.

class CGridSheet;

namespace grid {
inline constexpr int kRowHeight = 16;       // every row
inline constexpr int kRowHeaderWidth = 16;  // the row-header column at the left
inline constexpr int kHeaderHeight = 16;    // one header line; two lines with the two-line flag
inline constexpr int kBorderSlack = 3;      // a point this close to a right edge is on the border
}  // namespace grid

// What part of the window a point is in (the numbers are those of the hit test).
enum class EGridArea { Nothing = 0, Cell = 1, Header = 2, RowHeader = 3 };

// The first row (display position) and the first column (display index) shown.
struct CGridScroll {
    int m_nTopRow = 0;
    int m_nLeftColumn = 0;
};

struct CGridHit {
    EGridArea m_eArea = EGridArea::Nothing;
    bool m_bBorder = false;  // within kBorderSlack pixels of the right edge of m_nColumn/m_nSub
    int m_nRow = -1;         // display position; -1 in the header or below the last row
    int m_nColumn = -1;      // column id
    int m_nSub = -1;         // sub-column of a group; -1 for the group's own (upper) header line
};

struct CGridRect {
    int m_nX = 0, m_nY = 0, m_nWidth = 0, m_nHeight = 0;
};

// 16, or 32 with the two-line-header flag.
int GetHeaderHeight(const CGridSheet& sheet);

// How far the cells of a column are drawn below their row: half a row for a column that stands
// between the rows while the sheet shows the journal layout (a levelling line's differences and
// lengths sit between the two points they join, as in a field book), else 0.
int GetJournalShift(const CGridSheet& sheet, int column, int sub);

// Hit test of a client point (pixels from the window's top-left corner). x in [0, 16) is the
// row-header column (area 3; its row -1 in the header). Otherwise the shown columns are
// walked in display order from the scroll's left column: a point within 3 pixels of a
// column's (or sub-column's) right edge is its border (area 2 with m_bBorder, wherever y is);
// a point inside a column is its header when y is above the header height (area 2) and its
// cell otherwise (area 1). A group's upper header line gives sub -1, its lower line and its
// cells the sub-column. Points right of the last column, and cells below the last row, are
// area 0. A column shifted by the journal layout gives the row whose shifted cell holds y.
CGridHit HitTest(const CGridSheet& sheet, const CGridScroll& scroll, int x, int y);

// The rectangle of a cell (where the editor goes), or a rectangle of width 0 when the cell is
// scrolled out of view to the left or does not exist.
CGridRect GetCellRect(const CGridSheet& sheet, const CGridScroll& scroll, int position, int column, int sub);
