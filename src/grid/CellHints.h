#pragma once
// The tool tip of a place in the table: a header's whole caption (narrow columns show part of
// it), why a cell takes no edit when the table says, what a check cell's picture means, and the
// note of a point code from the code table.

#include <string>

#include "grid/GridLayout.h"

class CGridSheet;

// Empty when the place has nothing to say.
std::string CellHint(const CGridSheet& sheet, const CGridHit& hit);
