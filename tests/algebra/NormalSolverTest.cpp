// The dense and the sparse solver on the same network-like normal matrices: corrections and the
// entries of N^-1 needed for the precision estimation agree with each other, with the dense
// inverse and with an independent sparse factorisation; deficient networks name the unknowns
// that are not determined.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <Eigen/SparseCholesky>

#include "support/AllocationLimit.h"
#include "NetworkNormals.h"
#include "algebra/DenseNormalSolver.h"
#include "algebra/NormalSolver.h"
#include "algebra/SparseNormalSolver.h"

namespace {

// Copies N into a row-major m x m array by walking the stored entries of each column. Every stored
// entry is copied, so both triangles appear as N holds them.
std::vector<double> ToDense(const CSparseMatrix& normal) {
    const int m = static_cast<int>(normal.rows());
    std::vector<double> dense(static_cast<std::size_t>(m) * m, 0.0);
    for (int j = 0; j < m; ++j) {
        for (CSparseMatrix::InnerIterator it(normal, j); it; ++it) {
            dense[it.row() * m + j] = it.value();
        }
    }
    return dense;
}

// Returns 0 for an empty vector, where maxCoeff has no value.
double MaxAbs(const Eigen::VectorXd& v) { return v.size() == 0 ? 0.0 : v.cwiseAbs().maxCoeff(); }

// N without the rows and columns of the given unknowns.
CSparseMatrix WithoutUnknowns(const CSparseMatrix& normal, const std::vector<int>& removed) {
    // newIndex gives each kept unknown its number in the reduced matrix and gives removed ones -1:
    // m = 6 without {2, 3} maps 0, 1, 4, 5 to 0, 1, 2, 3. Entries in a removed row or column are
    // dropped.
    const int m = static_cast<int>(normal.rows());
    std::vector<int> newIndex(m, -1);
    int kept = 0;
    for (int i = 0; i < m; ++i) {
        if (std::find(removed.begin(), removed.end(), i) == removed.end()) {
            newIndex[i] = kept++;
        }
    }
    std::vector<Eigen::Triplet<double, int>> terms;
    for (int j = 0; j < m; ++j) {
        for (CSparseMatrix::InnerIterator it(normal, j); it; ++it) {
            if (newIndex[it.row()] >= 0 && newIndex[j] >= 0) {
                terms.emplace_back(newIndex[it.row()], newIndex[j], it.value());
            }
        }
    }
    CSparseMatrix reduced(kept, kept);
    reduced.setFromTriplets(terms.begin(), terms.end());
    return reduced;
}

// m_nUnknowns is the expected dimension, two per point not held fixed.
struct CNetworkCase {
    const char* m_szName;
    CNetworkOptions m_Options;
    int m_nUnknowns;
};

CNetworkOptions Grid(int rows, int columns, std::vector<int> fixed, unsigned seed, double share = 0.7,
                     double jitter = 0.2) {
    CNetworkOptions options;
    options.m_nRows = rows;
    options.m_nColumns = columns;
    options.m_Fixed = std::move(fixed);
    options.m_nSeed = seed;
    options.m_dObservedShare = share;
    options.m_dJitter = jitter;
    return options;
}

// For example, 3x3 with two fixed points keeps 7 points and 14 unknowns, and 15x20 with four fixed
// keeps 296 points and 592 unknowns. The two smallest cases use a share of 1.0, so every neighbour
// pair is observed.
const CNetworkCase kNetworks[] = {
    {"one point among three fixed", Grid(2, 2, {0, 1, 3}, 11, 1.0), 2},
    {"two points between two fixed", Grid(2, 2, {0, 3}, 12, 1.0), 4},
    {"3x3", Grid(3, 3, {0, 8}, 13, 0.9), 14},
    {"4x5", Grid(4, 5, {0, 19}, 14), 36},
    // Points exactly on the grid: many coefficients are exactly zero and stay stored as zeros.
    {"6x6 on the grid", Grid(6, 6, {0, 5, 30}, 15, 0.7, 0.0), 66},
    {"8x10", Grid(8, 10, {0, 9, 79}, 16), 154},
    {"12x13", Grid(12, 13, {0, 12, 143, 155}, 17), 304},
    {"15x20", Grid(15, 20, {0, 19, 280, 299}, 18), 592},
    {"3x100 long strip", Grid(3, 100, {0, 299}, 19), 596},
};

// GoogleTest prints a parameter through this overload, here by its name.
void PrintTo(const CNetworkCase& c, std::ostream* os) { *os << c.m_szName; }

class NetworkSolvers : public ::testing::TestWithParam<CNetworkCase> {};

// Builds one network and inverts a dense copy with InvertSymmetric as the classic reference. It
// then factorizes N with both solvers and compares corrections, selected entries of N^-1, the
// whole inverse and a multi-column solve. Each solver is made explicitly, so both run on every
// case, whatever the size.
TEST_P(NetworkSolvers, DenseAndSparseAgree) {
    const CNetworkCase& c = GetParam();
    const CNetworkNormals network = MakeNetworkNormals(c.m_Options);
    const int m = network.Dimension();
    ASSERT_EQ(m, c.m_nUnknowns);

    std::vector<double> inverse = ToDense(network.m_Normal);
    // InvertSymmetric returns 0 when the inversion succeeded, and inverse then holds N^-1 in
    // place.
    ASSERT_EQ(InvertSymmetric(m, inverse), 0);

    const std::unique_ptr<CNormalSolver> dense = MakeNormalSolver(ESolverKind::Dense);
    const std::unique_ptr<CNormalSolver> sparse = MakeNormalSolver(ESolverKind::Sparse);
    ASSERT_TRUE(dense->Factorize(network.m_Normal));
    ASSERT_TRUE(sparse->Factorize(network.m_Normal));
    EXPECT_TRUE(dense->DeficientUnknowns().empty());
    EXPECT_TRUE(sparse->DeficientUnknowns().empty());

    // Corrections: dense and sparse, and an independent sparse factorisation for reference.
    const Eigen::VectorXd xDense = dense->Solve(network.m_Rhs);
    const Eigen::VectorXd xSparse = sparse->Solve(network.m_Rhs);
    Eigen::SimplicialLDLT<CSparseMatrix> reference(network.m_Normal);
    ASSERT_EQ(reference.info(), Eigen::Success);
    const Eigen::VectorXd xReference = reference.solve(network.m_Rhs);
    // The tolerances are relative to the largest dense correction. A zero scale would turn both
    // bounds into demands of exact equality, so it is rejected first.
    const double scale = MaxAbs(xDense);
    ASSERT_GT(scale, 0.0);
    EXPECT_LE(MaxAbs(xSparse - xDense), 1e-10 * scale);
    EXPECT_LE(MaxAbs(xReference - xDense), 1e-10 * scale);
    // The residual N x - b is checked against the size of b, independently of either reference
    // solution.
    EXPECT_LE(MaxAbs(network.m_Normal * xSparse - network.m_Rhs), 1e-8 * MaxAbs(network.m_Rhs));

    // Every point's 2x2 block and every observed pair's 4x4 block of N^-1. An off-diagonal entry
    // is measured against sqrt(q_ii q_jj), the size a covariance can have.
    const std::vector<std::pair<int, int>> positions = PrecisionPositions(network);
    const std::vector<double> qDense = dense->InverseEntries(positions);
    const std::vector<double> qSparse = sparse->InverseEntries(positions);
    ASSERT_EQ(qDense.size(), positions.size());
    ASSERT_EQ(qSparse.size(), positions.size());
    for (std::size_t k = 0; k < positions.size(); ++k) {
        const auto [r, col] = positions[k];
        const double expected = inverse[r * m + col];
        // This is exact equality: the dense solver must return the very numbers of
        // InvertSymmetric, while the sparse one gets a tolerance.
        EXPECT_EQ(qDense[k], expected) << "the dense solver reads the classic inverse";
        const double size = std::sqrt(inverse[r * m + r] * inverse[col * m + col]);
        EXPECT_NEAR(qSparse[k], expected, 1e-10 * size) << "entry (" << r << ", " << col << ")";
    }

    // The whole inverse, and several right-hand sides in one pass.
    const Eigen::MatrixXd wholeDense = dense->Inverse();
    const Eigen::MatrixXd wholeSparse = sparse->Inverse();
    // The map reads the row-major buffer as column-major, that is, as its transpose; this is the
    // same matrix when InvertSymmetric fills both triangles symmetrically.
    const Eigen::MatrixXd classic = Eigen::Map<const Eigen::MatrixXd>(inverse.data(), m, m);
    EXPECT_EQ(wholeDense, classic);
    const Eigen::VectorXd diagonal = classic.diagonal().cwiseSqrt();
    // Each difference is divided by sqrt(q_ii q_jj) through the outer product of the square-rooted
    // diagonal, the same scaling used for the selected entries.
    const Eigen::MatrixXd relative =
        (wholeSparse - classic).cwiseQuotient(diagonal * diagonal.transpose());
    EXPECT_LE(relative.cwiseAbs().maxCoeff(), 1e-10);
    // There are three right-hand sides: b, all ones, and the last unit vector, whose solution is
    // the last column of N^-1. SolveMany must reproduce each single Solve bit for bit.
    Eigen::MatrixXd several(m, 3);
    several.col(0) = network.m_Rhs;
    several.col(1) = Eigen::VectorXd::Ones(m);
    several.col(2) = Eigen::VectorXd::Unit(m, m - 1);
    const Eigen::MatrixXd together = sparse->SolveMany(several);
    for (Eigen::Index c = 0; c < several.cols(); ++c)
        EXPECT_EQ(together.col(c), sparse->Solve(several.col(c))) << "column " << c;
}

// Test names may only hold letters, digits and underscores, so every other character becomes '_':
// "6x6 on the grid" turns into 6x6_on_the_grid.
INSTANTIATE_TEST_SUITE_P(Networks, NetworkSolvers, ::testing::ValuesIn(kNetworks),
                         [](const ::testing::TestParamInfo<CNetworkCase>& info) {
                             std::string name = info.param.m_szName;
                             for (char& ch : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) {
                                     ch = '_';
                                 }
                             }
                             return name;
                         });

