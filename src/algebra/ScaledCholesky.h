#pragma once
// The Cholesky factorisation shared by InvertSymmetric and the dense solver: a row-major
// symmetric matrix is scaled to unit diagonal and factored in place as R^T R (upper triangle),
// row by row, without pivoting.

#include <vector>

// A pivot of the unit-diagonal matrix at or below this value means the unknown is not
// determined by the others (the normal matrix is singular or indefinite there).
inline constexpr double kPivotTolerance = 1e-12;

// scales[i] = 1/sqrt(N_ii); 0 where the diagonal is not positive and finite, so that the row and
// column of that unknown scale to zero and its pivot fails.
void UnitDiagonalScales(int m, const double* matrix, double* scales);
// work_ij = N_ij * scales[i] * scales[j] for the upper triangle (j >= i); the lower triangle of
// work is left alone.
void ScaleToUnitDiagonal(int m, const double* matrix, const double* scales, double* work);
// Replaces the upper triangle of work by R. Returns -1 when every pivot is above
// kPivotTolerance (and finite), else the first unknown whose pivot is not. Without deficient
// the factorisation stops there; with it, every failing unknown is left out (its row of R is
// zero) and listed in increasing order, and the factorisation runs to the end.
int FactorUpperInPlace(int m, double* work, std::vector<int>* deficient);
