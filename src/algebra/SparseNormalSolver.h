#pragma once
// The sparse solver for large networks: N is scaled to unit diagonal, ordered to keep the fill
// small (FillReducingOrder) and factored as L D L^T; the entries of N^-1 that are asked for
// come from a selected inversion on the pattern of L, computed once on the first request.
// Memory grows with the size of L, time with the sum of the squared column counts of L.
// Deficient unknowns are those whose pivot vanishes in the elimination order, each left out
// before the next is examined: for a network without fixed points which unknowns carry the
// datum thus depends on the order. Unknowns with the same neighbours (X and Y of a point) are
// eliminated one after the other in their own order.

#include <cstdint>
#include <memory>
#include <vector>

#include "algebra/NormalPattern.h"
#include "algebra/NormalSolver.h"
#include "algebra/SelectedInversion.h"
#include "algebra/SparseLdlt.h"

class CSparseNormalSolver final : public CNormalSolver {
public:
    bool Factorize(const CSparseMatrix& normal) override;
    Eigen::VectorXd Solve(const Eigen::VectorXd& rhs) const override;
    Eigen::MatrixXd SolveMany(const Eigen::MatrixXd& rhs) const override;
    Eigen::MatrixXd Inverse() const override;
    std::vector<double> InverseEntries(const std::vector<std::pair<int, int>>& positions) const override;

    // Entries of L below the diagonal after Factorize (for measurements).
    std::int64_t FactorNonZeros() const { return m_Factor.NonZeros(); }

private:
    int m_nDimension = 0;
    bool m_bFactorized = false;
    CNormalPattern m_Pattern;
    std::vector<double> m_Scales;   // 1/sqrt(N_ii) by unknown
    std::vector<int> m_Order;       // unknown eliminated k-th
    std::vector<int> m_Position;    // elimination step of each unknown
    CSparseLdlt m_Factor;
    mutable std::unique_ptr<CSelectedInverse> m_pInverse;
};