// The dense Solve must equal, bit for bit, the product of the InvertSymmetric inverse with b
// formed by MultiplyMatrixVector.
TEST(DenseNormalSolver, UsesTheClassicArithmetic) {
    const CNetworkNormals network = MakeNetworkNormals(Grid(5, 5, {0, 24}, 3));
    const int m = network.Dimension();
    std::vector<double> inverse = ToDense(network.m_Normal);
    ASSERT_EQ(InvertSymmetric(m, inverse), 0);
    const std::vector<double> rhs(network.m_Rhs.data(), network.m_Rhs.data() + m);
    const std::vector<double> classic = MultiplyMatrixVector(m, inverse, rhs);

    CDenseNormalSolver solver;
    ASSERT_TRUE(solver.Factorize(network.m_Normal));
    const Eigen::VectorXd x = solver.Solve(network.m_Rhs);
    for (int i = 0; i < m; ++i) {
        EXPECT_EQ(x[i], classic[i]) << "unknown " << i;
    }
}

// ---- Networks that cannot be determined ----------------------------------------------------

struct CDeficientNetwork {
    const char* m_szName;
    CNetworkNormals m_Network;
    std::vector<int> m_DenseExpected;   // in the natural order of the unknowns
    std::vector<int> m_SparseExpected;  // empty: depends on the elimination order
    int m_nDefect;                      // rank defect of N
};

