// InvertSymmetric and MultiplyMatrixVector: inverses checked by hand, the cases that are not
// positive definite, running out of memory, and the orientation of the product.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "support/AllocationLimit.h"
#include "algebra/NormalSolver.h"

namespace {

// Matrices are row-major, with m_nDimension squared entries; m_Inverse holds the expected result.
struct CInverseCase {
    const char* m_szName;
    int m_nDimension;
    std::vector<double> m_Matrix;
    std::vector<double> m_Inverse;
};

TEST(InvertSymmetric, HandCheckedInverses) {
    const CInverseCase cases[] = {
        {"1x1 reciprocal", 1, {4.0}, {0.25}},
        {"1x1 not a power of two", 1, {3.0}, {1.0 / 3.0}},
        // det = 8
        {"2x2", 2, {4.0, 2.0, 2.0, 3.0}, {3.0 / 8.0, -2.0 / 8.0, -2.0 / 8.0, 4.0 / 8.0}},
        // Diagonal entries twelve orders apart: the unit-diagonal scaling keeps both exact.
        {"2x2 badly scaled diagonal", 2, {1e8, 0.0, 0.0, 1e-4}, {1e-8, 0.0, 0.0, 1e4}},
        // det = 44; adjugate / 44
        {"3x3", 3, {4.0, 2.0, 0.0, 2.0, 5.0, 1.0, 0.0, 1.0, 3.0},
         {14.0 / 44, -6.0 / 44, 2.0 / 44, -6.0 / 44, 12.0 / 44, -4.0 / 44, 2.0 / 44, -4.0 / 44, 16.0 / 44}},
        // [[2,-1,0],[-1,2,-1],[0,-1,2]]^-1 = [[3,2,1],[2,4,2],[1,2,3]] / 4
        {"3x3 tridiagonal", 3, {2.0, -1.0, 0.0, -1.0, 2.0, -1.0, 0.0, -1.0, 2.0},
         {0.75, 0.5, 0.25, 0.5, 1.0, 0.5, 0.25, 0.5, 0.75}},
    };
    for (const CInverseCase& c : cases) {
        SCOPED_TRACE(c.m_szName);
        std::vector<double> matrix = c.m_Matrix;
        // -7 is an index no unknown can have, so the test can tell whether it was written.
        int failed = -7;
        ASSERT_EQ(InvertSymmetric(c.m_nDimension, matrix, &failed), 0);
        EXPECT_EQ(failed, -7) << "failedIndex is only written on failure";
        for (std::size_t k = 0; k < matrix.size(); ++k) {
            // The relative bound is 1e-15. The added 1e-16 keeps an exact-zero expected entry from
            // demanding bit equality.
            EXPECT_NEAR(matrix[k], c.m_Inverse[k], 1e-15 * std::abs(c.m_Inverse[k]) + 1e-16) << "entry " << k;
        }
    }
}

TEST(InvertSymmetric, EmptyMatrixIsNothingToDo) {
    std::vector<double> matrix;
    // Dimension 0 with an empty vector succeeds and returns 0.
    EXPECT_EQ(InvertSymmetric(0, matrix), 0);
}

TEST(InvertSymmetric, RandomSpdTimesInverseIsIdentity) {
    // A fixed seed makes every run use the same matrices.
    std::mt19937 random(5);
    std::normal_distribution<double> normal;
    for (int m : {2, 5, 17, 60}) {
        SCOPED_TRACE(m);
        // N = B^T B + I with B random: symmetric positive definite.
        std::vector<double> b(m * m);
        for (double& value : b) {
            value = normal(random);
        }
        std::vector<double> n(m * m, 0.0);
        for (int i = 0; i < m; ++i) {
            for (int j = 0; j < m; ++j) {
                for (int k = 0; k < m; ++k) {
                    // Accumulates (BᵀB)[i][j] as the sum over k of b[k][i]·b[k][j]. Adding 1 to
                    // each diagonal entry makes every eigenvalue at least 1.
                    n[i * m + j] += b[k * m + i] * b[k * m + j];
                }
            }
            n[i * m + i] += 1.0;
        }
        std::vector<double> inverse = n;
        ASSERT_EQ(InvertSymmetric(m, inverse), 0);
        for (int i = 0; i < m; ++i) {
            for (int j = 0; j < m; ++j) {
                // The inverse must be exactly symmetric, not just close.
                EXPECT_EQ(inverse[i * m + j], inverse[j * m + i]);
                double product = 0.0;
                for (int k = 0; k < m; ++k) {
                    product += n[i * m + k] * inverse[k * m + j];
                }
                // N times the inverse must come within 1e-10 of the identity.
                EXPECT_NEAR(product, i == j ? 1.0 : 0.0, 1e-10);
            }
        }
    }
}

// m_nFailed is the index expected in failedIndex.
struct CDeficientCase {
    const char* m_szName;
    int m_nDimension;
    std::vector<double> m_Matrix;
    int m_nFailed;
};

TEST(InvertSymmetric, NotPositiveDefiniteLeavesMatrixAndNamesFirstUnknown) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const CDeficientCase cases[] = {
        {"1x1 zero", 1, {0.0}, 0},
        {"1x1 negative", 1, {-2.0}, 0},
        {"1x1 not a number", 1, {nan}, 0},
        {"1x1 infinite", 1, {inf}, 0},
        {"zero diagonal first", 2, {0.0, 0.0, 0.0, 1.0}, 0},
        {"zero diagonal last (an unknown without equation)", 2, {1.0, 0.0, 0.0, 0.0}, 1},
        {"negative diagonal in the middle", 3, {1.0, 0.0, 0.0, 0.0, -2.0, 0.0, 0.0, 0.0, 1.0}, 1},
        {"rank one 2x2", 2, {4.0, 2.0, 2.0, 1.0}, 1},
        {"indefinite 2x2", 2, {1.0, 2.0, 2.0, 1.0}, 1},
        {"dependent second row of three", 3, {1.0, 1.0, 0.0, 1.0, 1.0, 0.0, 0.0, 0.0, 1.0}, 1},
        {"third row the sum of the first two", 3, {2.0, 1.0, 3.0, 1.0, 2.0, 3.0, 3.0, 3.0, 6.0}, 2},
        // Scaled pivot 5e-14: below the 1e-12 tolerance although not exactly zero.
        {"nearly dependent", 2, {1.0, 1.0, 1.0, 1.0 + 1e-13}, 1},
        {"not a number off the diagonal", 2, {1.0, nan, nan, 1.0}, 1},
        // Both unknowns fail; the first is named.
        {"two zero diagonals", 3, {1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}, 1},
    };
    for (const CDeficientCase& c : cases) {
        SCOPED_TRACE(c.m_szName);
        std::vector<double> matrix = c.m_Matrix;
        int failed = -7;
        EXPECT_EQ(InvertSymmetric(c.m_nDimension, matrix, &failed), kInvertNotPositiveDefinite);
        EXPECT_EQ(failed, c.m_nFailed);
        for (std::size_t k = 0; k < matrix.size(); ++k) {
            // NaN never equals itself, so NaN entries are checked with isnan.
            if (std::isnan(c.m_Matrix[k])) {
                EXPECT_TRUE(std::isnan(matrix[k]));
            } else {
                EXPECT_EQ(matrix[k], c.m_Matrix[k]) << "entry " << k;
            }
        }
        // Without a place for the index the result is the same.
        EXPECT_EQ(InvertSymmetric(c.m_nDimension, matrix), kInvertNotPositiveDefinite);
    }
}

