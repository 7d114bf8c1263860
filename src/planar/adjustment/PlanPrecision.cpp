// The precision of an adjusted network from the cofactor matrix Q = N^-1 and the unit weight
// error. Only the entries of Q that the rows need are asked for: the 2 x 2 block of every point
// and the 4 x 4 block of every side, which the sparse solver gives without forming Q.

#include <array>
#include <cmath>
#include <new>
#include <unordered_map>
#include <utility>
#include <vector>

#include "planar/adjustment/NormalSystem.h"
#include "planar/adjustment/PlanAdjustment.h"
#include "planar/network/PlanNetwork.h"

namespace {

// One side's values, the same under both of its points.
struct CSidePrecision {
    const CNetSide* m_pSide = nullptr;
    std::array<int, 4> m_Unknown{};  // X_i, Y_i, X_j, Y_j; -1 for an initial point
    // The position in the request list of this side's first entry. The entries follow in
    // upper-triangle order (r <= c), skipping any unknown that is -1.
    size_t m_nFirstEntry = 0;        // of the upper triangle of the block among the valid unknowns
    double m_dMs = 0.0;
    double m_dT = 0.0;
    double m_dMa = 0.0;
};

}  // namespace

// sidePattern is true, so N holds every side's 4 x 4 block and those inverse entries can be asked
// for. mu comes from the residual sums at the current coordinates. A zero divisor fails with
// kNoRedundantMeasurements.
bool FormCofactorSystem(const CPlanNetwork& network, CCofactorSystem& cofactors, CAdjustmentFailure& failure) {
    if (!FormAndFactorize(network, true, cofactors.m_System, failure)) return false;
    const CResidualSums sums = ComputeResidualSums(network);
    if (sums.Divisor() == 0.0) {
        failure.m_strReason = kNoRedundantMeasurements;
        return false;
    }
    cofactors.m_dMu = std::sqrt(sums.m_dSum / sums.Divisor());
    return true;
}

