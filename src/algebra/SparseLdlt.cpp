#include "algebra/SparseLdlt.h"

#include <algorithm>
#include <cmath>

#include "algebra/ScaledCholesky.h"

void CSparseLdlt::Factor(int n, const std::vector<std::int64_t>& start, const std::vector<int>& rows,
                         const std::vector<double>& values) {
    m_nDimension = n;
    m_Deficient.clear();

    // Elimination tree and the number of entries in each column of L.
    std::vector<int> parent(n, -1);
    std::vector<int> flag(n);
    std::vector<std::int64_t> count(n, 0);
    for (int k = 0; k < n; ++k) {
        flag[k] = k;
        for (std::int64_t p = start[k]; p < start[k + 1]; ++p) {
            for (int i = rows[p]; i < k && flag[i] != k; i = parent[i]) {
                if (parent[i] == -1) {
                    parent[i] = k;
                }
                ++count[i];
                flag[i] = k;
            }
        }
    }
    m_ColumnStart.assign(n + 1, 0);
    for (int j = 0; j < n; ++j) {
        m_ColumnStart[j + 1] = m_ColumnStart[j] + count[j];
    }
    m_Rows.assign(m_ColumnStart[n], 0);
    m_Values.assign(m_ColumnStart[n], 0.0);
    m_Pivots.assign(n, 0.0);

    // Row k of L solves L(0:k, 0:k) D y = A(0:k, k); its pattern is the union of the tree paths
    // from the entries of column k of A up to k.
    std::vector<double> y(n, 0.0);
    std::vector<int> pattern(n);
    std::vector<char> dropped(n, 0);
    std::fill(count.begin(), count.end(), 0);
    std::fill(flag.begin(), flag.end(), -1);
    for (int k = 0; k < n; ++k) {
        int top = n;
        flag[k] = k;
        for (std::int64_t p = start[k]; p < start[k + 1]; ++p) {
            int i = rows[p];
            if (i > k) {
                continue;
            }
            y[i] += values[p];
            int length = 0;
            for (; flag[i] != k; i = parent[i]) {
                pattern[length++] = i;
                flag[i] = k;
            }
            while (length > 0) {
                pattern[--top] = pattern[--length];
            }
        }
        double pivot = y[k];
        y[k] = 0.0;
        for (; top < n; ++top) {
            const int i = pattern[top];
            const double yi = y[i];
            y[i] = 0.0;
            const std::int64_t end = m_ColumnStart[i] + count[i];
            double lki = 0.0;
            if (!dropped[i]) {
                for (std::int64_t p = m_ColumnStart[i]; p < end; ++p) {
                    y[m_Rows[p]] -= m_Values[p] * yi;
                }
                lki = yi / m_Pivots[i];
                pivot -= lki * yi;
            }
            m_Rows[end] = k;
            m_Values[end] = lki;
            ++count[i];
        }
        m_Pivots[k] = pivot;
        if (!(pivot > kPivotTolerance) || !std::isfinite(pivot)) {
            dropped[k] = 1;
            m_Deficient.push_back(k);
        }
    }
}

namespace {

// The triangular solves over rows of width values; Width > 0 fixes the width at compile time,
// so that the innermost loops unroll and vectorise.
template <int Width>
void SolveRows(int n, int width, const std::vector<std::int64_t>& columnStart, const std::vector<int>& rows,
               const std::vector<double>& values, const std::vector<double>& pivots, double* x, int firstRow,
               int lastRow) {
    const int w = Width > 0 ? Width : width;
    for (int j = firstRow; j < n; ++j) {
        const double* xj = x + static_cast<std::int64_t>(j) * w;
        for (std::int64_t p = columnStart[j]; p < columnStart[j + 1]; ++p) {
            double* xi = x + static_cast<std::int64_t>(rows[p]) * w;
            const double l = values[p];
            for (int c = 0; c < w; ++c) xi[c] -= l * xj[c];
        }
    }
    for (int j = firstRow; j < n; ++j) {
        double* xj = x + static_cast<std::int64_t>(j) * w;
        const double pivot = pivots[j];
        for (int c = 0; c < w; ++c) xj[c] /= pivot;
    }
    for (int j = n - 1; j >= lastRow; --j) {
        double* xj = x + static_cast<std::int64_t>(j) * w;
        for (std::int64_t p = columnStart[j]; p < columnStart[j + 1]; ++p) {
            const double* xi = x + static_cast<std::int64_t>(rows[p]) * w;
            const double l = values[p];
            for (int c = 0; c < w; ++c) xj[c] -= l * xi[c];
        }
    }
}

}  // namespace

void CSparseLdlt::SolveInPlace(double* x, int count, int firstRow, bool onlyFromFirstRow) const {
    // The forward pass only carries values down, so rows before the first nonzero one stay
    // zero; the backward pass fills rows from the last up, each needing only the rows below.
    firstRow = std::max(firstRow, 0);
    const int lastRow = onlyFromFirstRow ? firstRow : 0;
    if (count == 1)
        SolveRows<1>(m_nDimension, count, m_ColumnStart, m_Rows, m_Values, m_Pivots, x, firstRow, lastRow);
    else if (count == kSolveBlock)
        SolveRows<kSolveBlock>(m_nDimension, count, m_ColumnStart, m_Rows, m_Values, m_Pivots, x, firstRow, lastRow);
    else
        SolveRows<0>(m_nDimension, count, m_ColumnStart, m_Rows, m_Values, m_Pivots, x, firstRow, lastRow);
}

void CSparseLdlt::SolveInPlace(double* x) const { SolveInPlace(x, 1); }
