/*
 * Works out the print layout. ShownColumns turns each shown column into a unit, a band of its own
 * parts. SplitIntoBands joins the units into one band or several to fit the page width. The
 * constructor then cuts each band's rows into pages. Pages are listed band by band, so all rows of
 * a band come before the next band.
 */
#include "print/GridPrintLayout.h"

#include <algorithm>
#include <cmath>

#include "grid/GridLayout.h"
#include "grid/GridSheet.h"
#include "print/PageTitle.h"

namespace {

// The table's shown columns in display order, each as a band of its own parts: a column without
// sub-columns is one part, a group its shown sub-columns.
std::vector<CPrintBand> ShownColumns(const CGridSheet& sheet) {
    std::vector<CPrintBand> columns;
    for (const int id : sheet.GetDisplayOrder()) {
        const CGridColumn* column = sheet.GetColumn(id);
        if (!column || !column->IsShown()) continue;
        CPrintBand unit;
        // Each part's left edge is the unit's width so far, so parts stand side by side from 0
        // within their unit.
        const auto add = [&unit](int columnId, int sub, int width) {
            unit.m_Columns.push_back({columnId, sub, unit.m_dWidth, static_cast<double>(width)});
            unit.m_dWidth += width;
        };
        const int subs = column->GetSubColumnCount();
        // A group whose sub-columns are all hidden leaves the unit empty, and it is dropped below.
        if (subs == 0) add(id, -1, column->GetWidth());
        for (int sub = 0; sub < subs; ++sub) {
            const CGridColumn* part = column->GetSubColumn(sub);
            if (part && part->IsShown()) add(id, sub, part->GetWidth());
        }
        if (!unit.m_Columns.empty()) columns.push_back(std::move(unit));
    }
    return columns;
}

// Shifts each copied part by the band's current width: a part at 0 in a unit appended to a band
// 300 wide lands at 300.
void Append(CPrintBand& band, const CPrintBand& unit) {
    for (CPrintColumn part : unit.m_Columns) {
        part.m_dLeft += band.m_dWidth;
        band.m_Columns.push_back(part);
    }
    band.m_dWidth += unit.m_dWidth;
}

}  // namespace

void CGridPrintLayout::SplitIntoBands(const std::vector<CPrintBand>& columns, double pageWidth) {
    double total = 0.0;
    for (const CPrintBand& unit : columns) total += unit.m_dWidth;
    // On a page 1000 wide, a total of 1300 gives 0.77, which is still at least kMinPrintScale, so
    // one band at scale 0.77 is made. A total of 1500 gives 0.67 and is cut into bands.
    if (total <= pageWidth || pageWidth / total >= kMinPrintScale) {
        CPrintBand band;
        for (const CPrintBand& unit : columns) Append(band, unit);
        band.m_dScale = std::min(1.0, pageWidth / total);
        m_Bands.push_back(std::move(band));
        return;
    }
    const CPrintBand& key = columns.front();
    // On a page 1000 wide, the first column is repeated in later bands only while it is at most
    // 250 wide.
    const bool repeatKey = key.m_dWidth <= pageWidth * kRepeatedColumnShare;
    CPrintBand band = key;
    // A band never holds the first column alone: a column too wide to stand beside it goes with
    // it into a band printed smaller.
    bool keyOnly = true;
    for (size_t i = 1; i < columns.size(); ++i) {
        // The first column after the key is always appended, so a band never ends holding the key
        // alone.
        if (!keyOnly && band.m_dWidth + columns[i].m_dWidth > pageWidth) {
            m_Bands.push_back(std::move(band));
            // The first band always starts with the key; later bands start with it only when it is
            // repeated, and otherwise start empty.
            band = repeatKey ? key : CPrintBand();
        }
        Append(band, columns[i]);
        keyOnly = false;
    }
    m_Bands.push_back(std::move(band));
    // A band wider than the page, such as the key with one very wide column, gets a scale below 1
    // with no lower limit.
    for (CPrintBand& each : m_Bands) each.m_dScale = std::min(1.0, pageWidth / each.m_dWidth);
}

CGridPrintLayout::CGridPrintLayout(const CGridSheet& sheet, const CPageMetrics& page) {
    const std::vector<CPrintBand> columns = ShownColumns(sheet);
    // No shown columns or no page width still yields one band without columns and one page with
    // rows 0 to 0.
    if (columns.empty() || page.m_dWidth <= 0.0) {
        m_Bands.emplace_back();
        m_Pages.push_back({});
        return;
    }
    SplitIntoBands(columns, page.m_dWidth);
    const double room = page.m_dHeight - PageTitleHeight(page) - PageFooterHeight(page);
    const int rowCount = sheet.GetRowCount();
    for (size_t index = 0; index < m_Bands.size(); ++index) {
        CPrintBand& band = m_Bands[index];
        // The room is divided by the scale because a band printed smaller holds more table pixels.
        // At scale 0.9, 900 page pixels hold 1000 table pixels; the header is taken from those
        // before dividing by the row height.
        const double rows = std::floor((room / band.m_dScale - GetHeaderHeight(sheet)) / grid::kRowHeight);
        // The cap keeps the int conversion in range, and the floor of 1 row keeps pages moving
        // forward even when the header alone overfills the room.
        band.m_nRowsPerPage = std::max(1, static_cast<int>(std::min(rows, 1.0e6)));
        const int bandIndex = static_cast<int>(index);
        // The first page is always added, so a band of a table without rows still gets one page.
        m_Pages.push_back({bandIndex, 0, std::min(band.m_nRowsPerPage, rowCount)});
        while (m_Pages.back().m_nEndRow < rowCount) {
            const int first = m_Pages.back().m_nEndRow;
            m_Pages.push_back({bandIndex, first, std::min(first + band.m_nRowsPerPage, rowCount)});
        }
    }
}
