#include "algebra/DenseNormalSolver.h"

#include <cstddef>
#include <new>
#include <stdexcept>

#include "algebra/ScaledCholesky.h"

namespace {

// Every unknown whose pivot vanishes when the unit-diagonal matrix is factored in its own
// order, each failing unknown being left out before the next is examined: the same pivots as
// InvertSymmetric up to its failure, after it the pivots of the matrix without the unknowns
// already found. Holding the listed unknowns fixed leaves the rest determined. A point without
// observations gives both its unknowns, a point tied by one distance its Y, a network without
// fixed points its last unknowns (two for the shifts, a third for the rotation when no
// direction angle is measured).
std::vector<int> DeficientInOwnOrder(int m, const std::vector<double>& matrix) {
    const std::size_t n = static_cast<std::size_t>(m);
    std::vector<double> scales(n);
    std::vector<double> work(n * n);
    UnitDiagonalScales(m, matrix.data(), scales.data());
    ScaleToUnitDiagonal(m, matrix.data(), scales.data(), work.data());
    std::vector<int> deficient;
    FactorUpperInPlace(m, work.data(), &deficient);
    return deficient;
}

}  // namespace

bool CDenseNormalSolver::Factorize(const CSparseMatrix& normal) {
    m_bFactorized = false;
    m_Deficient.clear();
    m_Inverse.clear();
    m_Pattern.Assign(normal);
    m_nDimension = m_Pattern.Dimension();
    const std::size_t n = static_cast<std::size_t>(m_nDimension);
    std::vector<double> dense(n * n, 0.0);
    for (int j = 0; j < m_nDimension; ++j) {
        for (CSparseMatrix::InnerIterator it(normal, j); it; ++it) {
            dense[static_cast<std::size_t>(it.row()) * n + static_cast<std::size_t>(j)] = it.value();
        }
    }
    int failed = -1;
    const int status = InvertSymmetric(m_nDimension, dense, &failed);
    if (status == kInvertOutOfMemory) {
        throw std::bad_alloc();
    }
    if (status == kInvertNotPositiveDefinite) {
        m_Deficient = DeficientInOwnOrder(m_nDimension, dense);
        return false;
    }
    m_Inverse = std::move(dense);
    m_bFactorized = true;
    return true;
}

Eigen::VectorXd CDenseNormalSolver::Solve(const Eigen::VectorXd& rhs) const {
    if (!m_bFactorized) {
        throw std::logic_error("Solve without a successful Factorize");
    }
    if (rhs.size() != m_nDimension) {
        throw std::invalid_argument("right-hand side of the wrong size");
    }
    const std::vector<double> solution =
        MultiplyMatrixVector(m_nDimension, m_Inverse, std::vector<double>(rhs.data(), rhs.data() + rhs.size()));
    return Eigen::Map<const Eigen::VectorXd>(solution.data(), static_cast<Eigen::Index>(solution.size()));
}

Eigen::MatrixXd CDenseNormalSolver::Inverse() const {
    if (!m_bFactorized) {
        throw std::logic_error("Inverse without a successful Factorize");
    }
    // Symmetric: the row-major store read column-major is the same matrix.
    return Eigen::Map<const Eigen::MatrixXd>(m_Inverse.data(), m_nDimension, m_nDimension);
}

std::vector<double> CDenseNormalSolver::InverseEntries(const std::vector<std::pair<int, int>>& positions) const {
    if (!m_bFactorized) {
        throw std::logic_error("InverseEntries without a successful Factorize");
    }
    const std::size_t n = static_cast<std::size_t>(m_nDimension);
    std::vector<double> entries;
    entries.reserve(positions.size());
    for (const std::pair<int, int>& position : positions) {
        m_Pattern.CheckRequest(position);
        entries.push_back(m_Inverse[static_cast<std::size_t>(position.first) * n + static_cast<std::size_t>(position.second)]);
    }
    return entries;
}
