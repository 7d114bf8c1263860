#include "algebra/ScaledCholesky.h"

#include <cmath>
#include <cstddef>

void UnitDiagonalScales(int m, const double* matrix, double* scales) {
    const std::size_t n = static_cast<std::size_t>(m);
    for (std::size_t i = 0; i < n; ++i) {
        const double diagonal = matrix[i * n + i];
        scales[i] = (diagonal > 0.0 && std::isfinite(diagonal)) ? 1.0 / std::sqrt(diagonal) : 0.0;
    }
}

void ScaleToUnitDiagonal(int m, const double* matrix, const double* scales, double* work) {
    const std::size_t n = static_cast<std::size_t>(m);
    for (std::size_t i = 0; i < n; ++i) {
        const double di = scales[i];
        const double* source = matrix + i * n;
        double* target = work + i * n;
        for (std::size_t j = i; j < n; ++j) {
            // An unknown without a usable diagonal is cut off entirely, whatever its row holds.
            target[j] = (di == 0.0 || scales[j] == 0.0) ? 0.0 : source[j] * di * scales[j];
        }
    }
}

int FactorUpperInPlace(int m, double* work, std::vector<int>* deficient) {
    const std::size_t n = static_cast<std::size_t>(m);
    int first = -1;
    // Right-looking form: once row i of R is known, it is subtracted from the rows below. Each
    // entry receives its subtractions in the same order as in the textbook row-by-row sums, and
    // the rows are walked contiguously.
    for (std::size_t i = 0; i < n; ++i) {
        double* rowI = work + i * n;
        const double pivot = rowI[i];
        if (!(pivot > kPivotTolerance) || !std::isfinite(pivot)) {
            if (first < 0) {
                first = static_cast<int>(i);
            }
            if (deficient == nullptr) {
                return first;
            }
            deficient->push_back(static_cast<int>(i));
            for (std::size_t j = i; j < n; ++j) {
                rowI[j] = 0.0;
            }
            continue;
        }
        const double root = std::sqrt(pivot);
        rowI[i] = root;
        for (std::size_t j = i + 1; j < n; ++j) {
            rowI[j] /= root;
        }
        for (std::size_t k = i + 1; k < n; ++k) {
            const double factor = rowI[k];
            if (factor == 0.0) {
                continue;
            }
            double* rowK = work + k * n;
            for (std::size_t j = k; j < n; ++j) {
                rowK[j] -= factor * rowI[j];
            }
        }
    }
    return first;
}
