// ChangedPairs: which angle rows of a station's direction list a trial takes out and puts in.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "planar/blunders/PairChanges.h"

namespace {

// Rows of a list whose pairs run as DirectionPairs gives them, each with the weight and a free
// term that names its pair (back * 10 + fore, in positions of the old list).
std::vector<CLinearObservation> Rows(const std::vector<uint32_t>& positions, double weight) {
    std::vector<CLinearObservation> rows;
    for (const auto& [back, fore] : DirectionPairs(positions.size())) {
        CLinearObservation row;
        row.m_dWeight = weight;
        row.m_dFree = positions[back] * 10.0 + positions[fore];
        rows.push_back(row);
    }
    return rows;
}

// "-back>fore" for a row taken out, "+back>fore" for one put in, in the order given.
std::string Written(const std::vector<CPairChange>& changes) {
    std::string text;
    for (const CPairChange& change : changes)
        text += (change.m_dWeight < 0 ? "-" : "+") + std::to_string(change.m_nBack) + ">" +
                std::to_string(change.m_nFore) + " ";
    return text;
}

TEST(PairChanges, OnlyTheRowsThatDifferAreTakenOutAndPutIn) {
    const struct {
        const char* m_szWhat;
        size_t m_nDirections;
        std::vector<uint32_t> m_Kept;
        double m_dNewWeight;
        const char* m_szExpected;
    } cases[] = {
        {"inner direction of six", 6, {0, 1, 3, 4, 5}, 1.0, "-1>2 -2>3 +1>3 "},
        {"first direction of five", 5, {1, 2, 3, 4}, 1.0, "-0>1 -4>0 +4>1 "},
        {"last direction of five", 5, {0, 1, 2, 3}, 1.0, "-3>4 -4>0 +3>0 "},
        {"four to three keeps the set", 4, {0, 2, 3}, 1.0, "-0>1 -1>2 +0>2 "},
        // A list of two has no closing pair and another weight: every row changes.
        {"three to two", 3, {0, 2}, 2.0, "-0>1 -1>2 -2>0 +0>2 "},
        {"two to one", 2, {1}, 1.0, "-0>1 "},
        {"one to none", 1, {}, 1.0, ""},
        {"the same list with another weight", 4, {0, 1, 2, 3}, 2.0, "-0>1 -1>2 -2>3 -3>0 +0>1 +1>2 +2>3 +3>0 "},
        {"the same list", 4, {0, 1, 2, 3}, 1.0, ""},
    };
    for (const auto& c : cases) {
        std::vector<uint32_t> all;
        for (uint32_t k = 0; k < c.m_nDirections; ++k) all.push_back(k);
        const std::vector<CPairChange> changes =
            ChangedPairs(Rows(all, 1.0), Rows(c.m_Kept, c.m_dNewWeight), c.m_Kept, c.m_nDirections);
        EXPECT_EQ(Written(changes), c.m_szExpected) << c.m_szWhat;
    }
}

// A row between the same directions with another free term (an angle's value merged anew) is
// taken out and put in again, with its old and its new free term.
TEST(PairChanges, ARowWithAnotherFreeTermIsReplaced) {
    std::vector<CLinearObservation> before = Rows({0, 1}, 3.0);
    std::vector<CLinearObservation> after = before;
    after[0].m_dFree = 7.5;
    const std::vector<CPairChange> changes = ChangedPairs(before, after, {0, 1}, 2);
    ASSERT_EQ(Written(changes), "-0>1 +0>1 ");
    EXPECT_EQ(changes[0].m_dWeight, -3.0);
    EXPECT_EQ(changes[0].m_dFree, 1.0);
    EXPECT_EQ(changes[1].m_dWeight, 3.0);
    EXPECT_EQ(changes[1].m_dFree, 7.5);
}

}  // namespace
