#pragma once
// The statistics by which an adjustment is judged beyond mu and the mean square errors: the
// standard and the confidence error ellipse of every determined point; for every observation
// its residual, redundancy number, standardized residuals (w with the a-priori unit weight
// error 1, tau with mu), minimal detectable bias and the test of w that flags a probable
// blunder; for the network the chi-square test of mu against its a-priori value 1.
//
// The cofactor of a residual, q_vv = 1/p - a Q a^T, needs only the entries of Q = N^-1 between
// the (at most three) points of its observation, which are neighbours in N: the sparse solver
// gives them by selected inversion, so no whole inverse is formed for a big network.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

class CObjectSettings;
class CPlanNetwork;
struct CAdjustmentFailure;
struct CCofactorSystem;
struct CNetPoint;

// The probabilities of the tests, as fractions (0 < value < 1).
struct CDiagnosticLevels {
    double m_dSignificance = 0.05;  // alpha of the global test and of the test of every w
    double m_dPower = 0.80;         // of the test of w, for the minimal detectable bias
    double m_dConfidence = 0.95;    // of the confidence ellipses
};
// The levels of the object's settings (kept there in percent).
CDiagnosticLevels DiagnosticLevels(const CObjectSettings& settings);

// Below this redundancy number a measurement is practically uncontrolled by the others.
inline constexpr double kWeakRedundancy = 0.1;
// Below this one the residual has no spread at all (a measurement nothing else checks): w, tau
// and the minimal detectable bias do not exist.
inline constexpr double kNoRedundancy = 1e-10;

// The global test: mu^2 f against the chi-square distribution with f degrees of freedom,
// two-sided at the significance level.
struct CGlobalTest {
    int64_t m_nObservations = 0;  // n
    int64_t m_nUnknowns = 0;      // u (two per determined point)
    int64_t m_nRedundancy = 0;    // f = n - u
    double m_dMu = 0.0;
    double m_dStatistic = 0.0;            // mu^2 f
    std::optional<double> m_dLowerBound;  // chi-square quantiles at alpha/2 and 1 - alpha/2;
    std::optional<double> m_dUpperBound;  // none when f = 0 (nothing to test)
    std::optional<bool> m_bAccepted;
};

struct CPointEllipse {
    const CNetPoint* m_pPoint = nullptr;
    double m_dMx = 0.0;  // metres, as in the precision statement
    double m_dMy = 0.0;
    double m_dM = 0.0;
    double m_dA = 0.0;  // semi-axes of the standard ellipse, metres
    double m_dB = 0.0;
    double m_dTheta = 0.0;  // bearing of the major axis, radians in [0, pi), from +X towards +Y
    double m_dConfidenceA = 0.0;  // the semi-axes scaled to the confidence level
    double m_dConfidenceB = 0.0;
};

enum class EObservationKind { Angle, Azimuth, Distance };

struct CObservationDiagnostics {
    EObservationKind m_eKind = EObservationKind::Distance;
    const CNetPoint* m_pFrom = nullptr;  // back point of an angle, first point otherwise
    const CNetPoint* m_pAt = nullptr;    // vertex of an angle, otherwise null
    const CNetPoint* m_pTo = nullptr;    // fore point of an angle, second point otherwise
    // Angular values in radians, distances in metres.
    double m_dMeasured = 0.0;
    double m_dResidual = 0.0;       // v = adjusted - measured
    double m_dResidualError = 0.0;  // m_v = mu sqrt(q_vv)
    double m_dRedundancy = 0.0;     // r = q_vv p, 0..1
    std::optional<double> m_dW;     // v / sqrt(q_vv) (sigma0 = 1)
    std::optional<double> m_dTau;   // v / (mu sqrt(q_vv))
    std::optional<double> m_dMinimalBias;  // delta0 sigma / sqrt(r)
    bool m_bFlagged = false;               // |w| above the critical value

    bool IsAngular() const { return m_eKind != EObservationKind::Distance; }
    bool IsWeak() const { return m_dRedundancy < kWeakRedundancy; }
};

struct CNetworkDiagnostics {
    CDiagnosticLevels m_Levels;
    double m_dCriticalW = 0.0;        // the normal quantile at 1 - alpha/2
    double m_dNonCentrality = 0.0;    // delta0: the critical value plus the normal quantile of the power
    double m_dConfidenceScale = 0.0;  // sqrt of the chi-square(2) quantile at the confidence level
    CGlobalTest m_Test;
    std::vector<CPointEllipse> m_Ellipses;              // determined points, table order
    std::vector<CObservationDiagnostics> m_Observations;  // in the order of the measurement statement
    std::optional<size_t> m_nLargestW;  // the observation with the largest |w|, if any has one
};

// The diagnostics from the cofactor system of the adjusted network. The levels must lie
// strictly between 0 and 1 (std::invalid_argument otherwise).
CNetworkDiagnostics ComputeDiagnostics(const CPlanNetwork& network, const CCofactorSystem& cofactors,
                                       const CDiagnosticLevels& levels);

// The same with the cofactor system formed here. False when the network cannot be determined
// or memory runs out (failure says why); diagnostics is then empty.
bool EstimateDiagnostics(const CPlanNetwork& network, const CDiagnosticLevels& levels,
                         CNetworkDiagnostics& diagnostics, CAdjustmentFailure* failure = nullptr);
