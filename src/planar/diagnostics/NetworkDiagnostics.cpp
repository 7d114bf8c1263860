/*
 * Computes the point ellipses, the per-observation tests and the global test from the cofactor
 * system. ComputeDiagnostics first turns the levels into the critical w, the non-centrality and
 * the confidence scale. It must do this before AddObservations, because Diagnose reads those
 * values from the diagnostics being filled. Entries of Q come only through CCofactorReader,
 * requested in batches of positions. The reply is consumed in exactly the order the positions were
 * appended. TestGlobally runs last, because n is the number of observation rows already collected.
 * EstimateDiagnostics only wraps this in the forming of the cofactor system.
 */
#include "planar/diagnostics/NetworkDiagnostics.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "model/settings/ObjectSettings.h"
#include "planar/adjustment/NormalSystem.h"
#include "planar/diagnostics/Distributions.h"
#include "planar/diagnostics/ErrorEllipse.h"
#include "planar/diagnostics/ObservationList.h"
#include "planar/network/PlanNetwork.h"

namespace {

// Observations whose entries of Q are asked for at once: the requests of a big network are
// made in slices, so the memory of the observations and positions stays small whatever the
// network's size.
constexpr size_t kObservationsPerRequest = 4096;

// Every level later goes into a quantile or a logarithm, so values outside (0, 1), NaN included,
// are refused before any work starts.
void CheckLevel(double level) {
    if (!(level > 0.0 && level < 1.0)) throw std::invalid_argument("a test level must lie strictly between 0 and 1");
}

// The entries of Q that a Q a^T needs: the upper triangle among the observation's unknowns,
// in the order QuadraticForm reads them.
void AppendPositions(const CLinearObservation& observation, std::vector<std::pair<int, int>>& positions) {
    // n terms give n(n+1)/2 positions: two terms give (a0,a0), (a0,a1), (a1,a1). min/max puts each
    // pair in the upper triangle whatever order the unknowns are listed in.
    for (int t = 0; t < observation.m_nTerms; ++t)
        for (int u = t; u < observation.m_nTerms; ++u) {
            const int a = observation.m_Unknown[t];
            const int b = observation.m_Unknown[u];
            positions.emplace_back(std::min(a, b), std::max(a, b));
        }
}

// a Q a^T from the entries AppendPositions asked for, starting at q.
double QuadraticForm(const CLinearObservation& observation, const double*& q) {
    // Q is symmetric, so each off-diagonal entry is counted twice. For coefficients c0, c1 the sum
    // is c0²q00 + 2c0c1q01 + c1²q11. q is advanced by reference, so consecutive observations of
    // one request read their own entries in turn.
    double sum = 0.0;
    for (int t = 0; t < observation.m_nTerms; ++t)
        for (int u = t; u < observation.m_nTerms; ++u) {
            const double term = observation.m_Coefficient[t] * observation.m_Coefficient[u] * *q++;
            sum += t == u ? term : 2.0 * term;
        }
    return sum;
}

// Since r = 1 - p a Q a^T, an example is p = 4 with aqa = 0.2. That gives r = 0.2, q_vv = 0.05 and
// spread ≈ 0.224. A residual of 0.1 then gives w ≈ 0.447.
CObservationDiagnostics Diagnose(const CNamedObservation& named, double aqa, double mu,
                                 const CNetworkDiagnostics& network) {
    CObservationDiagnostics row;
    row.m_eKind = named.m_eKind;
    row.m_pFrom = named.m_pFrom;
    row.m_pAt = named.m_pAt;
    row.m_pTo = named.m_pTo;
    row.m_dMeasured = named.m_dMeasured;
    // At the adjusted coordinates the free term is measured - adjusted.
    row.m_dResidual = -named.m_Linear.m_dFree;
    const double p = named.m_Linear.m_dWeight;
    // A tiny negative value is the rounding of a residual nothing controls.
    const double r = std::clamp(1.0 - p * aqa, 0.0, 1.0);
    const double qvv = r / p;
    row.m_dRedundancy = r;
    row.m_dResidualError = mu * std::sqrt(qvv);
    // Below kNoRedundancy, w, tau and the bias stay empty and the row is never flagged.
    if (r >= kNoRedundancy) {
        const double spread = std::sqrt(qvv);
        const double w = row.m_dResidual / spread;
        row.m_dW = w;
        // With mu = 0 tau is left empty instead of dividing by zero.
        if (mu > 0.0) row.m_dTau = w / mu;
        // delta0 / (p sqrt(q_vv)) equals delta0 sigma / sqrt(r), with sigma = 1/sqrt(p).
        row.m_dMinimalBias = network.m_dNonCentrality / (p * spread);
        row.m_bFlagged = std::fabs(w) > network.m_dCriticalW;
    }
    return row;
}

// u counts two coordinates per unknown point. With f <= 0 the bounds and the outcome stay empty,
// while n, u, f, mu and the statistic are still filled. For f = 10 and alpha = 0.05 the bounds are
// about 3.247 and 20.483, so mu = 1.2 (statistic 14.4) is accepted.
void TestGlobally(CNetworkDiagnostics& diagnostics, const CPlanNetwork& network, double mu) {
    CGlobalTest& test = diagnostics.m_Test;
    test.m_nObservations = static_cast<int64_t>(diagnostics.m_Observations.size());
    test.m_nUnknowns = 2 * static_cast<int64_t>(network.m_nUnknown);
    test.m_nRedundancy = test.m_nObservations - test.m_nUnknowns;
    test.m_dMu = mu;
    test.m_dStatistic = mu * mu * static_cast<double>(test.m_nRedundancy);
    if (test.m_nRedundancy <= 0) return;
    const double alpha = diagnostics.m_Levels.m_dSignificance;
    const double f = static_cast<double>(test.m_nRedundancy);
    test.m_dLowerBound = ChiSquareQuantile(0.5 * alpha, f);
    test.m_dUpperBound = ChiSquareQuantile(1.0 - 0.5 * alpha, f);
    test.m_bAccepted = test.m_dStatistic >= *test.m_dLowerBound && test.m_dStatistic <= *test.m_dUpperBound;
}

// The entries of Q at the given positions, from the solver of the cofactor system (none when
// the network has no unknown), and mu.
struct CCofactorReader {
    // Holds a non-owning pointer into the cofactor system, so the reader must not outlive it.
    explicit CCofactorReader(const CCofactorSystem& cofactors)
        : m_pSolver(cofactors.m_System.m_pSolver.get()), m_dMu(cofactors.m_dMu) {}
    std::vector<double> Entries(const std::vector<std::pair<int, int>>& positions) const {
        // An empty request returns an empty vector without calling the solver.
        return positions.empty() || !m_pSolver ? std::vector<double>() : m_pSolver->InverseEntries(positions);
    }
    const CNormalSolver* m_pSolver;
    double m_dMu;
};

// The standard and confidence ellipse of every determined point, from its 2 x 2 block of Q.
void AddEllipses(const CPlanNetwork& network, const CCofactorReader& cofactors, CNetworkDiagnostics& diagnostics) {
    // Three positions are requested per determined point, so point k reads its block at 3k, 3k+1
    // and 3k+2.
    const double mu = cofactors.m_dMu;
    std::vector<std::pair<int, int>> positions;
    std::vector<const CNetPoint*> determined;
    for (const CNetPoint* point : network.Points()) {
        const int i = point->m_nUnknown;
        if (i < 0) continue;
        determined.push_back(point);
        positions.emplace_back(2 * i, 2 * i);
        positions.emplace_back(2 * i, 2 * i + 1);
        positions.emplace_back(2 * i + 1, 2 * i + 1);
    }
    const std::vector<double> blocks = cofactors.Entries(positions);
    diagnostics.m_Ellipses.reserve(determined.size());
    for (size_t k = 0; k < determined.size(); ++k) {
        const double qxx = blocks[3 * k];
        const double qxy = blocks[3 * k + 1];
        const double qyy = blocks[3 * k + 2];
        const CEllipseAxes axes = EllipseAxes(qxx, qxy, qyy);
        CPointEllipse ellipse;
        ellipse.m_pPoint = determined[k];
        // fabs keeps a tiny negative diagonal entry, the result of rounding, from giving NaN. m is
        // the square root of the trace.
        ellipse.m_dMx = mu * std::sqrt(std::fabs(qxx));
        ellipse.m_dMy = mu * std::sqrt(std::fabs(qyy));
        ellipse.m_dM = mu * std::sqrt(std::fabs(qxx + qyy));
        ellipse.m_dA = mu * axes.m_dMajor;
        ellipse.m_dB = mu * axes.m_dMinor;
        ellipse.m_dTheta = axes.m_dTheta;
        ellipse.m_dConfidenceA = diagnostics.m_dConfidenceScale * ellipse.m_dA;
        ellipse.m_dConfidenceB = diagnostics.m_dConfidenceScale * ellipse.m_dB;
        diagnostics.m_Ellipses.push_back(ellipse);
    }
}

// Every observation in slices: the entries of Q of a slice are asked for at once.
void AddObservations(const CPlanNetwork& network, const CCofactorReader& cofactors, CNetworkDiagnostics& diagnostics) {
    // CountObservations sizes the vector ahead of the walk, so the pushes below need not
    // reallocate.
    diagnostics.m_Observations.reserve(CountObservations(network));
    std::vector<std::pair<int, int>> positions;
    std::vector<CNamedObservation> slice;
    slice.reserve(kObservationsPerRequest);
    // One request covers the whole slice. QuadraticForm then walks next through the reply in the
    // same order the positions were appended.
    auto diagnoseSlice = [&]() {
        positions.clear();
        for (const CNamedObservation& named : slice) AppendPositions(named.m_Linear, positions);
        const std::vector<double> q = cofactors.Entries(positions);
        const double* next = q.data();
        for (const CNamedObservation& named : slice)
            diagnostics.m_Observations.push_back(
                Diagnose(named, QuadraticForm(named.m_Linear, next), cofactors.m_dMu, diagnostics));
        slice.clear();
    };
    ForEachNamedObservation(network, [&](const CNamedObservation& named) {
        slice.push_back(named);
        if (slice.size() == kObservationsPerRequest) diagnoseSlice();
    });
    // Diagnoses the remainder, up to kObservationsPerRequest - 1 observations. An empty slice
    // makes an empty request and adds nothing.
    diagnoseSlice();
}

}  // namespace

