#pragma once
// The column widths of a table, kept in the settings store between sessions as one text value
// named "Page %d" with the table id: the widths in decimal separated by "|". The widths are
// listed in creation order of the columns that hold values: a plain column gives its own
// width, a group (or point-code) column gives one width per sub-column in sub-column order
// and none of its own. A width below 1 is saved as 16, so a column dragged to nothing comes
// back narrow but visible.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CGridSheet;
class CProfile;

// "Page 117" for the table id 117.
std::string ColumnWidthsName(int tableId);
// "80|18|16" (widths below 1 written as 16).
std::string FormatColumnWidths(const std::vector<int>& widths);
// The entries of a stored value; an entry that is not a plain decimal number from 0 to
// 100000 is nullopt (its column keeps its default width).
std::vector<std::optional<int>> ParseColumnWidths(std::string_view text);

// The widths of the sheet's columns in the order above.
std::vector<int> GetColumnWidths(const CGridSheet& sheet);
void SaveColumnWidths(const CGridSheet& sheet, CProfile& profile, int tableId);
// Gives the columns the stored widths, by index in the order above; a column without a
// usable stored entry keeps the width its model gave it. False when nothing was stored.
bool RestoreColumnWidths(CGridSheet& sheet, const CProfile& profile, int tableId);
// The stored width at an index, or fallback.
int SavedColumnWidth(const CProfile& profile, int tableId, int index, int fallback);
