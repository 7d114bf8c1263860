#pragma once
// The dense solver: N is inverted whole by InvertSymmetric, so a small network gets exactly the
// arithmetic of the classic adjustment. Its memory and time grow as m^2 and m^3.

#include <vector>

#include "algebra/NormalPattern.h"
#include "algebra/NormalSolver.h"

class CDenseNormalSolver final : public CNormalSolver {
public:
    bool Factorize(const CSparseMatrix& normal) override;
    Eigen::VectorXd Solve(const Eigen::VectorXd& rhs) const override;
    Eigen::MatrixXd Inverse() const override;
    std::vector<double> InverseEntries(const std::vector<std::pair<int, int>>& positions) const override;

private:
    int m_nDimension = 0;
    bool m_bFactorized = false;
    CNormalPattern m_Pattern;
    std::vector<double> m_Inverse;  // row-major m x m
};
