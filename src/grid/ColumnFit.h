#pragma once
// Widening the columns of a table to their texts the first time it is shown (while no widths
// were stored for it): a name longer than its column's default width, or a caption wider than
// its column, would otherwise be cut. Columns only grow, and never past kMaxFittedWidth; check
// columns keep their size.

#include <functional>
#include <string>

class CGridSheet;

namespace column_fit {
inline constexpr int kMaxFittedWidth = 240;
inline constexpr int kCellPadding = 8;     // the text's margins in a cell
inline constexpr int kPictureWidth = 18;   // a code's picture before its text
inline constexpr int kRowsMeasured = 1000; // the first rows tell the widths of a large table
}  // namespace column_fit

// The pixel width of a text in the table's font.
using TTextWidth = std::function<int(const std::string&)>;

// The caption of a header cell broken into the lines it is shown on: one line, or for a
// two-line cell the split at the blank that makes the wider line narrowest.
std::string WidestCaptionLine(const std::string& caption, bool twoLines, const TTextWidth& width);

void FitColumnWidths(CGridSheet& sheet, const TTextWidth& width);