// Each case gives the expected undetermined unknowns for each solver and the rank defect. Where
// the sparse list is empty, only its count and its sorted order are checked.
std::vector<CDeficientNetwork> DeficientNetworks() {
    std::vector<CDeficientNetwork> cases;
    {
        CNetworkOptions options = Grid(3, 3, {0, 8}, 21, 1.0);
        options.m_Unobserved = {4};
        CNetworkNormals network = MakeNetworkNormals(options);
        // Point 4 takes part in no observation, so its rows and columns of N are empty. With point
        // 0 fixed, points 1 to 3 hold unknowns 0 to 5, and point 4 gets 6 and 7.
        const int u = network.m_Unknown[4];
        cases.push_back({"a point without observations", network, {u, u + 1}, {u, u + 1}, 2});
    }
    {
        CNetworkNormals network = MakeNetworkNormals(Grid(3, 4, {0, 11}, 22, 1.0));
        // Tied to a fixed point by one distance along a skew line: its X is determined by the
        // distance, its Y only by nothing.
        const int p = network.AddPoint(-300.0, -400.0);
        network.AddDistance(p, 0, 0.003);
        network.Assemble();
        // Ten points held unknowns before it, so u = 20 and N has dimension 22. The single row
        // gives its 2 x 2 block rank one, and both solvers are expected to name u + 1.
        const int u = network.m_Unknown[p];
        cases.push_back({"a point tied by one distance", network, {u + 1}, {u + 1}, 1});
    }
    {
        // Distances and angles only: two translations and the rotation are free.
        CNetworkOptions options = Grid(4, 4, {}, 23, 1.0);
        options.m_bDirectionAngles = false;
        CNetworkNormals network = MakeNetworkNormals(options);
        const int m = network.Dimension();
        // With no point fixed, the dense solver is expected to name the last three unknowns of the
        // natural order.
        cases.push_back({"no fixed point, no direction angle", network, {m - 3, m - 2, m - 1}, {}, 3});
    }
    {
        // Direction angles fix the rotation: only the translations are free.
        CNetworkNormals network = MakeNetworkNormals(Grid(5, 5, {}, 24, 0.8));
        const int m = network.Dimension();
        cases.push_back({"no fixed point, with direction angles", network, {m - 2, m - 1}, {}, 2});
    }
    {
        // Two faults in one network, both reported.
        CNetworkOptions options = Grid(6, 6, {0, 35}, 25);
        options.m_Unobserved = {7};
        CNetworkNormals network = MakeNetworkNormals(options);
        const int p = network.AddPoint(3000.0, -450.0);
        network.AddDistance(p, 34, -0.002);
        network.Assemble();
        // Point 7 gets unknowns 12 and 13 because points 1 to 6 come first. The added point, with
        // 34 free points before it, gets 68 and 69.
        const int free = network.m_Unknown[7];
        const int tied = network.m_Unknown[p];
        cases.push_back({"a free point and a tied point", network, {free, free + 1, tied + 1},
                         {free, free + 1, tied + 1}, 3});
    }
    return cases;
}

