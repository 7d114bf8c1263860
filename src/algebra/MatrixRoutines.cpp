// InvertSymmetric and MultiplyMatrixVector: the dense routines of the classic adjustment.

#include <cmath>
#include <cstddef>
#include <new>
#include <stdexcept>
#include <vector>

#include "algebra/NormalSolver.h"
#include "algebra/ScaledCholesky.h"

namespace {

// m must not be negative. A vector longer than m * m is accepted, and only its first m * m values
// are used.
void RequireSquare(int m, const std::vector<double>& matrix) {
    if (m < 0 || matrix.size() < static_cast<std::size_t>(m) * static_cast<std::size_t>(m)) {
        throw std::invalid_argument("matrix smaller than its dimension");
    }
}

// Upper triangle of work: R on entry, R^-1 on return. Rows are built from the bottom up, each
// as a combination of the rows already inverted, so every loop walks a row.
void InvertUpperInPlace(std::size_t n, double* work, double* row) {
    // Counting down with i-- > 0 stops after i = 0 without wrapping the unsigned index.
    for (std::size_t i = n; i-- > 0;) {
        double* rowI = work + i * n;
        for (std::size_t j = i + 1; j < n; ++j) {
            // row collects the sum over k > i of R[i][k] times row k of R^-1, for the columns j >
            // i.
            row[j] = 0.0;
        }
        for (std::size_t k = i + 1; k < n; ++k) {
            const double factor = rowI[k];
            if (factor == 0.0) {
                continue;
            }
            // Rows below i already hold R^-1, so only finished rows are combined here.
            const double* rowK = work + k * n;
            for (std::size_t j = k; j < n; ++j) {
                row[j] += factor * rowK[j];
            }
        }
        const double diagonal = rowI[i];
        for (std::size_t j = i + 1; j < n; ++j) {
            // R^-1[i][j] = -sum / R[i][i]. The sum is finished in the separate buffer before row i
            // is overwritten, so every R[i][k] read above is still the value from R.
            rowI[j] = -row[j] / diagonal;
        }
        rowI[i] = 1.0 / diagonal;
    }
}

}  // namespace

int InvertSymmetric(int m, std::vector<double>& matrix, int* failedIndex) {
    RequireSquare(m, matrix);
    if (m == 0) {
        return 0;
    }
    // A 1 x 1 matrix is inverted directly. NaN fails the test !(value > 0.0), and infinity fails
    // the test std::isfinite.
    if (m == 1) {
        const double value = matrix[0];
        if (!(value > 0.0) || !std::isfinite(value)) {
            if (failedIndex != nullptr) {
                *failedIndex = 0;
            }
            return kInvertNotPositiveDefinite;
        }
        matrix[0] = 1.0 / value;
        return 0;
    }
    const std::size_t n = static_cast<std::size_t>(m);
    std::vector<double> work;
    std::vector<double> scales;
    std::vector<double> row;
    // A failed allocation is returned as a code instead of thrown, and the matrix has not been
    // touched yet.
    try {
        work.resize(n * n);
        scales.resize(n);
        row.resize(n);
    } catch (const std::bad_alloc&) {
        return kInvertOutOfMemory;
    }
    // Scaling to unit diagonal makes the pivot tolerance relative; for example, a diagonal of 4
    // gets the scale 0.5.
    UnitDiagonalScales(m, matrix.data(), scales.data());
    ScaleToUnitDiagonal(m, matrix.data(), scales.data(), work.data());
    // A null list makes the factorisation stop at the first failing pivot. Since only work has
    // been written so far, matrix is still unchanged on failure.
    const int failed = FactorUpperInPlace(m, work.data(), nullptr);
    if (failed >= 0) {
        if (failedIndex != nullptr) {
            *failedIndex = failed;
        }
        return kInvertNotPositiveDefinite;
    }
    InvertUpperInPlace(n, work.data(), row.data());
    // A^-1 = R^-1 R^-T: entry (i, j), j >= i, is the dot product of rows i and j of R^-1 from
    // column j on.
    for (std::size_t i = 0; i < n; ++i) {
        const double* rowI = work.data() + i * n;
        for (std::size_t j = i; j < n; ++j) {
            const double* rowJ = work.data() + j * n;
            double sum = 0.0;
            for (std::size_t k = j; k < n; ++k) {
                sum += rowI[k] * rowJ[k];
            }
            // Undoes the scaling: if B = S A S, then A^-1 = S B^-1 S.
            const double value = sum * scales[i] * scales[j];
            // Both triangles are written, so the result is a full symmetric matrix.
            matrix[i * n + j] = value;
            matrix[j * n + i] = value;
        }
    }
    return 0;
}

std::vector<double> MultiplyMatrixVector(int m, const std::vector<double>& matrix,
                                         const std::vector<double>& vector) {
    RequireSquare(m, matrix);
    const std::size_t n = static_cast<std::size_t>(m);
    if (vector.size() < n) {
        throw std::invalid_argument("vector shorter than the matrix dimension");
    }
    std::vector<double> result(n, 0.0);
    // The matrix is read row by row, giving result_i = sum over j of v_j m_ji, which is the
    // transposed product and equals the ordinary one for a symmetric matrix. Values of vector past
    // index n - 1 are ignored.
    for (std::size_t j = 0; j < n; ++j) {
        const double vj = vector[j];
        const double* rowJ = matrix.data() + j * n;
        for (std::size_t i = 0; i < n; ++i) {
            result[i] += vj * rowJ[i];
        }
    }
    return result;
}
