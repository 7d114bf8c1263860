// The parts of the sparse solver on their own: the elimination order, the L D L^T factorisation
// that leaves failing unknowns out, and the selected inversion over the pattern of L.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <vector>

#include <Eigen/Dense>

#include "NetworkNormals.h"
#include "algebra/FillReducingOrdering.h"
#include "algebra/NormalPattern.h"
#include "algebra/SelectedInversion.h"
#include "algebra/SparseLdlt.h"
#include "algebra/SparseNormalSolver.h"

namespace {

// Upper triangle of P A P^T by columns (order[k] = the unknown placed k-th), as CSparseLdlt takes it.
struct CUpper {
    int m_nDimension = 0;
    std::vector<std::int64_t> m_Start;
    std::vector<int> m_Rows;
    std::vector<double> m_Values;
};

CUpper PermutedUpper(const Eigen::MatrixXd& a, const std::vector<int>& order) {
    CUpper upper;
    const int n = static_cast<int>(a.rows());
    upper.m_nDimension = n;
    upper.m_Start.push_back(0);
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i <= j; ++i) {
            const double value = a(order[i], order[j]);
            if (value != 0.0 || i == j) {
                upper.m_Rows.push_back(i);
                upper.m_Values.push_back(value);
            }
        }
        upper.m_Start.push_back(static_cast<std::int64_t>(upper.m_Rows.size()));
    }
    return upper;
}

std::vector<int> Identity(int n) {
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    return order;
}

// A 2-D grid Laplacian plus the identity: SPD, and eliminating it in natural order fills in.
Eigen::MatrixXd GridMatrix(int side) {
    const int n = side * side;
    Eigen::MatrixXd a = Eigen::MatrixXd::Identity(n, n);
    for (int p = 0; p < n; ++p) {
        const int r = p / side;
        const int c = p % side;
        for (const auto& [dr, dc] : {std::pair{0, 1}, std::pair{1, 0}, std::pair{1, 1}}) {
            if (r + dr < side && c + dc < side) {
                const int q = (r + dr) * side + c + dc;
                a(p, q) -= 1.0;
                a(q, p) -= 1.0;
                a(p, p) += 1.0;
                a(q, q) += 1.0;
            }
        }
    }
    return a;
}

TEST(SparseLdlt, FactorsAndSolves) {
    const Eigen::MatrixXd a = GridMatrix(6);
    const CUpper upper = PermutedUpper(a, Identity(36));
    CSparseLdlt factor;
    factor.Factor(upper.m_nDimension, upper.m_Start, upper.m_Rows, upper.m_Values);
    EXPECT_TRUE(factor.Deficient().empty());
    EXPECT_GT(factor.NonZeros(), (static_cast<std::int64_t>(upper.m_Rows.size()) - 36)) << "natural order fills in";

    Eigen::VectorXd b = Eigen::VectorXd::LinSpaced(36, -1.0, 2.0);
    Eigen::VectorXd x = b;
    factor.SolveInPlace(x.data());
    EXPECT_LE((a * x - b).cwiseAbs().maxCoeff(), 1e-12);
}

TEST(SparseLdlt, LeavesFailingUnknownsOutAndGoesOn) {
    // Unknown 2 repeats unknown 0, unknown 4 has no diagonal, unknown 6 is indefinite after
    // elimination: each is left out, and the pivots of the others are those of the matrix
    // without them.
    Eigen::MatrixXd a = GridMatrix(3).topLeftCorner(8, 8);
    a.row(2) = a.row(0);
    a.col(2) = a.col(0);
    a.row(4).setZero();
    a.col(4).setZero();
    a(6, 6) = -1.0;
    const CUpper upper = PermutedUpper(a, Identity(8));
    CSparseLdlt factor;
    factor.Factor(8, upper.m_Start, upper.m_Rows, upper.m_Values);
    EXPECT_EQ(factor.Deficient(), (std::vector<int>{2, 4, 6}));

    const std::vector<int> kept{0, 1, 3, 5, 7};
    Eigen::MatrixXd reduced(5, 5);
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 5; ++j) {
            reduced(i, j) = a(kept[i], kept[j]);
        }
    }
    const Eigen::LDLT<Eigen::MatrixXd> check(reduced);
    ASSERT_TRUE(check.isPositive());
    // Without pivoting the dense LDL^T pivots are the same numbers.
    const Eigen::MatrixXd l = reduced.llt().matrixL();
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(factor.Pivots()[kept[i]], l(i, i) * l(i, i), 1e-12) << kept[i];
    }
}

