#pragma once
// A table as plain text, the way the grid shows it: a header line of the shown column captions
// in display order (a sub-column as "Group/Sub"), then one line per row in display order, the
// cells separated by tabs and a check cell written "[x]" or "[ ]". tav-cli prints it, and the
// tests compare it.

#include <string>
#include <vector>

#include "grid/GridSheet.h"

// The shown cells of a row in display order (column id and sub-column), the sub-columns of a
// group in their place.
std::vector<CGridCell> ShownColumns(const CGridSheet& sheet);
// The caption of a shown cell: the column's header, or "Group/Sub".
std::string ShownCaption(const CGridSheet& sheet, const CGridCell& cell);
std::string ListTable(const CGridSheet& sheet);
