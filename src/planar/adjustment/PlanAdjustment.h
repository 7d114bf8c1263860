#pragma once
// The least-squares adjustment of a planar network (one linearised step at the approximate
// coordinates, parametric method). Every observation is linearised at the network's current
// coordinates; the same walk serves the normal equations, the unit weight error and the
// precision estimation, so they can never disagree about which observations exist or how they
// are weighted.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "algebra/NormalSolver.h"

class CPlanNetwork;
struct CNetPoint;

// rho = 206264.80624709636 seconds per radian.
inline constexpr double kRhoSeconds = 206264.80624709636;
inline constexpr double kRhoSquared = 42545170296.15221;
inline constexpr double kInitialUnitWeightError = 100000.0;

// Standard errors below the smallest one (zero included) are taken as the replacement.
inline constexpr double kSmallestAngularError = 1e-06;    // seconds of arc
inline constexpr double kReplacementAngularError = 0.1;   // seconds of arc
inline constexpr double kSmallestDistanceError = 1e-06;   // metres
inline constexpr double kReplacementDistanceError = 0.0001;  // metres
// The angles of a station with more than two directions share their directions: half weight.
inline constexpr double kDirectionSetFactor = 0.5;
// Weighted squared residuals not above this are not counted in the unit weight error.
inline constexpr double kResidualThreshold = 1e-20;
// Precision: a side whose relative error Ms/s is not above the limit shows the default T.
inline constexpr double kRelativeErrorLimit = 1e-06;
inline constexpr double kDefaultRelativeDenominator = 1000000.0;

// What the user is told when the network cannot be adjusted. kNotDeterminedPoints takes the
// names joined by ", " (at most kNamedPointsLimit of them, then kMorePoints with the rest).
inline constexpr const char* kNotDeterminedPoints = "Сеть не может быть уравнена: не определяются пункты: %s.";
inline constexpr const char* kMorePoints = " и еще %d";
inline constexpr size_t kNamedPointsLimit = 20;
inline constexpr const char* kNoInitialPoints = "Сеть не может быть уравнена: в сети нет исходных пунктов.";
inline constexpr const char* kNoRedundantMeasurements =
    "Сеть не может быть уравнена: нет избыточных измерений.";
inline constexpr const char* kAdjustOutOfMemory = "Сеть не может быть уравнена: недостаточно памяти.";

// One observation linearised at the current coordinates: up to three points (six unknowns;
// terms on initial points are dropped), the weight, and the free term l = measured - computed.
// Terms come in pairs, X then Y of one point (2i, 2i + 1), each point once.
struct CLinearObservation {
    int m_nTerms = 0;
    std::array<int, 6> m_Unknown{};        // unknown numbers 2i (X) and 2i+1 (Y)
    std::array<double, 6> m_Coefficient{};
    double m_dWeight = 0.0;
    double m_dFree = 0.0;
};

// Every observation of the network in the fixed order: stations in array order (the pairs of
// consecutive directions, then the closing pair when there are more than two directions), then
// sides in table order (a measured direction angle, then a measured distance). A station with
// a single direction gives nothing. The free term of an angle or a direction angle is reduced
// into [-pi, pi], so an angle whose computed value lies just across zero from the measured one
// (or across a full turn) gives its small true residual.
std::vector<CLinearObservation> LinearizeObservations(const CPlanNetwork& network);

// Why a network cannot be adjusted, in plain words, and which points are not determined.
struct CAdjustmentFailure {
    std::string m_strReason;                  // the message text shown to the user
    std::vector<std::string> m_Undetermined;  // point names, in table order
};

// The names joined by ", ", at most kNamedPointsLimit of them, then kMorePoints with the rest.
std::string JoinPointNames(const std::vector<std::string>& names);

// The result of Adjust.
enum class EAdjustResult { Done, OutOfMemory, NotDeterminable };

// Precision of the adjusted network, one row per side of every point that is not an initial
// point (table order of points, side-list order of sides).
struct CPrecisionRow {
    const CNetPoint* m_pPoint = nullptr;
    const CNetPoint* m_pOther = nullptr;
    bool m_bFirstOfPoint = false;  // the row that also carries M, Mx, My
    double m_dM = 0.0;
    double m_dMx = 0.0;
    double m_dMy = 0.0;
    double m_dMs = 0.0;
    double m_dT = 0.0;
    double m_dMa = 0.0;  // seconds of arc
};

struct CPrecisionEstimate {
    double m_dMu = 0.0;
    std::vector<CPrecisionRow> m_Rows;
};

// The normal equations N x = L at the current coordinates (both triangles of N stored). With
// sidePattern, N also stores (as explicit zeros where no observation joins them) the 4 x 4
// block of every side, so that the precision estimation can ask for those inverse entries.
// An observation that cannot be linearised (a target on top of its station) is left out; the
// adjustment refuses such a network before it gets here.
void FormNormals(const CPlanNetwork& network, CSparseMatrix& normal, Eigen::VectorXd& rhs,
                 bool sidePattern = false);

// The precision of the network at its current (adjusted) coordinates: the normal matrix formed
// again and factorised, mu from UnitWeightError, the rows described above. False when the
// network cannot be determined (failure says why).
bool EstimatePrecision(const CPlanNetwork& network, CPrecisionEstimate& estimate,
                       CAdjustmentFailure* failure = nullptr);
