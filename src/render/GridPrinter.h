#pragma once
// A table on paper: every row in pages and bands as CGridPrintLayout lays them out, each page
// with the title line, the header and its number at the foot.

#include "print/PageTitle.h"

class CGridSheet;
class QPagedPaintDevice;

// Prints the pages first … last (counted from 1; 0 for both prints them all) on the device (a
// printer, a PDF writer). False when the device could not be painted on.
bool PrintGridSheet(QPagedPaintDevice& device, const CGridSheet& sheet, const CPageTitle& title, int first = 0,
                    int last = 0);
