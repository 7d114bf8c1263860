/*
 * Finds a repeated name within two places of the given index.
 */
#include "tables/planar/AngleVertices.h"

bool RepeatsAngleVertex(const std::vector<std::string>& names, size_t index) {
    if (index >= names.size() || names[index].empty()) return false;
    // For index 1 of 5 names, this checks indices 0 to 3.
    const size_t first = index >= 2 ? index - 2 : 0;
    const size_t last = index + 2 < names.size() ? index + 2 : names.size() - 1;
    for (size_t other = first; other <= last; ++other)
        if (other != index && names[other] == names[index]) return true;
    return false;
}
