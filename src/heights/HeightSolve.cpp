/*
 * Computes heights on a built network in two ways. ApproximateNodeHeights carries heights outward
 * from the known nodes along the edges. SolveHeightNet runs CheckHeightNet, factorises the
 * weighted normal matrix of the unknowns, solves twice and writes the heights back only when they
 * and mu are finite. The solver, last right-hand side and solution stay in the network;
 * EdgeCofactors reads inverse entries from that solver, so it has values only after a successful
 * solve with at least one unknown.
 */
#include "heights/HeightSolve.h"

#include <cmath>
#include <new>
#include <numeric>
#include <utility>

#include "algebra/NormalSolver.h"
#include "core/text/Format.h"
#include "heights/HeightComputations.h"
#include "heights/HeightNet.h"

int ApproximateNodeHeights(CHeightNet& network) {
    const std::vector<CHeightNode*>& nodes = network.Nodes();
    const std::vector<CHeightEdge>& edges = network.Edges();
    int known = 0;
    for (const CHeightNode* node : nodes)
        if (node->IsKnown()) ++known;
    const int total = static_cast<int>(nodes.size());
    bool found = true;
    // Passes repeat while one finds a height; a node set earlier in map order already serves later
    // nodes in the same pass. Each node takes its height from the first edge, in creation order,
    // whose other end is known.
    while (known < total && found) {
        found = false;
        for (CHeightNode* node : nodes) {
            if (node->IsKnown()) continue;
            for (int index : node->m_Edges) {
                const CHeightEdge& edge = edges[static_cast<size_t>(index)];
                const bool atEnd = edge.m_pEnd == node;
                const CHeightNode* other = atEnd ? edge.m_pStart : edge.m_pEnd;
                // A line from a point back to itself finds the node itself here, still unknown,
                // and is skipped.
                if (!other->IsKnown()) continue;
                // From the start side H = H_start + h, from the end side H = H_end - h: a start of
                // 100.000 m with h = 0.950 m gives 100.950 m.
                node->m_dH = atEnd ? other->m_dH + edge.m_dH : other->m_dH - edge.m_dH;
                node->m_nFlags |= kNodeComputed;
                ++known;
                found = true;
                break;
            }
        }
    }
    return total - known;
}

namespace {

// Unknowns joined to no initial point through the lines (a line from a point back to itself
// joins nothing); union-find with every initial node merged into one element n.
std::vector<bool> UndeterminedUnknowns(const CHeightNet& network) {
    const int n = network.GetUnknownCount();
    std::vector<int> parent(static_cast<size_t>(n) + 1);
    std::iota(parent.begin(), parent.end(), 0);
    // Path halving: each step links k to its grandparent, keeping the trees shallow.
    auto root = [&](int k) {
        while (parent[k] != k) k = parent[k] = parent[parent[k]];
        return k;
    };
    for (const CHeightEdge& edge : network.Edges()) {
        // Every initial node maps to n, so a line touching one joins its other end to the ground
        // element.
        const int a = edge.m_pStart->m_nUnknown < 0 ? n : edge.m_pStart->m_nUnknown;
        const int b = edge.m_pEnd->m_nUnknown < 0 ? n : edge.m_pEnd->m_nUnknown;
        parent[root(a)] = root(b);
    }
    std::vector<bool> undetermined(static_cast<size_t>(n));
    const int ground = root(n);
    for (int k = 0; k < n; ++k) undetermined[k] = root(k) != ground;
    return undetermined;
}

std::string JoinNames(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        if (!text.empty()) text += kHeightNameListSeparator;
        text += name;
    }
    return text;
}

// The reason is formatted from names before they are moved into the failure.
void SetUndetermined(CHeightSolveFailure& failure, std::vector<std::string> names) {
    failure.m_strReason = Format(kHeightNetUndetermined, JoinNames(names));
    failure.m_Undetermined = std::move(names);
}

double HeightOf(const CHeightNode* node, const std::vector<double>& unknowns) {
    return node->m_nUnknown >= 0 ? unknowns[static_cast<size_t>(node->m_nUnknown)] : node->m_dH;
}

