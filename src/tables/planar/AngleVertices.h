#pragma once
// The vertex rule of a traverse: its points, in their order along the traverse, are the
// vertices of its angles, each point with the one before and the one after it. A point so
// takes part in three angles (with the two before it, with its two neighbours, with the two
// after it), and none of them may have a vertex twice.

#include <cstddef>
#include <string>
#include <vector>

// True when the name at index repeats the name of a point up to two places before or after it.
// An empty name (a point not named yet) repeats nothing.
bool RepeatsAngleVertex(const std::vector<std::string>& names, size_t index);
