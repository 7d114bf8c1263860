#pragma once
// One printed page of a table: the title line, the header of the page's band (a group's caption
// once over the captions of its sub-columns), the page's rows with their cell texts (numbers and
// angles at the right), check cells as boxes, and the page number at the foot.

#include "print/GridPrintLayout.h"
#include "print/PageDrawing.h"
#include "print/PageTitle.h"

class CGridSheet;

// page: 0 … layout.GetPageCount() − 1; the layout must have been made for this sheet and page.
CPageDrawing DrawGridPage(const CGridSheet& sheet, const CGridPrintLayout& layout, int page, const CPageTitle& title,
                          const CPageMetrics& metrics);
