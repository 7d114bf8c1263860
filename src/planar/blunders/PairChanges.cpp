/*
 * Finds which angle rows of a station's direction list a trial really changes. Old and new rows
 * are matched through the old positions of their directions; matched rows equal in weight and free
 * term are dropped, and the rest become removals, then insertions.
 */
#include "planar/blunders/PairChanges.h"

#include <algorithm>

// Four directions give (0,1), (1,2), (2,3) and the closing pair (3,0). Two directions give only
// (0,1), since a closing pair would repeat it.
std::vector<std::pair<uint32_t, uint32_t>> DirectionPairs(size_t directions) {
    std::vector<std::pair<uint32_t, uint32_t>> pairs;
    if (directions < 2) return pairs;
    for (uint32_t j = 1; j < directions; ++j) pairs.emplace_back(j - 1, j);
    if (directions > 2) pairs.emplace_back(static_cast<uint32_t>(directions - 1), 0);
    return pairs;
}

std::vector<CPairChange> ChangedPairs(const std::vector<CLinearObservation>& oldRows,
                                      const std::vector<CLinearObservation>& newRows,
                                      const std::vector<uint32_t>& kept, size_t directions) {
    const std::vector<std::pair<uint32_t, uint32_t>> before = DirectionPairs(directions);
    const std::vector<std::pair<uint32_t, uint32_t>> after = DirectionPairs(kept.size());
    // Pairs without a row, and rows without a pair, take no part.
    const size_t oldCount = std::min(before.size(), oldRows.size());
    const size_t newCount = std::min(after.size(), newRows.size());
    // The old pair that starts at each position (a position starts at most one pair).
    std::vector<int64_t> startingAt(directions, -1);
    for (size_t j = 0; j < oldCount; ++j) startingAt[before[j].first] = static_cast<int64_t>(j);
    std::vector<char> oldKept(oldCount, 0);
    std::vector<char> newKept(newCount, 0);
    for (size_t j = 0; j < newCount; ++j) {
        // kept maps a new position to its old one. Leaving out direction 1 of 4 turns new (0,1)
        // into old (0,2), which starts no old pair.
        const int64_t o = startingAt[kept[after[j].first]];
        if (o < 0 || before[o].second != kept[after[j].second]) continue;
        // Weights and free terms must be exactly equal for a pair to count as unchanged.
        if (oldRows[o].m_dWeight == newRows[j].m_dWeight && oldRows[o].m_dFree == newRows[j].m_dFree)
            oldKept[o] = newKept[j] = 1;
    }
    std::vector<CPairChange> changes;
    for (size_t j = 0; j < oldCount; ++j)
        if (!oldKept[j])
            changes.push_back({before[j].first, before[j].second, -oldRows[j].m_dWeight, oldRows[j].m_dFree});
    for (size_t j = 0; j < newCount; ++j)
        if (!newKept[j])
            changes.push_back({kept[after[j].first], kept[after[j].second], newRows[j].m_dWeight, newRows[j].m_dFree});
    return changes;
}