CDiagnosticLevels DiagnosticLevels(const CObjectSettings& settings) {
    const CObjectSettings defaults;
    // A setting that is not a valid percent falls back to the default. Either way it is divided by
    // 100, so 5 becomes 0.05.
    auto fraction = [](double percent, double fallback) { return (IsPercentLevel(percent) ? percent : fallback) / 100.0; };
    CDiagnosticLevels levels;
    levels.m_dSignificance = fraction(settings.m_dSignificance, defaults.m_dSignificance);
    levels.m_dPower = fraction(settings.m_dTestPower, defaults.m_dTestPower);
    levels.m_dConfidence = fraction(settings.m_dEllipseConfidence, defaults.m_dEllipseConfidence);
    return levels;
}

CNetworkDiagnostics ComputeDiagnostics(const CPlanNetwork& network, const CCofactorSystem& cofactors,
                                       const CDiagnosticLevels& levels) {
    CheckLevel(levels.m_dSignificance);
    CheckLevel(levels.m_dPower);
    CheckLevel(levels.m_dConfidence);
    CNetworkDiagnostics diagnostics;
    diagnostics.m_Levels = levels;
    // alpha = 0.05 gives about 1.960. With power 0.80 (quantile about 0.842) the non-centrality
    // delta0 is about 2.80.
    diagnostics.m_dCriticalW = NormalQuantile(1.0 - 0.5 * levels.m_dSignificance);
    diagnostics.m_dNonCentrality = diagnostics.m_dCriticalW + NormalQuantile(levels.m_dPower);
    diagnostics.m_dConfidenceScale = ConfidenceScale(levels.m_dConfidence);
    const CCofactorReader cofactorsOf(cofactors);
    AddEllipses(network, cofactorsOf, diagnostics);
    AddObservations(network, cofactorsOf, diagnostics);
    // Starting at -1 lets the first existing w be taken even when it is 0. On ties the earlier
    // index wins. With no w at all, m_nLargestW stays empty.
    double largest = -1.0;
    for (size_t k = 0; k < diagnostics.m_Observations.size(); ++k) {
        const std::optional<double>& w = diagnostics.m_Observations[k].m_dW;
        if (w && std::fabs(*w) > largest) {
            largest = std::fabs(*w);
            diagnostics.m_nLargestW = k;
        }
    }
    TestGlobally(diagnostics, network, cofactors.m_dMu);
    return diagnostics;
}

bool EstimateDiagnostics(const CPlanNetwork& network, const CDiagnosticLevels& levels,
                         CNetworkDiagnostics& diagnostics, CAdjustmentFailure* failure) {
    // Reset first, so diagnostics stays empty whenever the callback does not assign it.
    diagnostics = CNetworkDiagnostics{};
    return WithCofactorSystem(network, failure, [&](const CCofactorSystem& cofactors) {
        diagnostics = ComputeDiagnostics(network, cofactors, levels);
    });
}
