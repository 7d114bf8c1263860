/*
 * Records which positions of N are stored, as compressed columns of row indices, so that requests
 * for entries of the inverse can be checked against them. Assign must run first: before it, the
 * dimension is 0 and Contains refuses every position.
 */
#include "algebra/NormalPattern.h"

#include <algorithm>
#include <stdexcept>
#include <string>

void CNormalPattern::Assign(const CSparseMatrix& matrix) {
    if (matrix.rows() != matrix.cols()) {
        throw std::invalid_argument("normal matrix is not square");
    }
    m_nDimension = static_cast<int>(matrix.cols());
    // The offsets are reset to the single leading 0, so a repeated Assign starts clean.
    m_Start.assign(1, 0);
    m_Start.reserve(static_cast<std::size_t>(m_nDimension) + 1);
    m_Rows.clear();
    m_Rows.reserve(static_cast<std::size_t>(matrix.nonZeros()));
    for (int j = 0; j < m_nDimension; ++j) {
        const std::size_t first = m_Rows.size();
        for (CSparseMatrix::InnerIterator it(matrix, j); it; ++it) {
            m_Rows.push_back(static_cast<int>(it.row()));
        }
        // Each column is sorted and freed of repeats so Contains can binary-search it. Stored
        // entries count even when their value is zero.
        std::sort(m_Rows.begin() + static_cast<std::ptrdiff_t>(first), m_Rows.end());
        m_Rows.erase(std::unique(m_Rows.begin() + static_cast<std::ptrdiff_t>(first), m_Rows.end()),
                     m_Rows.end());
        m_Start.push_back(static_cast<std::int64_t>(m_Rows.size()));
    }
}

bool CNormalPattern::Contains(int row, int column) const {
    if (row < 0 || column < 0 || row >= m_nDimension || column >= m_nDimension) {
        return false;
    }
    // The diagonal is accepted whether or not it is stored.
    return row == column || std::binary_search(ColumnBegin(column), ColumnEnd(column), row);
}

void CNormalPattern::CheckRequest(const std::pair<int, int>& position) const {
    if (!Contains(position.first, position.second)) {
        throw std::out_of_range("inverse entry (" + std::to_string(position.first) + ", " +
                                std::to_string(position.second) +
                                ") is neither diagonal nor stored in the normal matrix");
    }
}
