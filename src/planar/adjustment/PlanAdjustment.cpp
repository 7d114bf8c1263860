/*
 * Performs one step of a least-squares adjustment of a planar network, with the approximate
 * coordinates as the starting point. Each observation is linearised at the current coordinates: an
 * angle from each pair of directions at a station, and a direction angle or distance for each
 * side. One visitor walk feeds the sparse normal matrix (gathered in 2 x 2 point blocks), the
 * residual sums and the observation lists. FormAndFactorize rejects networks that have no initial
 * point, that have points without a usable observation, or whose normal matrix is singular, and it
 * names the points that cannot be determined. Adjust solves, applies the corrections, computes mu,
 * and puts the coordinates back if it fails after changing them.
 */
#include "planar/adjustment/PlanAdjustment.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <new>
#include <unordered_map>
#include <utility>

#include "core/angles/AngleConstants.h"
#include "core/text/Format.h"
#include "core/angles/PlaneGeometry.h"
#include "planar/adjustment/NormalSystem.h"
#include "planar/adjustment/ObservationWeights.h"
#include "planar/network/PlanNetwork.h"

// The error in seconds is raised to the replacement when it is below the smallest one, so a zero
// error gives rho^2 / 0.01. An error of 2 seconds gives 42545170296.15 / 4, about 1.06e10 per
// radian^2.
double AngularWeight(double error) {
    const double m = error < kSmallestAngularError ? kReplacementAngularError : error;
    return kRhoSquared / (m * m);
}

// An error of 0.005 m gives 1 / 0.000025 = 40000. A zero error becomes 0.0001 m, which gives 1e8.
double DistanceWeight(double error) {
    const double m = error < kSmallestDistanceError ? kReplacementDistanceError : error;
    return 1.0 / (m * m);
}