CPrecisionEstimate EstimatePrecision(const CPlanNetwork& network, const CCofactorSystem& cofactors) {
    const CNormalSystem& system = cofactors.m_System;
    const double mu = cofactors.m_dMu;
    CPrecisionEstimate estimate;
    estimate.m_dMu = mu;
    // The entries of Q to ask for: each point's diagonal, then each side's block once.
    const std::vector<CNetPoint*>& points = network.Points();
    std::vector<std::pair<int, int>> positions;
    std::vector<size_t> pointEntry(points.size(), 0);
    std::vector<CSidePrecision> sides;
    std::unordered_map<const CNetSide*, size_t> sideIndex;
    const size_t sideCount = network.Sides().size();
    sideIndex.reserve(sideCount);
    sides.reserve(sideCount);
    // Two diagonal entries per point, plus at most 10 upper-triangle entries per side block.
    positions.reserve(2 * points.size() + 10 * sideCount);
    size_t rowCount = 0;
    for (size_t p = 0; p < points.size(); ++p) {
        const CNetPoint* point = points[p];
        // Initial points and points without sides give no rows and ask for nothing.
        if (point->IsInitial() || point->m_Sides.empty()) continue;
        const int i = point->m_nUnknown;
        pointEntry[p] = positions.size();
        positions.emplace_back(2 * i, 2 * i);
        positions.emplace_back(2 * i + 1, 2 * i + 1);
        rowCount += point->m_Sides.size();
        for (const CNetSide* side : point->m_Sides) {
            // A side joining two points that are not initial is set up once, under the first of
            // its points.
            if (!sideIndex.try_emplace(side, sides.size()).second) continue;
            CSidePrecision entry;
            entry.m_pSide = side;
            // The end with the lower unknown index first; an initial point (-1) always is.
            const CNetPoint* first = side->m_pFirst;
            const CNetPoint* second = side->m_pSecond;
            // After the swap an initial end always comes first, so only its slots can be -1. First
            // unknown 5 with second unknown 2 swaps to {4, 5, 10, 11}.
            if (second->m_nUnknown < first->m_nUnknown) std::swap(first, second);
            const int a = first->m_nUnknown;
            const int b = second->m_nUnknown;
            entry.m_Unknown = {a < 0 ? -1 : 2 * a, a < 0 ? -1 : 2 * a + 1, 2 * b, 2 * b + 1};
            entry.m_nFirstEntry = positions.size();
            for (int r = 0; r < 4; ++r)
                for (int c = r; c < 4; ++c)
                    if (entry.m_Unknown[r] >= 0 && entry.m_Unknown[c] >= 0)
                        positions.emplace_back(entry.m_Unknown[r], entry.m_Unknown[c]);
            sides.push_back(entry);
        }
    }
    // q comes back in the order of positions. A null solver only occurs with no unknowns, and then
    // no point asks for anything.
    const std::vector<double> q = system.m_pSolver ? system.m_pSolver->InverseEntries(positions) : std::vector<double>();

    for (CSidePrecision& entry : sides) {
        double block[4][4] = {};
        // Entries are read back in the same skipping order and mirrored. An initial end keeps zero
        // rows and columns, since its coordinates have no variance.
        size_t next = entry.m_nFirstEntry;
        for (int r = 0; r < 4; ++r)
            for (int c = r; c < 4; ++c)
                if (entry.m_Unknown[r] >= 0 && entry.m_Unknown[c] >= 0) block[r][c] = block[c][r] = q[next++];
        const CNetSide* side = entry.m_pSide;
        const CNetPoint* first = side->m_pFirst;
        const CNetPoint* second = side->m_pSecond;
        if (second->m_nUnknown < first->m_nUnknown) std::swap(first, second);
        const double dx = second->m_dX - first->m_dX;
        const double dy = second->m_dY - first->m_dY;
        const double s = std::sqrt(dx * dx + dy * dy);
        const double u = dx / s;
        const double v = dy / s;
        // g is the gradient of the distance and h that of the direction angle with respect to (X1,
        // Y1, X2, Y2), the same form as the linearised side observations. Each variance is the
        // quadratic form over the block.
        const double g[4] = {-u, -v, u, v};
        const double h[4] = {v / s, -u / s, -v / s, u / s};
        double qs = 0.0;
        double qa = 0.0;
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) {
                qs += g[r] * block[r][c] * g[c];
                qa += h[r] * block[r][c] * h[c];
            }
        // fabs takes the magnitude, so a quadratic form rounded slightly below zero does not give
        // NaN.
        entry.m_dMs = mu * std::sqrt(std::fabs(qs));
        // qa is in radians^2, so the error is turned into seconds of arc with rho.
        entry.m_dMa = mu * std::sqrt(std::fabs(qa)) * kRhoSeconds;
        // T = s / Ms. With s = 1000 m, Ms = 0.01 gives 1e-5, above the limit, so T = 100000. Ms =
        // 0.0005 gives 5e-7, so T shows the default 1000000.
        entry.m_dT = entry.m_dMs / s > kRelativeErrorLimit ? s / entry.m_dMs : kDefaultRelativeDenominator;
    }

    estimate.m_Rows.reserve(rowCount);
    for (size_t p = 0; p < points.size(); ++p) {
        const CNetPoint* point = points[p];
        if (point->IsInitial() || point->m_Sides.empty()) continue;
        const double qxx = q[pointEntry[p]];
        const double qyy = q[pointEntry[p] + 1];
        CPrecisionRow row;
        row.m_pPoint = point;
        row.m_dMx = mu * std::sqrt(std::fabs(qxx));
        row.m_dMy = mu * std::sqrt(std::fabs(qyy));
        // M combines both coordinate variances of the point.
        row.m_dM = mu * std::sqrt(std::fabs(qxx + qyy));
        // One row object is reused. The point's M, Mx and My are copied into every row, and only
        // the first row is marked to show them.
        bool firstRow = true;
        for (const CNetSide* side : point->m_Sides) {
            const CSidePrecision& entry = sides[sideIndex.at(side)];
            row.m_pOther = side->Other(point);
            row.m_bFirstOfPoint = firstRow;
            row.m_dMs = entry.m_dMs;
            row.m_dT = entry.m_dT;
            row.m_dMa = entry.m_dMa;
            estimate.m_Rows.push_back(row);
            firstRow = false;
        }
    }
    return estimate;
}

bool EstimatePrecision(const CPlanNetwork& network, CPrecisionEstimate& estimate, CAdjustmentFailure* failure) {
    // The estimate is cleared first and is filled only inside the callback, from the cofactor
    // system passed to it.
    estimate = CPrecisionEstimate{};
    return WithCofactorSystem(network, failure,
                              [&](const CCofactorSystem& cofactors) { estimate = EstimatePrecision(network, cofactors); });
}