// For every case and both solvers, Factorize must fail. The named unknowns must match the expected
// list where one is given, their count must be the rank defect, they must be sorted, and N without
// them must factorize densely. A failed factorization leaves no result, so every query throws
// logic_error.
TEST(NormalSolvers, DeficientNetworksNameTheUndeterminedUnknowns) {
    for (const CDeficientNetwork& c : DeficientNetworks()) {
        SCOPED_TRACE(c.m_szName);
        for (ESolverKind kind : {ESolverKind::Dense, ESolverKind::Sparse}) {
            SCOPED_TRACE(kind == ESolverKind::Dense ? "dense" : "sparse");
            const std::unique_ptr<CNormalSolver> solver = MakeNormalSolver(kind);
            EXPECT_FALSE(solver->Factorize(c.m_Network.m_Normal));
            const std::vector<int>& deficient = solver->DeficientUnknowns();
            const std::vector<int>& expected = kind == ESolverKind::Dense ? c.m_DenseExpected : c.m_SparseExpected;
            if (!expected.empty()) {
                EXPECT_EQ(deficient, expected);
            }
            EXPECT_EQ(static_cast<int>(deficient.size()), c.m_nDefect);
            EXPECT_TRUE(std::is_sorted(deficient.begin(), deficient.end()));
            // Holding exactly those unknowns fixed leaves a determined network.
            const std::unique_ptr<CNormalSolver> check = MakeNormalSolver(ESolverKind::Dense);
            // On failure the message names the first unknown still deficient in the reduced
            // matrix, or -1 if there is none.
            EXPECT_TRUE(check->Factorize(WithoutUnknowns(c.m_Network.m_Normal, deficient)))
                << "first still deficient: "
                << (check->DeficientUnknowns().empty() ? -1 : check->DeficientUnknowns().front());
            EXPECT_THROW(solver->Solve(c.m_Network.m_Rhs), std::logic_error);
            EXPECT_THROW(solver->InverseEntries({{0, 0}}), std::logic_error);
        EXPECT_THROW(solver->Inverse(), std::logic_error);
        }
    }
}

// Given &failed, InvertSymmetric reports kInvertNotPositiveDefinite and the unknown where it
// stopped. The dense solver's first named unknown must be that same one.
TEST(NormalSolvers, FirstDeficientUnknownMatchesInvertSymmetric) {
    for (const CDeficientNetwork& c : DeficientNetworks()) {
        SCOPED_TRACE(c.m_szName);
        std::vector<double> dense = ToDense(c.m_Network.m_Normal);
        int failed = -1;
        ASSERT_EQ(InvertSymmetric(c.m_Network.Dimension(), dense, &failed), kInvertNotPositiveDefinite);
        CDenseNormalSolver solver;
        ASSERT_FALSE(solver.Factorize(c.m_Network.m_Normal));
        EXPECT_EQ(solver.DeficientUnknowns().front(), failed);
    }
}

