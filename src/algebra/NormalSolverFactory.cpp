/*
 * Maps a solver kind to a new instance and chooses dense solving up to kDenseSolverLimit unknowns.
 */
#include <stdexcept>

#include "algebra/DenseNormalSolver.h"
#include "algebra/NormalSolver.h"
#include "algebra/SparseNormalSolver.h"

std::unique_ptr<CNormalSolver> MakeNormalSolver(ESolverKind kind) {
    switch (kind) {
    case ESolverKind::Dense:
        return std::make_unique<CDenseNormalSolver>();
    case ESolverKind::Sparse:
        return std::make_unique<CSparseNormalSolver>();
    }
    // Reached only for a value outside the enum's named cases.
    throw std::invalid_argument("unknown solver kind");
}

ESolverKind ChooseSolverKind(int dimension) {
    // For example, 300 gives Dense and 301 gives Sparse.
    return dimension <= kDenseSolverLimit ? ESolverKind::Dense : ESolverKind::Sparse;
}