namespace {

// Adds the coefficients of one point; a point met twice in one observation (a station that
// sights the same target twice) gets the sum.
void AddTerm(CLinearObservation& observation, const CNetPoint& point, double ax, double ay) {
    // An initial point carries no unknowns, so its coefficients are dropped and the observation
    // keeps only the terms of points that are not fixed.
    if (point.m_nUnknown < 0) return;
    // Point i owns unknowns 2i (X) and 2i + 1 (Y). The X unknown always sits at an even term
    // index, so the search steps by pairs.
    const int x = 2 * point.m_nUnknown;
    for (int t = 0; t < observation.m_nTerms; t += 2)
        if (observation.m_Unknown[t] == x) {
            observation.m_Coefficient[t] += ax;
            observation.m_Coefficient[t + 1] += ay;
            return;
        }
    // An observation touches at most three distinct points, and each adds one pair, so m_nTerms
    // never exceeds the six slots.
    const int t = observation.m_nTerms;
    observation.m_Unknown[t] = x;
    observation.m_Unknown[t + 1] = x + 1;
    observation.m_Coefficient[t] = ax;
    observation.m_Coefficient[t + 1] = ay;
    observation.m_nTerms += 2;
}

// The observations of one station: the pairs of consecutive directions, then the closing pair
// when there are more than two directions. A station with a single direction gives nothing.
template <class Visit>
void ForEachStationObservation(const CPlanNetwork& network, const CNetStation& station, Visit&& visit) {
    const std::vector<CNetDirection>& directions = station.m_Directions;
    const size_t k = directions.size();
    if (k < 2) return;
    // With more than two directions each direction enters two angles (its own pair and the next),
    // hence the halved weight. An error of 0.1 second with four directions gives 4.25e12 * 0.5.
    double weight = AngularWeight(station.m_dError);
    if (k > 2) weight *= kDirectionSetFactor;
    const CNetPoint& s = *station.m_pPoint;
    CLinearObservation observation;

    auto angleBetween = [&](const CNetDirection& backDirection, const CNetDirection& foreDirection) {
        const CNetPoint& b = *station.Target(backDirection);
        const CNetPoint& f = *station.Target(foreDirection);
        // The reading difference is wrapped into [0, full turn). Readings of 350 degrees back and
        // 10 degrees fore give -340 + 360 = 20 degrees.
        double measured = foreDirection.m_dValue - backDirection.m_dValue;
        if (measured < 0) measured += angle::kFullTurn;
        // A small angle is compared with the plain difference, so that a computed value a
        // hair below zero stays a small negative number instead of nearly a full turn.
        const double computed = measured <= network.m_dSmallAngle ? DirectionAngle(s, f) - DirectionAngle(s, b)
                                                                  : HorizontalAngle(b, s, f);
        // One observation object is reused for every pair. It must be reset, or AddTerm would
        // merge the new coefficients into the old pair's terms.
        observation = CLinearObservation{};
        observation.m_dWeight = weight;
        // The residual is folded into [-half turn, half turn], so measured 0.0001 against computed
        // nearly a full turn gives a small residual instead of about -2 pi.
        observation.m_dFree = ReduceHalfTurn(measured - computed);
        // These are the derivatives of the direction angles to b and f with respect to the target
        // coordinates, in radians per metre. A target on top of the station makes sb2 or sf2 zero,
        // which yields non-finite coefficients that IsFinite later rejects.
        const double xb = b.m_dX - s.m_dX;
        const double yb = b.m_dY - s.m_dY;
        const double xf = f.m_dX - s.m_dX;
        const double yf = f.m_dY - s.m_dY;
        const double sb2 = xb * xb + yb * yb;
        const double sf2 = xf * xf + yf * yf;
        const double bx = yb / sb2;
        const double by = -xb / sb2;
        const double fx = -yf / sf2;
        const double fy = xf / sf2;
        AddTerm(observation, b, bx, by);
        AddTerm(observation, f, fx, fy);
        // Moving the station shifts both sight lines the opposite way, so its coefficients are
        // minus the sum of the target ones and each row sums to zero. A station that is also a
        // target is merged by AddTerm.
        AddTerm(observation, s, -(bx + fx), -(by + fy));
        // The visitor sees the reused object only as const, so it cannot alter the terms the next
        // pair starts from.
        visit(static_cast<const CLinearObservation&>(observation));
    };
    // k directions give k - 1 consecutive angles plus the closing angle when k > 2, so there are k
    // angles in all. With two directions the closing angle would repeat the first angle reversed,
    // so only one is formed.
    for (size_t j = 1; j < k; ++j) angleBetween(directions[j - 1], directions[j]);
    if (k > 2) angleBetween(directions[k - 1], directions[0]);
}

// The observations of one side: a measured direction angle, then a measured distance.
template <class Visit>
void ForEachSideObservation(const CNetSide& side, Visit&& visit) {
    const CNetPoint& a = *side.m_pFirst;
    const CNetPoint& b = *side.m_pSecond;
    const double dx = b.m_dX - a.m_dX;
    const double dy = b.m_dY - a.m_dY;
    const double s2 = dx * dx + dy * dy;
    CLinearObservation observation;
    if (side.Has(CNetSide::kAzimuthMeasured)) {
        observation = CLinearObservation{};
        observation.m_dWeight = AngularWeight(side.m_dAzimuthError);
        // The measured direction angle is taken from a, matching the computed DirectionAngle(a,
        // b). The coefficients are the same derivative form used for the station targets.
        observation.m_dFree = ReduceHalfTurn(side.AzimuthFrom(&a) - DirectionAngle(a, b));
        AddTerm(observation, a, dy / s2, -dx / s2);
        AddTerm(observation, b, -dy / s2, dx / s2);
        visit(static_cast<const CLinearObservation&>(observation));
    }
    if (side.Has(CNetSide::kDistanceMeasured)) {
        // The distance coefficients are the unit vector from a to b, with a negated at a.
        // Coincident ends give s = 0 and non-finite terms.
        const double s = std::sqrt(s2);
        observation = CLinearObservation{};
        observation.m_dWeight = DistanceWeight(side.m_dDistanceError);
        observation.m_dFree = side.m_dDistance - s;
        AddTerm(observation, a, -dx / s, -dy / s);
        AddTerm(observation, b, dx / s, dy / s);
        visit(static_cast<const CLinearObservation&>(observation));
    }
}

// The one walk over the observations that the normal equations, the unit weight error and the
// precision estimation all use.
template <class Visit>
void ForEachObservation(const CPlanNetwork& network, Visit&& visit) {
    // All consumers depend on this fixed order (stations, then sides) and on identical weights, so
    // the normal equations and the residual sums always cover the same observations.
    for (const std::unique_ptr<CNetStation>& station : network.Stations())
        ForEachStationObservation(network, *station, visit);
    for (const CNetSide* side : network.Sides()) ForEachSideObservation(*side, visit);
}

// N gathered by 2 x 2 blocks of point pairs (upper triangle by points) and written out by
// columns, both triangles, rows ascending.
class CBlockNormals {
public:
    explicit CBlockNormals(int points) : m_nPoints(points) {}

