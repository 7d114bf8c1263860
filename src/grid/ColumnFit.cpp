/*
 * Widens a sheet's columns to fit their captions and the texts of the first rows, measured by the
 * caller's width function. WidestCaptionLine picks the header line that sets the caption's width,
 * and FitColumnWidths adds padding and any code picture to each measurement, then only ever grows
 * a column.
 */
#include "grid/ColumnFit.h"

#include <algorithm>

#include "grid/GridSheet.h"
#include "grid/columns/TextColumns.h"
#include "model/codes/CodeTable.h"

using namespace column_fit;

// For a two-line header, each blank is tried as the line break, and the split whose wider half is
// narrowest wins; its wider half is returned. With width = character count, "A BB CCC" gives "A
// BB" (4) over "A"/"BB CCC" (6). Without a blank, or without a narrower split, the whole caption
// comes back.
std::string WidestCaptionLine(const std::string& caption, bool twoLines, const TTextWidth& width) {
    std::string widest = caption;
    if (!twoLines) return widest;
    int best = width(caption);
    for (size_t blank = caption.find(' '); blank != std::string::npos; blank = caption.find(' ', blank + 1)) {
        const std::string first = caption.substr(0, blank);
        const std::string second = caption.substr(blank + 1);
        const int firstWidth = width(first);
        const int secondWidth = width(second);
        if (std::max(firstWidth, secondWidth) < best) {
            best = std::max(firstWidth, secondWidth);
            // Halves of equal width return the first one.
            widest = firstWidth >= secondWidth ? first : second;
        }
    }
    return widest;
}

void FitColumnWidths(CGridSheet& sheet, const TTextWidth& width) {
    const int rows = std::min(sheet.GetRowCount(), kRowsMeasured);
    sheet.ForEachValueColumn([&](int id, int sub, CGridColumn* column) {
        if (column->GetKind() == kColumnCheck || !column->IsShown()) return;
        // A sub-column's caption has one line under its group's; a column of its own fills
        // both lines of a two-line header.
        const bool twoLines = sub < 0 && sheet.IsTwoLineHeader();
        int needed = width(WidestCaptionLine(column->GetHeader(), twoLines, width)) + kCellPadding;
        const CCodedColumn* coded = column->GetCodedColumn();
        // Room for the picture is added only to columns whose coded column has a code table.
        const int picture = coded && coded->GetCodes() ? kPictureWidth : 0;
        for (int row = 0; row < rows; ++row)
            needed = std::max(needed, width(sheet.GetText(row, id, sub)) + kCellPadding + picture);
        // The cap is the larger of 240 and the current width, so a column at 60 needing 300 gets
        // 240, and one already wider than 240 is left as it is.
        if (needed > column->GetWidth()) column->SetWidth(std::min(needed, std::max(column->GetWidth(), kMaxFittedWidth)));
    });
}