// ---- Contract details ------------------------------------------------------------------------

CSparseMatrix FromTriplets(int m, const std::vector<Eigen::Triplet<double, int>>& terms) {
    CSparseMatrix matrix(m, m);
    matrix.setFromTriplets(terms.begin(), terms.end());
    matrix.makeCompressed();
    return matrix;
}

// The diagonal entries 2 and 5 give 0.5 and 0.2. The block [[3, 0.5], [0.5, 4]] has determinant
// 11.75, so its off-diagonal inverse entry is -0.5 / 11.75. The stored zero at (0, 3) gives 0. A
// right-hand side of size 3 for the 4 x 4 matrix is rejected with invalid_argument.
TEST(NormalSolvers, ExplicitZerosCountAsStoredAndOnlyStoredEntriesAreServed) {
    // (0, 3) is stored with the value 0: its inverse entry must be served (and is 0); (0, 2) is
    // not stored and is refused, as is anything outside the matrix.
    const CSparseMatrix normal = FromTriplets(
        4, {{0, 0, 2.0}, {1, 1, 3.0}, {2, 2, 4.0}, {3, 3, 5.0}, {0, 3, 0.0}, {3, 0, 0.0}, {1, 2, 0.5}, {2, 1, 0.5}});
    for (ESolverKind kind : {ESolverKind::Dense, ESolverKind::Sparse}) {
        SCOPED_TRACE(kind == ESolverKind::Dense ? "dense" : "sparse");
        const std::unique_ptr<CNormalSolver> solver = MakeNormalSolver(kind);
        ASSERT_TRUE(solver->Factorize(normal));
        const std::vector<double> q = solver->InverseEntries({{0, 3}, {3, 0}, {0, 0}, {1, 2}, {2, 1}, {3, 3}});
        const double det = 3.0 * 4.0 - 0.25;
        const std::vector<double> expected{0.0, 0.0, 0.5, -0.5 / det, -0.5 / det, 0.2};
        ASSERT_EQ(q.size(), expected.size());
        for (std::size_t k = 0; k < q.size(); ++k) {
            EXPECT_NEAR(q[k], expected[k], 1e-15) << k;
        }
        EXPECT_THROW(solver->InverseEntries({{0, 2}}), std::out_of_range);
        EXPECT_THROW(solver->InverseEntries({{4, 4}}), std::out_of_range);
        EXPECT_THROW(solver->InverseEntries({{-1, 0}}), std::out_of_range);
        EXPECT_TRUE(solver->InverseEntries({}).empty());
        EXPECT_THROW(solver->Solve(Eigen::VectorXd::Zero(3)), std::invalid_argument);
    }
}

// Before any Factorize, every query throws logic_error, and a non-square matrix is refused with
// invalid_argument.
TEST(NormalSolvers, MisuseIsRefused) {
    for (ESolverKind kind : {ESolverKind::Dense, ESolverKind::Sparse}) {
        SCOPED_TRACE(kind == ESolverKind::Dense ? "dense" : "sparse");
        const std::unique_ptr<CNormalSolver> solver = MakeNormalSolver(kind);
        EXPECT_THROW(solver->Solve(Eigen::VectorXd::Zero(1)), std::logic_error);
        EXPECT_THROW(solver->InverseEntries({{0, 0}}), std::logic_error);
        EXPECT_THROW(solver->Inverse(), std::logic_error);
        EXPECT_THROW(solver->Factorize(CSparseMatrix(2, 3)), std::invalid_argument);
    }
}

// A 0 x 0 matrix counts as determined: Factorize succeeds and Solve returns an empty vector.
TEST(NormalSolvers, NoUnknownsIsDetermined) {
    for (ESolverKind kind : {ESolverKind::Dense, ESolverKind::Sparse}) {
        const std::unique_ptr<CNormalSolver> solver = MakeNormalSolver(kind);
        EXPECT_TRUE(solver->Factorize(CSparseMatrix(0, 0)));
        EXPECT_EQ(solver->Solve(Eigen::VectorXd()).size(), 0);
        EXPECT_TRUE(solver->InverseEntries({}).empty());
    }
}