    // The block of rows of point i and columns of point j, i <= j (row-major 2 x 2).
    double* Block(int i, int j) {
        // i goes in the upper 32 bits and j in the lower. The uint32_t cast first stops a sign
        // from spreading into the high half. For example, (3, 5) becomes 3 * 2^32 + 5.
        const uint64_t key = (static_cast<uint64_t>(static_cast<uint32_t>(i)) << 32) | static_cast<uint32_t>(j);
        // A repeated key finds its existing block. A new key appends a zeroed block, and m_Keys
        // grows in step with m_Blocks, so both share one index. The returned pointer is only valid
        // until the next Block call, since push_back can reallocate.
        auto [found, inserted] = m_Index.try_emplace(key, m_Blocks.size());
        if (inserted) {
            m_Blocks.push_back({0.0, 0.0, 0.0, 0.0});
            m_Keys.emplace_back(i, j);
        }
        return m_Blocks[found->second].data();
    }

    // w a b^T into the block of points i and j, a of point i and b of point j.
    void Add(int i, int j, double weight, const double* a, const double* b) {
        // Only blocks with i <= j are stored. For i > j, the wanted block (j, i) is w b a^T, the
        // transpose of w a b^T, hence the swapped arguments.
        if (i <= j) {
            double* block = Block(i, j);
            block[0] += weight * a[0] * b[0];
            block[1] += weight * a[0] * b[1];
            block[2] += weight * a[1] * b[0];
            block[3] += weight * a[1] * b[1];
        } else {
            Add(j, i, weight, b, a);
        }
    }