TEST(SelectedInverse, MatchesTheInverseOnThePatternOfL) {
    // Shuffled, the columns of L rarely share their rows; in the natural order the trailing
    // columns fill in completely and are inverted as one dense block.
    for (const auto& [side, shuffled] : {std::pair{1, false}, std::pair{2, true}, std::pair{4, true},
                                         std::pair{7, true}, std::pair{7, false}, std::pair{9, false}}) {
        SCOPED_TRACE(testing::Message() << side << (shuffled ? " shuffled" : " natural"));
        const Eigen::MatrixXd a = GridMatrix(side);
        const int n = side * side;
        std::vector<int> order = Identity(n);
        if (shuffled) {
            std::shuffle(order.begin(), order.end(), std::mt19937(side));
        }
        const CUpper upper = PermutedUpper(a, order);
        CSparseLdlt factor;
        factor.Factor(n, upper.m_Start, upper.m_Rows, upper.m_Values);
        ASSERT_TRUE(factor.Deficient().empty());
        const CSelectedInverse selected(factor);
        const Eigen::MatrixXd inverse = a.inverse();
        std::int64_t checked = 0;
        for (int j = 0; j < n; ++j) {
            EXPECT_NEAR(selected.Entry(j, j), inverse(order[j], order[j]), 1e-13);
            for (std::int64_t p = factor.ColumnStart()[j]; p < factor.ColumnStart()[j + 1]; ++p) {
                const int i = factor.Rows()[p];
                EXPECT_NEAR(selected.Entry(i, j), inverse(order[i], order[j]), 1e-13);
                EXPECT_EQ(selected.Entry(j, i), selected.Entry(i, j));
                ++checked;
            }
        }
        EXPECT_EQ(checked, factor.NonZeros());
    }
}

TEST(SelectedInverse, RefusesAPositionOutsideThePattern) {
    Eigen::MatrixXd a = Eigen::MatrixXd::Identity(3, 3) * 2.0;
    a(0, 1) = a(1, 0) = 0.5;
    const CUpper upper = PermutedUpper(a, Identity(3));
    CSparseLdlt factor;
    factor.Factor(3, upper.m_Start, upper.m_Rows, upper.m_Values);
    const CSelectedInverse selected(factor);
    EXPECT_NEAR(selected.Entry(1, 0), -0.5 / 3.75, 1e-15);
    EXPECT_THROW(selected.Entry(2, 0), std::logic_error);
}

TEST(FillReducingOrder, KeepsThePointsTogetherAndCutsTheFill) {
    CNetworkOptions options;
    options.m_nRows = 20;
    options.m_nColumns = 20;
    options.m_Fixed = {0, 399};
    options.m_nSeed = 7;
    const CNetworkNormals network = MakeNetworkNormals(options);
    const int m = network.Dimension();

    // Number the points at random, keeping X before Y: a numbering with no locality at all.
    const int points = m / 2;
    std::vector<int> pointOrder = Identity(points);
    std::shuffle(pointOrder.begin(), pointOrder.end(), std::mt19937(8));
    std::vector<int> scramble(m);
    for (int p = 0; p < points; ++p) {
        scramble[2 * p] = 2 * pointOrder[p];
        scramble[2 * p + 1] = 2 * pointOrder[p] + 1;
    }
    const Eigen::MatrixXd dense = Eigen::MatrixXd(network.m_Normal);
    Eigen::MatrixXd scrambled(m, m);
    for (int i = 0; i < m; ++i) {
        for (int j = 0; j < m; ++j) {
            scrambled(i, j) = dense(scramble[i], scramble[j]);
        }
    }
    const CSparseMatrix scrambledSparse = scrambled.sparseView();

    CNormalPattern pattern;
    pattern.Assign(scrambledSparse);
    const std::vector<int> order = FillReducingOrder(pattern);
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, Identity(m)) << "a permutation of the unknowns";
    for (int k = 0; k < m; k += 2) {
        EXPECT_EQ(order[k] % 2, 0);
        EXPECT_EQ(order[k + 1], order[k] + 1) << "X and Y of a point stay together, X first";
    }

    CSparseNormalSolver solver;
    ASSERT_TRUE(solver.Factorize(scrambledSparse));
    const CUpper natural = PermutedUpper(scrambled, Identity(m));
    CSparseLdlt naturalFactor;
    naturalFactor.Factor(m, natural.m_Start, natural.m_Rows, natural.m_Values);
    EXPECT_LT(solver.FactorNonZeros() * 3, naturalFactor.NonZeros())
        << "ordered " << solver.FactorNonZeros() << ", as numbered " << naturalFactor.NonZeros();
}

}  // namespace