// mu in millimetres from the residuals at the given heights of the unknowns; 0 without a
// redundant line, where it has no value (CHeightNet::UnitWeightError tells so).
double UnitWeightErrorAt(const CHeightNet& network, const std::vector<double>& heights) {
    if (!network.HasRedundantLines()) return 0.0;
    const std::vector<CHeightEdge>& edges = network.Edges();
    double sum = 0.0;
    for (const CHeightEdge& edge : edges) {
        // v = H_start - H_end + h, the misclosure with its sign turned, in metres. Lines from a
        // point back to itself enter the sum with v = h and count in the redundancy.
        const double v = HeightOf(edge.m_pStart, heights) - HeightOf(edge.m_pEnd, heights) + edge.m_dH;
        sum += edge.Weight() * v * v;
    }
    const long long redundancy = static_cast<long long>(edges.size()) - network.GetUnknownCount();
    // HasRedundantLines makes the redundancy at least 1. Two lines to one unknown with v = 0.002
    // and -0.002 m and weight 1 give sum 8e-6 and mu = 1000 * sqrt(8e-6) ≈ 2.83 mm.
    return 1000.0 * std::sqrt(sum / static_cast<double>(redundancy));
}

}  // namespace

bool CheckHeightNet(const CHeightNet& network, CHeightSolveFailure& failure) {
    failure = CHeightSolveFailure();
    for (const CHeightEdge& edge : network.Edges()) {
        const double weight = edge.Weight();
        // A zero m or L gives an infinite weight, a negative L a negative one, and NaN fails
        // isfinite; the first such line in edge order is named.
        if (!std::isfinite(weight) || weight <= 0.0) {
            failure.m_strReason = Format(kHeightNetBadWeight, edge.m_pStart->m_strName, edge.m_pEnd->m_strName);
            return false;
        }
    }
    const std::vector<bool> undetermined = UndeterminedUnknowns(network);
    std::vector<std::string> names;
    for (const CHeightNode* node : network.Nodes())
        if (node->m_nUnknown >= 0 && undetermined[static_cast<size_t>(node->m_nUnknown)])
            names.push_back(node->m_strName);
    if (!names.empty()) {
        SetUndetermined(failure, std::move(names));
        return false;
    }
    // Every unknown is tied to an initial point by now, so there are at least as many lines as
    // unknowns: as many, and the heights are determined with no unit weight error; none at all,
    // and there is nothing to adjust.
    if (network.Edges().empty()) {
        failure.m_strReason = kHeightNetNoRedundancy;
        return false;
    }
    return true;
}

