#pragma once
// The linear algebra of the planar adjustment behind one small interface: a normal matrix N
// (symmetric, m x m) is factorised once; the solver then gives the corrections N^-1 L and the
// entries of N^-1 that the precision estimation needs. Two implementations: a dense inverse
// (small networks), and a sparse Cholesky with a fill-reducing ordering that computes the
// requested entries of N^-1 by selected inversion, without forming the whole inverse.
//
// Unknowns are numbered 0..m-1 (point k with unknown index i owns 2i for X and 2i+1 for Y).

#include <memory>
#include <utility>
#include <vector>

#include <Eigen/Core>
#include <Eigen/SparseCore>

using CSparseMatrix = Eigen::SparseMatrix<double, Eigen::ColMajor, int>;

enum class ESolverKind { Dense, Sparse };

class CNormalSolver {
public:
    virtual ~CNormalSolver() = default;

    // Factorises N, given with both triangles (explicitly stored zeros are part of its pattern:
    // the positions whose inverse entries will be asked for must be stored). False when N is not
    // positive definite; DeficientUnknowns() then lists the unknowns whose pivot vanished
    // (relative to the unit-diagonal scaling, below 1e-12) or whose diagonal is not positive.
    // Only the upper triangle's values are read. Throws std::bad_alloc when memory runs out and
    // std::invalid_argument when N is not square.
    virtual bool Factorize(const CSparseMatrix& normal) = 0;
    // N^-1 rhs, after a successful Factorize (std::logic_error before one).
    virtual Eigen::VectorXd Solve(const Eigen::VectorXd& rhs) const = 0;
    // The whole of N^-1 (m x m, dense), after a successful Factorize.
    virtual Eigen::MatrixXd Inverse() const = 0;
    // N^-1 for every column of rhs; the sparse solver serves them all in one pass over its factor.
    virtual Eigen::MatrixXd SolveMany(const Eigen::MatrixXd& rhs) const {
        Eigen::MatrixXd solution(rhs.rows(), rhs.cols());
        for (Eigen::Index c = 0; c < rhs.cols(); ++c) solution.col(c) = Solve(rhs.col(c));
        return solution;
    }
    // N^-1 at each (row, column) position; every position must be diagonal or stored in the
    // pattern given to Factorize (std::out_of_range otherwise, std::logic_error before a
    // successful Factorize).
    virtual std::vector<double> InverseEntries(const std::vector<std::pair<int, int>>& positions) const = 0;

    const std::vector<int>& DeficientUnknowns() const { return m_Deficient; }

protected:
    std::vector<int> m_Deficient;
};

std::unique_ptr<CNormalSolver> MakeNormalSolver(ESolverKind kind);
// Dense for small systems, sparse above.
ESolverKind ChooseSolverKind(int dimension);
inline constexpr int kDenseSolverLimit = 300;  // largest dimension solved densely

// The classic routines, kept for the callers that work on a dense matrix (the height network).
// The matrix is row-major m x m.
inline constexpr int kInvertOutOfMemory = -1;
inline constexpr int kInvertNotPositiveDefinite = -2;
// Inverts a symmetric positive definite matrix in place by Cholesky factorisation after scaling
// to unit diagonal; the upper triangle is read, the result fills both. Returns 0,
// kInvertOutOfMemory, or kInvertNotPositiveDefinite (the matrix is then unchanged and
// failedIndex, when given, holds the first deficient unknown). std::invalid_argument when the
// matrix holds fewer than m * m values.
int InvertSymmetric(int m, std::vector<double>& matrix, int* failedIndex = nullptr);
// y_i = sum_j vector_j * matrix_ji.
std::vector<double> MultiplyMatrixVector(int m, const std::vector<double>& matrix,
                                         const std::vector<double>& vector);