    void Build(CSparseMatrix& normal) {
        const int m = 2 * m_nPoints;
        normal.resize(m, m);
        if (m == 0) return;
        // start[p + 1] first counts the blocks in point p's columns: a diagonal key counts once,
        // and an off-diagonal key counts under both points. For two points with keys (0,0), (0,1),
        // (1,1), the counts [0,2,2] become [0,2,4] after the prefix sum, giving 16 stored values
        // for the full 4 x 4 matrix.
        std::vector<int64_t> start(static_cast<size_t>(m_nPoints) + 1, 0);
        for (const auto& [i, j] : m_Keys) {
            ++start[static_cast<size_t>(i) + 1];
            if (i != j) ++start[static_cast<size_t>(j) + 1];
        }
        for (int p = 0; p < m_nPoints; ++p) start[p + 1] += start[p];
        struct CNeighbour {
            int m_nPoint;
            int m_nBlock;
            bool m_bTransposed;
        };
        std::vector<CNeighbour> neighbours(static_cast<size_t>(start[m_nPoints]));
        {
            // next is each point's fill cursor. Key (i, j) sits in point j's columns as it is
            // stored, and in point i's columns as its transpose.
            std::vector<int64_t> next(start.begin(), start.end() - 1);
            for (size_t k = 0; k < m_Keys.size(); ++k) {
                const auto [i, j] = m_Keys[k];
                neighbours[next[j]++] = CNeighbour{i, static_cast<int>(k), false};
                if (i != j) neighbours[next[i]++] = CNeighbour{j, static_cast<int>(k), true};
            }
        }
        // Written straight into the compressed storage of N: every column is complete and its
        // rows ascend, so no assembly pass is needed.
        const int64_t nonZeros = 4 * start[m_nPoints];
        normal.resizeNonZeros(static_cast<Eigen::Index>(nonZeros));
        int* outer = normal.outerIndexPtr();
        int* inner = normal.innerIndexPtr();
        double* values = normal.valuePtr();
        for (int p = 0; p < m_nPoints; ++p) {
            auto first = neighbours.begin() + start[p];
            auto last = neighbours.begin() + start[p + 1];
            // Keys are unique, so each neighbour appears once per point. Sorting by point makes
            // the row numbers 2q, 2q + 1 ascend down each column.
            std::sort(first, last, [](const CNeighbour& a, const CNeighbour& b) { return a.m_nPoint < b.m_nPoint; });
            const int64_t degree = start[p + 1] - start[p];
            for (int c = 0; c < 2; ++c) {
                // Column 2p + c starts after the 4 * start[p] values of the earlier points'
                // columns. For c = 1 it also skips the 2 * degree values of column 2p.
                int64_t position = 4 * start[p] + 2 * degree * c;
                outer[2 * p + c] = static_cast<int>(position);
                for (auto it = first; it != last; ++it) {
                    const double* block = m_Blocks[it->m_nBlock].data();
                    for (int r = 0; r < 2; ++r) {
                        inner[position] = 2 * it->m_nPoint + r;
                        // The blocks are row-major. An untransposed entry (r, c) is block[2r + c],
                        // and a transposed block reads entry (c, r).
                        values[position] = it->m_bTransposed ? block[c * 2 + r] : block[r * 2 + c];
                        ++position;
                    }
                }
            }
        }
        // The final outer index closes the last column at the total value count.
        outer[m] = static_cast<int>(nonZeros);
    }

private:
    int m_nPoints;
    // Maps the packed (i, j) key to the block's position in m_Blocks.
    std::unordered_map<uint64_t, size_t> m_Index;
    std::vector<std::array<double, 4>> m_Blocks;
    std::vector<std::pair<int, int>> m_Keys;
};

// Which points take part in some observation, and which in one that cannot be linearised (a
// target on top of its station).
struct CFormCheck {
    // Both flags are indexed by a point's unknown number, not by its table position.
    std::vector<char> m_HasEquation;
    std::vector<char> m_NotLinearised;
};

void FormNormalsChecked(const CPlanNetwork& network, CSparseMatrix& normal, Eigen::VectorXd& rhs,
                        bool sidePattern, CFormCheck* check) {
    // Only points with unknowns are counted, so N and rhs have 2 * points rows.
    const int points = network.m_nUnknown;
    rhs = Eigen::VectorXd::Zero(2 * static_cast<Eigen::Index>(points));
    if (check) {
        check->m_HasEquation.assign(static_cast<size_t>(points), 0);
        check->m_NotLinearised.assign(static_cast<size_t>(points), 0);
    }
    CBlockNormals blocks(points);
    ForEachObservation(network, [&](const CLinearObservation& observation) {
        const bool finite = IsFinite(observation);
        // Points are marked before the finite test, so a point whose only observation cannot be
        // linearised counts as having an equation and is still flagged.
        for (int t = 0; t < observation.m_nTerms; t += 2) {
            const int point = observation.m_Unknown[t] / 2;
            if (check) {
                check->m_HasEquation[point] = 1;
                if (!finite) check->m_NotLinearised[point] = 1;
            }
        }
        if (!finite) return;
        const double w = observation.m_dWeight;
        // Each observation adds w a to the right-hand side (times l) and w a a^T to N, giving A^T
        // P A x = A^T P l.
        const double wl = w * observation.m_dFree;
        for (int t = 0; t < observation.m_nTerms; t += 2) {
            const int i = observation.m_Unknown[t] / 2;
            const double* a = &observation.m_Coefficient[t];
            rhs[2 * i] += wl * a[0];
            rhs[2 * i + 1] += wl * a[1];
            // u starts at t, so each point pair (and each diagonal block) is added once. Add folds
            // any lower-triangle pair into its upper block, and Build writes the lower triangle.
            for (int u = t; u < observation.m_nTerms; u += 2)
                blocks.Add(i, observation.m_Unknown[u] / 2, w, a, &observation.m_Coefficient[u]);
        }
    });
    // Block is called only to create blocks that no observation made, as zeros. Existing sums are
    // left untouched.
    if (sidePattern) {
        for (const CNetSide* side : network.Sides()) {
            const int i = side->m_pFirst->m_nUnknown;
            const int j = side->m_pSecond->m_nUnknown;
            if (i >= 0) blocks.Block(i, i);
            if (j >= 0) blocks.Block(j, j);
            if (i >= 0 && j >= 0) blocks.Block(std::min(i, j), std::max(i, j));
        }
    }
    blocks.Build(normal);
}

// The points of the parts of the network (joined by observations) that hold no initial point:
// such a part can be shifted and turned as a whole, so none of its points is determined.
std::vector<char> InFloatingParts(const CPlanNetwork& network) {
    const std::vector<CNetPoint*>& points = network.Points();
    std::unordered_map<const CNetPoint*, int> position;
    position.reserve(points.size());
    // position gives each point's table index for the union-find held in parent.
    for (size_t k = 0; k < points.size(); ++k) position.emplace(points[k], static_cast<int>(k));
    std::vector<int> parent(points.size());
    for (size_t k = 0; k < points.size(); ++k) parent[k] = static_cast<int>(k);
    auto root = [&](int k) {
        while (parent[k] != k) k = parent[k] = parent[parent[k]];
        return k;
    };
    auto join = [&](const CNetPoint* a, const CNetPoint* b) { parent[root(position.at(a))] = root(position.at(b)); };
    // Only stations with two or more directions join their points, matching
    // ForEachStationObservation, which forms nothing from a single direction.
    for (const std::unique_ptr<CNetStation>& station : network.Stations())
        if (station->m_Directions.size() >= 2)
            for (const CNetDirection& direction : station->m_Directions) join(station->m_pPoint, station->Target(direction));
    for (const CNetSide* side : network.Sides())
        if (side->Has(CNetSide::kAzimuthMeasured) || side->Has(CNetSide::kDistanceMeasured))
            join(side->m_pFirst, side->m_pSecond);
    // A part is anchored when any member is initial. With A initial, A–B joined and C alone, only
    // C is floating. The result is indexed by table position.
    std::vector<char> anchored(points.size(), 0);
    for (size_t k = 0; k < points.size(); ++k)
        if (points[k]->IsInitial()) anchored[root(static_cast<int>(k))] = 1;
    std::vector<char> floating(points.size(), 0);
    for (size_t k = 0; k < points.size(); ++k) floating[k] = !anchored[root(static_cast<int>(k))];
    return floating;
}

}  // namespace

