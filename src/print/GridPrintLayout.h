#pragma once
// CGridPrintLayout: how a table falls onto printed pages. Every row is printed, with the columns
// the table shows in their order and the header over the rows of every page. A table somewhat
// wider than the paper is printed smaller (down to kMinPrintScale); a wider one is cut between
// whole columns into bands printed one after the other (all rows of the first band, then all rows
// of the next), each later band repeating the table's first column so that its rows can still be
// told apart. A column too wide to stand beside the first one shares a band with it alone, and
// that band is printed smaller.
// Rows are never cut. Widths are the table's pixels; one of them is one page pixel at scale 1.

#include <vector>

#include "print/PageDrawing.h"

class CGridSheet;

// The smallest scale a table is printed at to keep it in one band.
inline constexpr double kMinPrintScale = 0.7;
// The first column is repeated in later bands while it takes at most this share of the paper.
inline constexpr double kRepeatedColumnShare = 0.25;

struct CPrintColumn {
    int m_nColumn = -1;     // column id
    int m_nSub = -1;        // sub-column of a group; -1 for a column without sub-columns
    double m_dLeft = 0.0;   // from the band's left edge, table pixels
    double m_dWidth = 0.0;  // table pixels
    bool operator==(const CPrintColumn&) const = default;
};

struct CPrintBand {
    // Left to right; the shown sub-columns of a group stand side by side under its caption.
    std::vector<CPrintColumn> m_Columns;
    double m_dWidth = 0.0;  // table pixels
    double m_dScale = 1.0;  // page pixels per table pixel, at most 1
    int m_nRowsPerPage = 1;
};

struct CPrintPage {
    int m_nBand = 0;
    int m_nFirstRow = 0;  // display positions m_nFirstRow up to, not including, m_nEndRow
    int m_nEndRow = 0;
    bool operator==(const CPrintPage&) const = default;
};

class CGridPrintLayout {
public:
    CGridPrintLayout(const CGridSheet& sheet, const CPageMetrics& page);

    // At least one band (without columns when the table shows none).
    const std::vector<CPrintBand>& GetBands() const { return m_Bands; }
    // Every band has at least one page, even a table without rows.
    const std::vector<CPrintPage>& GetPages() const { return m_Pages; }
    int GetPageCount() const { return static_cast<int>(m_Pages.size()); }

private:
    void SplitIntoBands(const std::vector<CPrintBand>& columns, double pageWidth);

    std::vector<CPrintBand> m_Bands;
    std::vector<CPrintPage> m_Pages;
};
