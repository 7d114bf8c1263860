#pragma once
// The pair rows of a station's direction list that a blunder trial changes. The adjustment
// turns a list of directions into the angles between consecutive ones, then the closing angle
// of a list of more than two; a trial that leaves a direction out, or changes the value or the
// weight of a list, takes some of those rows out of the normal equations and puts others in.
// Only the rows that really differ count: leaving one direction out of a long list takes two
// rows out and puts one in, whatever the length of the list.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "planar/adjustment/PlanAdjustment.h"

// A row taken out (negative weight) or put in: the angle from the direction at position back
// to the one at position fore of the old list, with its weight and free term.
struct CPairChange {
    uint32_t m_nBack = 0;
    uint32_t m_nFore = 0;
    double m_dWeight = 0.0;
    double m_dFree = 0.0;
};

// The pairs of a list of the given number of directions, in the order the rows come.
std::vector<std::pair<uint32_t, uint32_t>> DirectionPairs(size_t directions);

// The rows of the old list (oldRows, of directions directions) that the new list (newRows, its
// directions at the old positions kept) does not hold with the same weight and free term, taken
// out; then the new rows the old list does not hold, put in.
std::vector<CPairChange> ChangedPairs(const std::vector<CLinearObservation>& oldRows,
                                      const std::vector<CLinearObservation>& newRows,
                                      const std::vector<uint32_t>& kept, size_t directions);
