#include "algebra/SparseNormalSolver.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "algebra/FillReducingOrdering.h"

bool CSparseNormalSolver::Factorize(const CSparseMatrix& normal) {
    m_bFactorized = false;
    m_Deficient.clear();
    m_pInverse.reset();
    m_Pattern.Assign(normal);
    const int n = m_Pattern.Dimension();
    m_nDimension = n;

    // Unit diagonal; an unknown without a positive finite diagonal gets scale 0, which zeroes its
    // row and column so its pivot fails.
    m_Scales.assign(n, 0.0);
    for (int j = 0; j < n; ++j) {
        for (CSparseMatrix::InnerIterator it(normal, j); it; ++it) {
            if (it.row() == j && it.value() > 0.0 && std::isfinite(it.value())) {
                m_Scales[j] = 1.0 / std::sqrt(it.value());
            }
        }
    }
    m_Order = FillReducingOrder(m_Pattern);
    m_Position.assign(n, 0);
    for (int k = 0; k < n; ++k) {
        m_Position[m_Order[k]] = k;
    }

    // Upper triangle of P S N S P^T by columns. Only the upper triangle of N is read, as the
    // dense inverse does.
    std::vector<std::int64_t> start(n + 1, 0);
    for (int j = 0; j < n; ++j) {
        for (CSparseMatrix::InnerIterator it(normal, j); it; ++it) {
            if (it.row() <= j) {
                ++start[std::max(m_Position[it.row()], m_Position[j]) + 1];
            }
        }
    }
    for (int k = 0; k < n; ++k) {
        start[k + 1] += start[k];
    }
    std::vector<int> rows(start[n]);
    std::vector<double> values(start[n]);
    std::vector<std::int64_t> next(start.begin(), start.end() - 1);
    for (int j = 0; j < n; ++j) {
        for (CSparseMatrix::InnerIterator it(normal, j); it; ++it) {
            const int i = static_cast<int>(it.row());
            if (i > j) {
                continue;
            }
            const int a = m_Position[i];
            const int b = m_Position[j];
            const std::int64_t slot = next[std::max(a, b)]++;
            rows[slot] = std::min(a, b);
            values[slot] = (m_Scales[i] == 0.0 || m_Scales[j] == 0.0) ? 0.0 : it.value() * m_Scales[i] * m_Scales[j];
        }
    }

    m_Factor.Factor(n, start, rows, values);
    for (int k : m_Factor.Deficient()) {
        m_Deficient.push_back(m_Order[k]);
    }
    std::sort(m_Deficient.begin(), m_Deficient.end());
    m_bFactorized = m_Deficient.empty();
    return m_bFactorized;
}

Eigen::VectorXd CSparseNormalSolver::Solve(const Eigen::VectorXd& rhs) const {
    if (!m_bFactorized) {
        throw std::logic_error("Solve without a successful Factorize");
    }
    if (rhs.size() != m_nDimension) {
        throw std::invalid_argument("right-hand side of the wrong size");
    }
    // N^-1 = S P^T (P S N S P^T)^-1 P S.
    std::vector<double> work(m_nDimension);
    for (int k = 0; k < m_nDimension; ++k) {
        work[k] = rhs[m_Order[k]] * m_Scales[m_Order[k]];
    }
    m_Factor.SolveInPlace(work.data());
    Eigen::VectorXd solution(m_nDimension);
    for (int k = 0; k < m_nDimension; ++k) {
        solution[m_Order[k]] = work[k] * m_Scales[m_Order[k]];
    }
    return solution;
}

Eigen::MatrixXd CSparseNormalSolver::SolveMany(const Eigen::MatrixXd& rhs) const {
    if (!m_bFactorized) {
        throw std::logic_error("Solve without a successful Factorize");
    }
    if (rhs.rows() != m_nDimension) {
        throw std::invalid_argument("right-hand side of the wrong size");
    }
    const Eigen::Index count = rhs.cols();
    // Row-major work: the values of one unknown for every right-hand side lie together.
    std::vector<double> work(static_cast<size_t>(m_nDimension) * static_cast<size_t>(count));
    for (int k = 0; k < m_nDimension; ++k) {
        const double scale = m_Scales[m_Order[k]];
        for (Eigen::Index c = 0; c < count; ++c) work[k * count + c] = rhs(m_Order[k], c) * scale;
    }
    m_Factor.SolveInPlace(work.data(), static_cast<int>(count));
    Eigen::MatrixXd solution(m_nDimension, count);
    for (int k = 0; k < m_nDimension; ++k) {
        const double scale = m_Scales[m_Order[k]];
        for (Eigen::Index c = 0; c < count; ++c) solution(m_Order[k], c) = work[k * count + c] * scale;
    }
    return solution;
}

Eigen::MatrixXd CSparseNormalSolver::Inverse() const {
    if (!m_bFactorized) {
        throw std::logic_error("Inverse without a successful Factorize");
    }
    // Blocks of unit vectors taken in elimination order: a block's rows above its first
    // unknown stay zero through the forward pass, which then starts at that unknown; and those
    // rows of the result are the transposed entries of blocks already done, so the backward
    // pass stops there too.
    constexpr int kBlock = CSparseLdlt::kSolveBlock;
    const int n = m_nDimension;
    Eigen::MatrixXd inverse(n, n);
    std::vector<double> work;
    for (int first = 0; first < n; first += kBlock) {
        const int count = std::min(kBlock, n - first);
        work.assign(static_cast<size_t>(n) * count, 0.0);
        for (int c = 0; c < count; ++c) work[static_cast<size_t>(first + c) * count + c] = m_Scales[m_Order[first + c]];
        m_Factor.SolveInPlace(work.data(), count, first, true);
        for (int k = first; k < n; ++k) {
            const double scale = m_Scales[m_Order[k]];
            for (int c = 0; c < count; ++c) {
                const double value = work[static_cast<size_t>(k) * count + c] * scale;
                inverse(m_Order[k], m_Order[first + c]) = value;
                inverse(m_Order[first + c], m_Order[k]) = value;
            }
        }
    }
    return inverse;
}

std::vector<double> CSparseNormalSolver::InverseEntries(const std::vector<std::pair<int, int>>& positions) const {
    if (!m_bFactorized) {
        throw std::logic_error("InverseEntries without a successful Factorize");
    }
    for (const std::pair<int, int>& position : positions) {
        m_Pattern.CheckRequest(position);
    }
    if (!m_pInverse) {
        m_pInverse = std::make_unique<CSelectedInverse>(m_Factor);
    }
    std::vector<double> entries;
    entries.reserve(positions.size());
    for (const auto& [row, column] : positions) {
        entries.push_back(m_pInverse->Entry(m_Position[row], m_Position[column]) * m_Scales[row] * m_Scales[column]);
    }
    return entries;
}
