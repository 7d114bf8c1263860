#pragma once
// Printing the report: the lines exactly as they stand, in the report's monospaced font, whole
// lines per page and the page number at the foot. A statement wider than the paper is printed
// smaller rather than cut, so every column reaches the page.

#include <string>
#include <vector>

class QPagedPaintDevice;

// False when the device could not be painted on (no printer, a file that cannot be written).
bool PrintReportLines(const std::vector<std::string>& lines, QPagedPaintDevice& device);
