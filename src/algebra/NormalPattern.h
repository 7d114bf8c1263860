#pragma once
// The stored positions of a normal matrix, kept by the solvers to check that every entry of the
// inverse asked for lies where the contract promises an answer (diagonal or stored in N).

#include <cstdint>
#include <utility>
#include <vector>

#include "algebra/NormalSolver.h"

class CNormalPattern {
public:
    // Throws std::invalid_argument when the matrix is not square.
    void Assign(const CSparseMatrix& matrix);
    int Dimension() const { return m_nDimension; }
    // Rows of column j, ascending, without repeats.
    const int* ColumnBegin(int j) const { return m_Rows.data() + m_Start[j]; }
    const int* ColumnEnd(int j) const { return m_Rows.data() + m_Start[j + 1]; }
    bool Contains(int row, int column) const;
    // Throws std::out_of_range unless (row, column) is inside the matrix and diagonal or stored.
    void CheckRequest(const std::pair<int, int>& position) const;

private:
    int m_nDimension = 0;
    std::vector<std::int64_t> m_Start{0};
    std::vector<int> m_Rows;
};