// The second matrix differs in size from the first, 84 unknowns against 80, and a failed
// factorization lies between them. The deficiency list must be cleared, and entries and
// corrections must come from the second matrix alone. Point 5 of the broken network keeps its
// unknowns but has no observation.
TEST(NormalSolvers, ReusedSolverForgetsThePreviousMatrix) {
    const CNetworkNormals first = MakeNetworkNormals(Grid(6, 7, {0, 41}, 31));
    const CNetworkNormals second = MakeNetworkNormals(Grid(5, 9, {0, 8, 44}, 32));
    CNetworkOptions brokenOptions = Grid(4, 4, {0, 15}, 33);
    brokenOptions.m_Unobserved = {5};
    const CNetworkNormals broken = MakeNetworkNormals(brokenOptions);
    for (ESolverKind kind : {ESolverKind::Dense, ESolverKind::Sparse}) {
        SCOPED_TRACE(kind == ESolverKind::Dense ? "dense" : "sparse");
        const std::unique_ptr<CNormalSolver> solver = MakeNormalSolver(kind);
        ASSERT_TRUE(solver->Factorize(first.m_Normal));
        solver->InverseEntries(PrecisionPositions(first));
        ASSERT_FALSE(solver->Factorize(broken.m_Normal));
        EXPECT_FALSE(solver->DeficientUnknowns().empty());
        ASSERT_TRUE(solver->Factorize(second.m_Normal));
        EXPECT_TRUE(solver->DeficientUnknowns().empty());

        const int m = second.Dimension();
        std::vector<double> inverse = ToDense(second.m_Normal);
        ASSERT_EQ(InvertSymmetric(m, inverse), 0);
        const std::vector<std::pair<int, int>> positions = PrecisionPositions(second);
        const std::vector<double> q = solver->InverseEntries(positions);
        for (std::size_t k = 0; k < positions.size(); ++k) {
            const auto [r, col] = positions[k];
            EXPECT_NEAR(q[k], inverse[r * m + col], 1e-10 * std::sqrt(inverse[r * m + r] * inverse[col * m + col]));
        }
        const Eigen::VectorXd x = solver->Solve(second.m_Rhs);
        EXPECT_LE(MaxAbs(second.m_Normal * x - second.m_Rhs), 1e-8 * MaxAbs(second.m_Rhs));
    }
}

TEST(DenseNormalSolver, OutOfMemoryIsThrownAndLeavesNoResult) {
    const CNetworkNormals network = MakeNetworkNormals(Grid(15, 20, {0, 299}, 41));
    CDenseNormalSolver solver;
    {
        // The 15x20 grid with two fixed points has 298 free points and 596 unknowns, and a dense
        // 596 x 596 array of doubles takes 596 * 596 * 8 = 2841728 bytes, above the limit of 1 <<
        // 20.
        CAllocationLimit limit(1 << 20);  // N alone needs 2.8 MB
        EXPECT_THROW(solver.Factorize(network.m_Normal), std::bad_alloc);
    }
    // This check runs outside the limit's scope, yet Solve must still throw, since the failed
    // factorization left no result behind.
    EXPECT_THROW(solver.Solve(network.m_Rhs), std::logic_error);
}

struct CKindCase {
    int m_nDimension;
    ESolverKind m_Kind;
};

// Dimensions up to and including kDenseSolverLimit, 300, take the dense solver, and larger ones
// take the sparse solver. The factory must return the matching concrete classes.
TEST(ChooseSolverKind, DenseUpToTheLimit) {
    const CKindCase cases[] = {
        {0, ESolverKind::Dense},      {1, ESolverKind::Dense},       {2, ESolverKind::Dense},
        {kDenseSolverLimit - 1, ESolverKind::Dense}, {kDenseSolverLimit, ESolverKind::Dense},
        {kDenseSolverLimit + 1, ESolverKind::Sparse}, {20000, ESolverKind::Sparse},
    };
    EXPECT_EQ(kDenseSolverLimit, 300);
    for (const CKindCase& c : cases) {
        EXPECT_EQ(ChooseSolverKind(c.m_nDimension), c.m_Kind) << c.m_nDimension;
    }
    EXPECT_NE(dynamic_cast<CDenseNormalSolver*>(MakeNormalSolver(ESolverKind::Dense).get()), nullptr);
    EXPECT_NE(dynamic_cast<CSparseNormalSolver*>(MakeNormalSolver(ESolverKind::Sparse).get()), nullptr);
}

}  // namespace