// The classic single step first, so that ordinary values come out bit for bit as they always
// have; only a value more than a turn and a half away needs the remainder.
double ReduceHalfTurn(double value) {
    // For a value three turns plus 0.1 rad, one step leaves two turns plus 0.1, and remainder then
    // gives about 0.1. Non-finite values stay non-finite for IsFinite to catch.
    if (value > angle::kHalfTurn)
        value -= angle::kFullTurn;
    else if (value < -angle::kHalfTurn)
        value += angle::kFullTurn;
    if (std::fabs(value) > angle::kHalfTurn && std::isfinite(value)) value = std::remainder(value, angle::kFullTurn);
    return value;
}

bool IsFinite(const CLinearObservation& observation) {
    if (!std::isfinite(observation.m_dWeight) || !std::isfinite(observation.m_dFree)) return false;
    // Only the first m_nTerms coefficients are in use; the rest stay zero.
    for (int t = 0; t < observation.m_nTerms; ++t)
        if (!std::isfinite(observation.m_Coefficient[t])) return false;
    return true;
}

std::vector<CLinearObservation> LinearizeObservations(const CPlanNetwork& network) {
    std::vector<CLinearObservation> observations;
    ForEachObservation(network, [&](const CLinearObservation& observation) { observations.push_back(observation); });
    return observations;
}

void AppendStationObservations(const CPlanNetwork& network, const CNetStation& station,
                               std::vector<CLinearObservation>& observations) {
    // Appends to the list without clearing it, in the same order the full walk uses for this
    // station.
    ForEachStationObservation(network, station,
                              [&](const CLinearObservation& observation) { observations.push_back(observation); });
}

void AppendSideObservations(const CNetSide& side, std::vector<CLinearObservation>& observations) {
    ForEachSideObservation(side, [&](const CLinearObservation& observation) { observations.push_back(observation); });
}