TEST(InvertSymmetric, SmallButDeterminedPivotIsAccepted) {
    // Scaled pivot 5e-10, well above the tolerance: inverted, and correctly.
    std::vector<double> matrix{1.0, 1.0, 1.0, 1.0 + 1e-9};
    ASSERT_EQ(InvertSymmetric(2, matrix), 0);
    const double det = 1e-9;
    EXPECT_NEAR(matrix[0], (1.0 + 1e-9) / det, 1e-6 * (1.0 + 1e-9) / det);
    EXPECT_NEAR(matrix[1], -1.0 / det, 1e-6 / det);
    EXPECT_NEAR(matrix[3], 1.0 / det, 1e-6 / det);
}

TEST(InvertSymmetric, OutOfMemoryLeavesMatrixUnchanged) {
    // 400 · 400 · 8 bytes = 1,280,000, more than the limit of 1 << 20 = 1,048,576 bytes set below.
    const int m = 400;  // the work copy needs 1.28 MB
    std::vector<double> matrix(m * m, 0.0);
    for (int i = 0; i < m; ++i) {
        // A diagonal matrix, so each inverse entry is 1/(2+i); the last one is 1/401.
        matrix[i * m + i] = 2.0 + i;
    }
    const std::vector<double> original = matrix;
    int failed = -7;
    int status = 0;
    {
        // The limit lasts only until the closing brace, so the second call runs without it.
        CAllocationLimit limit(1 << 20);
        status = InvertSymmetric(m, matrix, &failed);
    }
    EXPECT_EQ(status, kInvertOutOfMemory);
    // Running out of memory names no unknown, so failedIndex stays -7.
    EXPECT_EQ(failed, -7);
    EXPECT_EQ(matrix, original);
    // With memory to spare the same matrix inverts.
    ASSERT_EQ(InvertSymmetric(m, matrix), 0);
    EXPECT_DOUBLE_EQ(matrix[(m - 1) * m + m - 1], 1.0 / (2.0 + m - 1));
}

TEST(InvertSymmetric, RefusesAMatrixShorterThanItsDimension) {
    std::vector<double> matrix{1.0, 0.0, 0.0};
    // Dimension 2 needs 4 entries and only 3 are given; a negative dimension is refused too.
    EXPECT_THROW(InvertSymmetric(2, matrix), std::invalid_argument);
    EXPECT_THROW(InvertSymmetric(-1, matrix), std::invalid_argument);
}

TEST(MultiplyMatrixVector, SumsDownTheColumns) {
    // y_i = sum_j v_j M_ji: with a non-symmetric M this is M^T v, not M v.
    const std::vector<double> matrix{1.0, 2.0, 3.0, 4.0};
    const std::vector<double> vector{5.0, 6.0};
    // M = [[1, 2], [3, 4]] and v = (5, 6) give 5·1+6·3 = 23 and 5·2+6·4 = 34. M v would give 17
    // and 39.
    EXPECT_EQ(MultiplyMatrixVector(2, matrix, vector), (std::vector<double>{23.0, 34.0}));
    EXPECT_EQ(MultiplyMatrixVector(1, {2.5}, {4.0}), (std::vector<double>{10.0}));
    // Dimension 0 gives an empty result; a vector shorter than the dimension throws.
    EXPECT_TRUE(MultiplyMatrixVector(0, {}, {}).empty());
    EXPECT_THROW(MultiplyMatrixVector(2, matrix, {1.0}), std::invalid_argument);
}

}  // namespace
