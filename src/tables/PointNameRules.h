#pragma once
// What a name typed into a table must be for the project to hold it: the project file must
// carry it as it is (no double quote, backquote, line break or NUL; every character in
// Windows-1251), and it must be able to name a point ("#" never does).

#include <string>
#include <string_view>

// Why the name cannot be taken, or "" when it can. An empty name is refused unless allowEmpty.
std::string PointNameRefusal(std::string_view name, bool allowEmpty);
