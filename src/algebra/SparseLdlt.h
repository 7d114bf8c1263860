#pragma once
// Sparse L D L^T factorisation (up-looking, one row of L at a time along the elimination tree) of
// a symmetric matrix already ordered and scaled to unit diagonal. An unknown whose pivot
// vanishes is left out of the rest of the factorisation rather than stopping it, so a
// deficient normal matrix yields the full list of undetermined unknowns in one pass.

#include <cstdint>
#include <vector>

class CSparseLdlt {
public:
    // The matrix is given by its upper triangle (row <= column) in columns: entries of column j
    // are rows[start[j] .. start[j+1]), in any order; repeated positions are summed. A pivot at
    // or below kPivotTolerance, or not finite, marks its unknown deficient: its column of L is
    // then zero, as if its row and column had been removed.
    void Factor(int n, const std::vector<std::int64_t>& start, const std::vector<int>& rows,
                const std::vector<double>& values);

    int Dimension() const { return m_nDimension; }
    // Deficient unknowns in increasing order (of the factorised matrix); empty on success.
    const std::vector<int>& Deficient() const { return m_Deficient; }

    // L is unit lower triangular; its strictly lower part is stored by columns with the rows of
    // each column ascending. The pattern is the symbolic one: it holds the pattern of the lower
    // triangle of the matrix and all fill, numerically zero values included.
    const std::vector<std::int64_t>& ColumnStart() const { return m_ColumnStart; }
    const std::vector<int>& Rows() const { return m_Rows; }
    const std::vector<double>& Values() const { return m_Values; }
    const std::vector<double>& Pivots() const { return m_Pivots; }
    std::int64_t NonZeros() const { return m_ColumnStart.empty() ? 0 : m_ColumnStart.back(); }

    // x := (L D L^T)^-1 x, after a factorisation without deficient unknowns.
    void SolveInPlace(double* x) const;
    // The number of right-hand sides solved fastest together.
    static constexpr int kSolveBlock = 16;
    // The same for count right-hand sides stored row-major (x[i * count + c]), whose rows
    // before firstRow are all zero; with onlyFromFirstRow the rows before firstRow of the
    // solution are not computed (they are left as garbage).
    void SolveInPlace(double* x, int count, int firstRow = 0, bool onlyFromFirstRow = false) const;

private:
    int m_nDimension = 0;
    std::vector<std::int64_t> m_ColumnStart;
    std::vector<int> m_Rows;
    std::vector<double> m_Values;
    std::vector<double> m_Pivots;
    std::vector<int> m_Deficient;
};
