#pragma once
// Splitting a line of the point-code file into fields: spaces separate fields, runs of spaces
// count as one, a double quote opens and closes a stretch in which spaces do not split (the
// quotes themselves are dropped, also an unclosed one), and no field is ever empty.

#include <string>
#include <string_view>
#include <vector>

std::vector<std::string> SplitCodeFields(std::string_view line);
