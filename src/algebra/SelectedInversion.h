#pragma once
// Selected inversion: the entries of Z = (L D L^T)^-1 on the pattern of L (and, by symmetry, of
// L^T) plus the diagonal, by the Takahashi recurrence Z = D^-1 L^-1 + (I - L^T) Z worked from
// the last column back. Because the pattern of L is closed under elimination, every entry the
// recurrence needs lies in that pattern too, so the whole inverse is never formed.

#include <vector>

#include "algebra/SparseLdlt.h"

class CSelectedInverse {
public:
    // The factor must have no deficient unknown and must outlive this object.
    explicit CSelectedInverse(const CSparseLdlt& factor);
    // Z(row, column); the position must be diagonal or in the pattern of L or L^T
    // (std::logic_error otherwise).
    double Entry(int row, int column) const;

private:
    const CSparseLdlt& m_Factor;
    std::vector<double> m_Lower;  // parallel to the factor's values
    std::vector<double> m_Diagonal;
};
