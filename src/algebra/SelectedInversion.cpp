#include "algebra/SelectedInversion.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include <Eigen/Dense>

namespace {

// Runs of consecutive columns j..e-1 of L in which every column's rows are the next column of
// the run followed by the rows of the column after it: the whole run shares one row set R below
// it, so it can be inverted with dense block operations.
std::vector<int> SupernodeStarts(const CSparseLdlt& factor) {
    const int n = factor.Dimension();
    const std::vector<std::int64_t>& start = factor.ColumnStart();
    const std::vector<int>& rows = factor.Rows();
    std::vector<int> starts;
    for (int j = 0; j < n; ++j) {
        const bool continues = j > 0 && start[j] - start[j - 1] == start[j + 1] - start[j] + 1 &&
                               rows[start[j - 1]] == j;
        if (!continues) {
            starts.push_back(j);
        }
    }
    starts.push_back(n);
    return starts;
}

}  // namespace

CSelectedInverse::CSelectedInverse(const CSparseLdlt& factor) : m_Factor(factor) {
    const int n = factor.Dimension();
    const std::vector<std::int64_t>& start = factor.ColumnStart();
    const std::vector<int>& rows = factor.Rows();
    const std::vector<double>& values = factor.Values();
    const std::vector<double>& pivots = factor.Pivots();
    m_Lower.assign(values.size(), 0.0);
    m_Diagonal.assign(n, 0.0);

    // For a supernode J with rows R below it, with Lhat = L_RJ L_JJ^-1:
    //   Z_RJ = -Z_RR Lhat,   Z_JJ = (L_JJ D_J L_JJ^T)^-1 - Lhat^T Z_RJ.
    // Z_RR is known because every member of R belongs to a later supernode, and it lies in the
    // pattern of L because the rows of an eliminated column form a clique.
    const std::vector<int> supernodes = SupernodeStarts(factor);
    Eigen::MatrixXd zrr, lrj, ljj, zrj, zjj;
    for (std::size_t q = supernodes.size() - 1; q-- > 0;) {
        const int f = supernodes[q];
        const int s = supernodes[q + 1] - f;
        const int last = f + s - 1;
        const int* r = rows.data() + start[last];
        const int length = static_cast<int>(start[last + 1] - start[last]);

        zrr.resize(length, length);
        for (int a = 0; a < length; ++a) {
            zrr(a, a) = m_Diagonal[r[a]];
            std::int64_t t = start[r[a]];
            const std::int64_t end = start[r[a] + 1];
            for (int b = a + 1; b < length; ++b) {
                while (t < end && rows[t] != r[b]) {
                    ++t;
                }
                if (t == end) {
                    throw std::logic_error("factor pattern is not closed under elimination");
                }
                zrr(b, a) = m_Lower[t++];
            }
        }

        // Column f + c of L holds rows f+c+1 .. last, then R.
        lrj.resize(length, s);
        ljj.setIdentity(s, s);
        for (int c = 0; c < s; ++c) {
            const std::int64_t column = start[f + c];
            const int inside = s - 1 - c;
            for (int i = 0; i < inside; ++i) {
                ljj(c + 1 + i, c) = values[column + i];
            }
            for (int t = 0; t < length; ++t) {
                lrj(t, c) = values[column + inside + t];
            }
        }
        // Eigen's blocked products divide by zero on empty operands: the roots have no R.
        if (length > 0) {
            ljj.triangularView<Eigen::UnitLower>().solveInPlace<Eigen::OnTheRight>(lrj);  // now Lhat
            zrj.noalias() = -(zrr.selfadjointView<Eigen::Lower>() * lrj);
        } else {
            zrj.resize(0, s);
        }

        // (L_JJ D L_JJ^T)^-1 = L_JJ^-T D^-1 L_JJ^-1
        Eigen::MatrixXd inverse = Eigen::MatrixXd::Identity(s, s);
        ljj.triangularView<Eigen::UnitLower>().solveInPlace(inverse);
        zjj.noalias() = inverse.transpose() *
                        Eigen::Map<const Eigen::VectorXd>(pivots.data() + f, s).cwiseInverse().asDiagonal() * inverse;
        if (length > 0) {
            zjj.noalias() -= lrj.transpose() * zrj;
        }

        for (int c = 0; c < s; ++c) {
            const std::int64_t column = start[f + c];
            const int inside = s - 1 - c;
            m_Diagonal[f + c] = zjj(c, c);
            for (int i = 0; i < inside; ++i) {
                m_Lower[column + i] = zjj(c + 1 + i, c);
            }
            for (int t = 0; t < length; ++t) {
                m_Lower[column + inside + t] = zrj(t, c);
            }
        }
    }
}

double CSelectedInverse::Entry(int row, int column) const {
    if (row == column) {
        return m_Diagonal[row];
    }
    const int lo = std::min(row, column);
    const int hi = std::max(row, column);
    const std::vector<int>& rows = m_Factor.Rows();
    const auto begin = rows.begin() + m_Factor.ColumnStart()[lo];
    const auto end = rows.begin() + m_Factor.ColumnStart()[lo + 1];
    const auto it = std::lower_bound(begin, end, hi);
    if (it == end || *it != hi) {
        throw std::logic_error("inverse entry outside the pattern of the factor");
    }
    return m_Lower[it - rows.begin()];
}