void FormNormals(const CPlanNetwork& network, CSparseMatrix& normal, Eigen::VectorXd& rhs, bool sidePattern) {
    // Without a check, observations that are not finite are skipped silently.
    FormNormalsChecked(network, normal, rhs, sidePattern, nullptr);
}

CResidualSums ComputeResidualSums(const CPlanNetwork& network) {
    CResidualSums sums;
    // The count and the redundancy both start at minus the number of unknowns before Add is given
    // each observation in walk order.
    sums.m_nCount = -2 * static_cast<int64_t>(network.m_nUnknown);
    sums.m_nRedundancy = sums.m_nCount;
    ForEachObservation(network, [&](const CLinearObservation& observation) { sums.Add(observation); });
    return sums;
}

std::string JoinPointNames(const std::vector<std::string>& names) {
    std::string list;
    // With 25 names, the first 20 are listed and kMorePoints is formatted with 5.
    const size_t shown = std::min(names.size(), kNamedPointsLimit);
    for (size_t k = 0; k < shown; ++k) {
        if (k > 0) list += ", ";
        list += names[k];
    }
    if (names.size() > shown) list += Format(kMorePoints, static_cast<long long>(names.size() - shown));
    return list;
}

void SetUndetermined(CAdjustmentFailure& failure, std::vector<std::string> names) {
    // The message is built before names is moved into the failure, so the order of these two lines
    // matters.
    failure.m_strReason = Format(kNotDeterminedPoints, JoinPointNames(names));
    failure.m_Undetermined = std::move(names);
}

bool FormAndFactorize(const CPlanNetwork& network, bool sidePattern, CNormalSystem& system,
                      CAdjustmentFailure& failure) {
    // Clearing first means a true return leaves failure empty.
    failure = CAdjustmentFailure{};
    const std::vector<CNetPoint*>& points = network.Points();
    system.m_ByUnknown.assign(static_cast<size_t>(network.m_nUnknown), nullptr);
    bool anyInitial = false;
    for (const CNetPoint* point : points) {
        if (point->m_nUnknown >= 0)
            system.m_ByUnknown[point->m_nUnknown] = point;
        else
            anyInitial = true;
    }
    // An empty network passes this check and goes on with no unknowns.
    if (!anyInitial && !points.empty()) {
        // Without a fixed point the network can be shifted and turned as a whole.
        failure.m_strReason = kNoInitialPoints;
        for (const CNetPoint* point : points) failure.m_Undetermined.push_back(point->m_strName);
        return false;
    }

    CFormCheck check;
    FormNormalsChecked(network, system.m_Normal, system.m_Rhs, sidePattern, &check);
    std::vector<std::string> names;
    for (const CNetPoint* point : points) {
        const int i = point->m_nUnknown;
        // A point with unknowns is named, in table order, when no observation touches it or when
        // one that touches it cannot be linearised.
        if (i >= 0 && (!check.m_HasEquation[i] || check.m_NotLinearised[i])) names.push_back(point->m_strName);
    }
    if (!names.empty()) {
        SetUndetermined(failure, std::move(names));
        return false;
    }

    const int m = 2 * network.m_nUnknown;
    system.m_pSolver.reset();
    // With no unknowns there is nothing to factorise: success with no solver and an empty system.
    if (m == 0) return true;
    // A forced solver kind on the network overrides the choice made from the size m.
    system.m_pSolver = MakeNormalSolver(network.m_eForcedSolver.value_or(ChooseSolverKind(m)));
    if (system.m_pSolver->Factorize(system.m_Normal)) return true;

    std::vector<char> deficient(static_cast<size_t>(network.m_nUnknown), 0);
    // The solver reports coordinates. Dividing by 2 maps them to points, so unknown 7 marks point
    // 3. Numbers outside [0, m) are ignored.
    for (int unknown : system.m_pSolver->DeficientUnknowns())
        if (unknown >= 0 && unknown < m) deficient[unknown / 2] = 1;
    // Points in parts without an initial point are named too, whether the solver reported them or
    // not.
    const std::vector<char> floating = InFloatingParts(network);
    for (size_t k = 0; k < points.size(); ++k) {
        const CNetPoint* point = points[k];
        if (point->m_nUnknown >= 0 && (deficient[point->m_nUnknown] || floating[k])) names.push_back(point->m_strName);
    }
    if (names.empty())  // the solver refused N without naming an unknown: none can be trusted
        for (const CNetPoint* point : points)
            if (point->m_nUnknown >= 0) names.push_back(point->m_strName);
    SetUndetermined(failure, std::move(names));
    // The failed solver is dropped, so the system is not left holding a failed factorisation.
    system.m_pSolver.reset();
    return false;
}

