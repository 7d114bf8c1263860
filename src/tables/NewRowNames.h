#pragma once
// The names new rows get in the tables: a point below "P17" is "P18", below "12" it is "13",
// below "A" (no digits) "A1", and the first row of a table is "1".

#include <string>
#include <string_view>

// The name of a new point row below the row named above; "1" for the first row (above empty
// and first set). The digits at the end of the name count on, however many there are; leading
// zeros of the count are not kept ("P09" gives "P10", "P007" gives "P8").
std::string NextPointName(std::string_view above, bool first);
