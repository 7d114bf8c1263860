#pragma once
// The elimination order of the sparse solver: approximate minimum degree on the graph of N in
// which runs of consecutive unknowns with the same neighbours (the X and Y of one point) are
// merged into one node, so the unknowns of a point stay together and in their own order.

#include <vector>

#include "algebra/NormalPattern.h"

// order[k] = the unknown eliminated k-th.
std::vector<int> FillReducingOrder(const CNormalPattern& pattern);
