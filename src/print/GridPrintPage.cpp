/*
 * Builds the drawing of one printed page. DrawGridPage finds the page's rows and band, adds the
 * title and footer, and then has CGridPageBuilder add the band's header and the page's rows under
 * the title. Every position is the band's table-pixel offset times the band's scale. Frames go to
 * m_Cells, captions and cell texts to m_Texts, and check boxes to m_Checks.
 */
#include "print/GridPrintPage.h"

#include <algorithm>

#include "grid/GridLayout.h"
#include "grid/GridSheet.h"

namespace {

// Scaled with the band like every other table-pixel size.
constexpr double kTextPadding = 3.0;  // table pixels between a cell's edge and its text
constexpr double kCheckSide = 12.0;   // table pixels

class CGridPageBuilder {
public:
    // Keeps references to the sheet, band and drawing, so it must not outlive them; DrawGridPage
    // uses it only while all three are alive.
    CGridPageBuilder(const CGridSheet& sheet, const CPrintBand& band, CPageDrawing& drawing)
        : m_Sheet(sheet), m_Band(band), m_Drawing(drawing), m_dScale(band.m_dScale) {}

    void AddHeader(double top) {
        const double height = GetHeaderHeight(m_Sheet) * m_dScale;
        const double line = grid::kHeaderHeight * m_dScale;
        const std::vector<CPrintColumn>& parts = m_Band.m_Columns;
        for (size_t i = 0; i < parts.size(); ++i) {
            const CPrintColumn& part = parts[i];
            const double left = part.m_dLeft * m_dScale;
            const double width = part.m_dWidth * m_dScale;
            const CGridColumn* column = m_Sheet.GetColumn(part.m_nColumn);
            // A column without sub-columns takes the full header height; its caption may wrap only
            // when the header holds at least two caption lines.
            if (part.m_nSub < 0) {
                AddHeaderCell({left, top, width, height}, column->GetHeader(), height >= 2 * line);
                continue;
            }
            // The group caption is added once, at the group's first part in this band, as wide as
            // its consecutive parts. Sub-columns 60 and 80 wide at scale 0.5 give a caption 70
            // page pixels wide.
            if (i == 0 || parts[i - 1].m_nColumn != part.m_nColumn) {
                double groupWidth = 0.0;
                for (size_t j = i; j < parts.size() && parts[j].m_nColumn == part.m_nColumn; ++j)
                    groupWidth += parts[j].m_dWidth;
                AddHeaderCell({left, top, groupWidth * m_dScale, line}, column->GetHeader(), false);
            }
            const CGridColumn* sub = m_Sheet.GetColumn(part.m_nColumn, part.m_nSub);
            // Each sub-column's caption sits under the group line and fills the rest of the header
            // height.
            AddHeaderCell({left, top + line, width, height - line}, sub->GetHeader(), false);
        }
    }

    void AddRow(int row, double top) {
        const double height = grid::kRowHeight * m_dScale;
        for (const CPrintColumn& part : m_Band.m_Columns) {
            const CPageRect rect{part.m_dLeft * m_dScale, top, part.m_dWidth * m_dScale, height};
            // Every cell is framed, including cells whose text is hidden or empty.
            m_Drawing.m_Cells.push_back({rect, false});
            const CGridColumn* column = m_Sheet.GetColumn(part.m_nColumn, part.m_nSub);
            if (column->GetKind() == kColumnCheck) {
                AddCheck(rect, m_Sheet.GetCheck(row, part.m_nColumn, part.m_nSub));
                continue;
            }
            if (column->Options().m_bHideText) continue;
            std::string text = m_Sheet.GetText(row, part.m_nColumn, part.m_nSub);
            if (text.empty()) continue;
            const double padding = kTextPadding * m_dScale;
            // Numeric kinds are right-aligned; every other kind starts at the left.
            const EPageAlign align = IsNumericColumnKind(column->GetKind()) ? EPageAlign::Right : EPageAlign::Left;
            m_Drawing.m_Texts.push_back(
                {{rect.m_dX + padding, top, rect.m_dWidth - 2 * padding, height}, std::move(text), align, false, m_dScale});
        }
    }

private:
    void AddHeaderCell(const CPageRect& rect, const std::string& caption, bool wrap) {
        m_Drawing.m_Cells.push_back({rect, true});
        if (caption.empty()) return;
        // Header captions are inset by one table pixel, scaled.
        const double padding = m_dScale;
        m_Drawing.m_Texts.push_back({{rect.m_dX + padding, rect.m_dY, rect.m_dWidth - 2 * padding, rect.m_dHeight},
                                     caption,
                                     EPageAlign::Centre,
                                     wrap,
                                     m_dScale});
    }

    void AddCheck(const CPageRect& cell, bool checked) {
        // The box is 12 table pixels scaled, but at least 2 smaller than the cell's width and
        // height, and never negative: at scale 1 a 10×20 cell gets a side of 8, centred.
        const double side = std::max(std::min({kCheckSide * m_dScale, cell.m_dWidth - 2, cell.m_dHeight - 2}), 0.0);
        m_Drawing.m_Checks.push_back({{cell.m_dX + (cell.m_dWidth - side) / 2, cell.m_dY + (cell.m_dHeight - side) / 2,
                                       side, side},
                                      checked});
    }

    const CGridSheet& m_Sheet;
    const CPrintBand& m_Band;
    CPageDrawing& m_Drawing;
    double m_dScale;
};

}  // namespace

CPageDrawing DrawGridPage(const CGridSheet& sheet, const CGridPrintLayout& layout, int page, const CPageTitle& title,
                          const CPageMetrics& metrics) {
    CPageDrawing drawing;
    // at() throws std::out_of_range for a page number outside the layout.
    const CPrintPage& rows = layout.GetPages().at(static_cast<size_t>(page));
    const CPrintBand& band = layout.GetBands().at(static_cast<size_t>(rows.m_nBand));
    const double top = AddPageTitle(drawing, title, metrics);
    // The footer goes in before the empty-band check, so a page without columns still shows its
    // title and number.
    AddPageFooter(drawing, page, layout.GetPageCount(), metrics);
    if (band.m_Columns.empty()) return drawing;
    CGridPageBuilder builder(sheet, band, drawing);
    builder.AddHeader(top);
    // Rows start under the scaled header, and each following row lies one scaled row height
    // further down.
    double y = top + GetHeaderHeight(sheet) * band.m_dScale;
    for (int row = rows.m_nFirstRow; row < rows.m_nEndRow; ++row, y += grid::kRowHeight * band.m_dScale)
        builder.AddRow(row, y);
    return drawing;
}