double CPlanNetwork::UnitWeightError() const {
    const CResidualSums sums = ComputeResidualSums(*this);
    // NaN when the divisor is zero.
    if (sums.Divisor() == 0.0) return std::numeric_limits<double>::quiet_NaN();
    return std::sqrt(sums.m_dSum / sums.Divisor());
}

EAdjustResult CPlanNetwork::Adjust(double& mu, CAdjustmentFailure* failure, double* largestCorrection) {
    // Every failure path returns with mu at this initial value.
    mu = kInitialUnitWeightError;
    CAdjustmentFailure local;
    // why refers to the caller's failure, or to a local when none is given. It is cleared either
    // way.
    CAdjustmentFailure& why = failure ? *failure : local;
    why = CAdjustmentFailure{};

    const std::vector<CNetPoint*>& points = Points();
    std::vector<std::pair<double, double>> saved;
    bool corrected = false;
    // saved is indexed by table position and is used only after corrected is set, so a failure
    // before any change does nothing here.
    auto restore = [&]() {
        if (!corrected) return;
        for (size_t k = 0; k < points.size(); ++k) {
            points[k]->m_dX = saved[k].first;
            points[k]->m_dY = saved[k].second;
        }
        corrected = false;
    };
    try {
        CNormalSystem system;
        if (!FormAndFactorize(*this, false, system, why)) return EAdjustResult::NotDeterminable;
        // With no unknowns x is empty. Every point then has i < 0, so x is never indexed.
        const Eigen::VectorXd x = system.m_pSolver ? system.m_pSolver->Solve(system.m_Rhs) : Eigen::VectorXd();

        std::vector<std::string> notFinite;
        // The corrected coordinates are checked before anything is changed, so this failure leaves
        // the network as it was.
        for (const CNetPoint* point : points) {
            const int i = point->m_nUnknown;
            if (i < 0) continue;
            if (!std::isfinite(point->m_dX + x[2 * i]) || !std::isfinite(point->m_dY + x[2 * i + 1]))
                notFinite.push_back(point->m_strName);
        }
        if (!notFinite.empty()) {
            SetUndetermined(why, std::move(notFinite));
            return EAdjustResult::NotDeterminable;
        }

        // The old coordinates are saved and corrected is set before the first change, so both the
        // redundancy failure and bad_alloc can undo it.
        saved.reserve(points.size());
        for (const CNetPoint* point : points) saved.emplace_back(point->m_dX, point->m_dY);
        corrected = true;
        for (CNetPoint* point : points) {
            const int i = point->m_nUnknown;
            if (i < 0) continue;
            point->m_dX += x[2 * i];
            point->m_dY += x[2 * i + 1];
        }

        // The residuals are taken at the corrected coordinates.
        const CResidualSums sums = ComputeResidualSums(*this);
        if (sums.Divisor() == 0.0) {
            // Fewer observations than unknowns: the unit weight error has no value.
            restore();
            why.m_strReason = kNoRedundantMeasurements;
            return EAdjustResult::NotDeterminable;
        }
        mu = std::sqrt(sums.m_dSum / sums.Divisor());
        // The largest absolute correction over all unknowns, in metres, or 0 with no unknowns.
        if (largestCorrection) *largestCorrection = x.size() > 0 ? x.cwiseAbs().maxCoeff() : 0.0;
        return EAdjustResult::Done;
    } catch (const std::bad_alloc&) {
        restore();
        mu = kInitialUnitWeightError;
        why = CAdjustmentFailure{};
        why.m_strReason = kAdjustOutOfMemory;
        return EAdjustResult::OutOfMemory;
    }
}
