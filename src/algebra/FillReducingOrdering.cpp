/*
 * Computes the elimination order for the sparse solver. SymmetricNeighbours turns the column
 * pattern of N, which may hold one triangle or both, into sorted closed neighbourhoods.
 * FillReducingOrder then merges runs of consecutive unknowns with identical neighbourhoods into
 * groups, builds the graph of the groups, lets Eigen's AMD order it, and expands each group back
 * into its unknowns in ascending order.
 */
#include "algebra/FillReducingOrdering.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include <Eigen/OrderingMethods>

namespace {

// Closed neighbourhoods (the unknown itself included) of the symmetrised pattern, sorted.
struct CNeighbours {
    // m_Start[j] to m_Start[j + 1] bounds the entries of unknown j in m_Rows; the offsets are
    // 64-bit, so the total count of entries is not limited to the range of int.
    std::vector<std::int64_t> m_Start;
    std::vector<int> m_Rows;

    const int* Begin(int j) const { return m_Rows.data() + m_Start[j]; }
    const int* End(int j) const { return m_Rows.data() + m_Start[j + 1]; }
};

CNeighbours SymmetricNeighbours(const CNormalPattern& pattern) {
    const int n = pattern.Dimension();
    // The first pass only counts: one slot for j itself, and one on each side for every stored
    // off-diagonal entry, because a stored (i, j) also makes j a neighbour of i.
    std::vector<std::int64_t> start(n + 1, 0);
    for (int j = 0; j < n; ++j) {
        ++start[j + 1];
        for (const int* it = pattern.ColumnBegin(j); it != pattern.ColumnEnd(j); ++it) {
            if (*it != j) {
                ++start[j + 1];
                ++start[*it + 1];
            }
        }
    }
    // Counts become offsets; for example, counts 0, 2, 3, 2 become 0, 2, 5, 7.
    std::partial_sum(start.begin(), start.end(), start.begin());
    std::vector<int> rows(start.back());
    // next[j] is the write cursor inside the slot of unknown j.
    std::vector<std::int64_t> next(start.begin(), start.end() - 1);
    for (int j = 0; j < n; ++j) {
        rows[next[j]++] = j;
        for (const int* it = pattern.ColumnBegin(j); it != pattern.ColumnEnd(j); ++it) {
            if (*it != j) {
                rows[next[j]++] = *it;
                rows[next[*it]++] = j;
            }
        }
    }
    // A pair stored in both triangles arrives twice: sort, drop repeats and close the gaps.
    CNeighbours result;
    result.m_Start.assign(n + 1, 0);
    result.m_Rows.reserve(rows.size());
    for (int j = 0; j < n; ++j) {
        auto first = rows.begin() + start[j];
        auto last = rows.begin() + start[j + 1];
        std::sort(first, last);
        // Only the distinct rows are copied, so m_Start is rebuilt from the compacted sizes rather
        // than reused from start.
        result.m_Rows.insert(result.m_Rows.end(), first, std::unique(first, last));
        result.m_Start[j + 1] = static_cast<std::int64_t>(result.m_Rows.size());
    }
    return result;
}

}  // namespace

std::vector<int> FillReducingOrder(const CNormalPattern& pattern) {
    const int n = pattern.Dimension();
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    // With two unknowns or fewer, the natural order is returned.
    if (n <= 2) {
        return order;
    }
    const CNeighbours neighbours = SymmetricNeighbours(pattern);

    std::vector<int> group(n);
    std::vector<int> groupFirst;
    for (int j = 0; j < n; ++j) {
        // Only neighbouring unknowns are compared. Two unknowns with equal closed neighbourhoods
        // each contain the other, so they join one group, while equal neighbourhoods that are not
        // adjacent stay in separate groups.
        if (j == 0 || !std::equal(neighbours.Begin(j - 1), neighbours.End(j - 1), neighbours.Begin(j),
                                  neighbours.End(j))) {
            groupFirst.push_back(j);
        }
        group[j] = static_cast<int>(groupFirst.size()) - 1;
    }
    const int groups = static_cast<int>(groupFirst.size());
    // The sentinel lets groupFirst[g + 1] end the last group.
    groupFirst.push_back(n);
    if (groups <= 2) {
        return order;
    }

    // Groups are runs of consecutive unknowns, so the group numbers of a sorted neighbourhood
    // come out sorted and repeats are adjacent.
    std::vector<Eigen::Triplet<double, int>> entries;
    for (int g = 0; g < groups; ++g) {
        const int j = groupFirst[g];
        int previous = -1;
        for (const int* it = neighbours.Begin(j); it != neighbours.End(j); ++it) {
            // For example, a neighbourhood {0, 1, 2, 3} whose unknowns lie in groups 0, 0, 1, 1
            // adds one entry for group 0 and one for group 1.
            if (group[*it] != previous) {
                previous = group[*it];
                entries.emplace_back(previous, g, 1.0);
            }
        }
    }
    CSparseMatrix graph(groups, groups);
    graph.setFromTriplets(entries.begin(), entries.end());

    // AMD reads only the pattern of graph, so the value 1.0 carries no meaning. The loop below
    // takes indices()[q] as the group eliminated q-th.
    Eigen::AMDOrdering<int> amd;
    Eigen::AMDOrdering<int>::PermutationType permutation;
    amd(graph, permutation);

    int k = 0;
    for (int q = 0; q < groups; ++q) {
        const int g = permutation.indices()[q];
        // Inside a group, the unknowns stay in ascending order.
        for (int j = groupFirst[g]; j < groupFirst[g + 1]; ++j) {
            order[k++] = j;
        }
    }
    return order;
}