EHeightSolveResult SolveHeightNet(CHeightNet& network, CHeightSolveFailure& failure) {
    // Set first, so every NotDeterminable return leaves mu at kInitialHeightMu.
    network.m_dMu = kInitialHeightMu;
    if (!CheckHeightNet(network, failure)) return EHeightSolveResult::NotDeterminable;
    const int n = network.GetUnknownCount();
    const std::vector<CHeightEdge>& edges = network.Edges();
    try {
        std::vector<double> heights(static_cast<size_t>(n));
        for (const CHeightNode* node : network.Unknowns())
            heights[static_cast<size_t>(node->m_nUnknown)] = node->m_dH;
        std::unique_ptr<CNormalSolver> solver;
        Eigen::VectorXd rhs = Eigen::VectorXd::Zero(n);
        Eigen::VectorXd solution = Eigen::VectorXd::Zero(n);
        // With no unknowns nothing is solved: the solver stays null, rhs and solution are empty,
        // and only mu is computed.
        if (n > 0) {
            // A line from a point back to itself adds p - p to N and b: it is left out here.
            std::vector<Eigen::Triplet<double>> triplets;
            triplets.reserve(edges.size() * 4);
            for (const CHeightEdge& edge : edges) {
                const int i = edge.m_pStart->m_nUnknown;
                const int j = edge.m_pEnd->m_nUnknown;
                if (edge.m_pStart == edge.m_pEnd) continue;
                const double p = edge.Weight();
                // Observation H_end - H_start = h with weight p adds p to each unknown diagonal
                // and -p to the off-diagonal pair; an initial end adds nothing, its height being
                // fixed.
                if (i >= 0) triplets.emplace_back(i, i, p);
                if (j >= 0) triplets.emplace_back(j, j, p);
                if (i >= 0 && j >= 0) {
                    triplets.emplace_back(i, j, -p);
                    triplets.emplace_back(j, i, -p);
                }
            }
            CSparseMatrix normal(n, n);
            // setFromTriplets sums duplicates, so several lines between the same two nodes add
            // their weights.
            normal.setFromTriplets(triplets.begin(), triplets.end());
            solver = MakeNormalSolver(ChooseSolverKind(n));
            if (!solver->Factorize(normal)) {
                std::vector<std::string> names;
                // Every node is tied to an initial point by now; only extreme weights get here.
                for (int k : solver->DeficientUnknowns())
                    names.push_back(network.Unknowns()[static_cast<size_t>(k)]->m_strName);
                SetUndetermined(failure, std::move(names));
                return EHeightSolveResult::NotDeterminable;
            }
            // The problem is linear, so pass 0 reaches the solution up to rounding; pass 1
            // recomputes the residuals at the new heights and solves for what rounding left,
            // reusing the factorisation. m_Rhs and m_Solution keep pass 1's values.
            for (int pass = 0; pass < 2; ++pass) {
                rhs.setZero();
                for (const CHeightEdge& edge : edges) {
                    if (edge.m_pStart == edge.m_pEnd) continue;
                    const int i = edge.m_pStart->m_nUnknown;
                    const int j = edge.m_pEnd->m_nUnknown;
                    const double p = edge.Weight();
                    // v is computed minus measured; minimising the sum of p v^2 gives N dx = r
                    // with r_start += p v and r_end -= p v, and dx is added to the heights.
                    const double v = HeightOf(edge.m_pEnd, heights) - HeightOf(edge.m_pStart, heights) - edge.m_dH;
                    if (i >= 0) rhs[i] += p * v;
                    if (j >= 0) rhs[j] -= p * v;
                }
                solution = solver->Solve(rhs);
                for (int k = 0; k < n; ++k) heights[static_cast<size_t>(k)] += solution[k];
            }
        }

        const double mu = UnitWeightErrorAt(network, heights);
        bool finite = std::isfinite(mu);
        for (double h : heights) finite = finite && std::isfinite(h);
        if (!finite) {
            failure.m_strReason = kHeightNetNotFinite;
            return EHeightSolveResult::NotDeterminable;
        }

        // Reached only after every check passed; the node heights change here and nowhere earlier.
        for (CHeightNode* node : network.Unknowns())
            node->m_dH = heights[static_cast<size_t>(node->m_nUnknown)];
        network.m_pSolver = std::move(solver);
        network.m_Rhs.assign(rhs.data(), rhs.data() + rhs.size());
        network.m_Solution.assign(solution.data(), solution.data() + solution.size());
        network.m_dMu = mu;
        return EHeightSolveResult::Done;
    } catch (const std::bad_alloc&) {
        network.m_dMu = kInitialHeightMu;
        return EHeightSolveResult::OutOfMemory;
    }
}

std::vector<double> EdgeCofactors(const CHeightNet& network) {
    const std::vector<CHeightEdge>& edges = network.Edges();
    std::vector<double> cofactors(edges.size(), 0.0);
    // Without a solver (no unknowns, or no successful solve) every cofactor is 0.
    if (!network.m_pSolver) return cofactors;
    std::vector<std::pair<int, int>> positions;
    positions.reserve(edges.size() * 3);
    for (const CHeightEdge& edge : edges) {
        const int s = edge.m_pStart->m_nUnknown;
        const int e = edge.m_pEnd->m_nUnknown;
        // Positions go in the order (s,s), (e,e), (s,e) for unknown ends only; the loop below
        // reads the returned entries with one cursor in the same order, so both loops must stay in
        // step.
        if (s >= 0) positions.emplace_back(s, s);
        if (e >= 0) positions.emplace_back(e, e);
        if (s >= 0 && e >= 0) positions.emplace_back(s, e);
    }
    const std::vector<double> entries = network.m_pSolver->InverseEntries(positions);
    size_t next = 0;
    for (size_t k = 0; k < edges.size(); ++k) {
        const int s = edges[k].m_pStart->m_nUnknown;
        const int e = edges[k].m_pEnd->m_nUnknown;
        double q = 0.0;
        if (s >= 0) q += entries[next++];
        if (e >= 0) q += entries[next++];
        // An initial start and an unknown end with Q_ee = 0.25 give q = 0.25; two unknown ends
        // with Q_ss = 0.5, Q_ee = 0.4, Q_se = 0.3 give 0.5 + 0.4 - 0.6 = 0.3.
        if (s >= 0 && e >= 0) q -= 2.0 * entries[next++];
        // Rounding can take a vanishing sum (a line from a point back to itself) just below 0.
        cofactors[k] = q > 0.0 ? q : 0.0;
    }
    return cofactors;
}
