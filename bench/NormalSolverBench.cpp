// The linear algebra of large planar adjustments: normal matrices shaped like those of real
// networks (points on a jittered grid, each observed by distance and direction angle to every
// neighbour within 2.4 grid spacings, about 18 neighbours; four corner points fixed), then
// Factorize + Solve + the entries of N^-1 the precision estimation asks for (every point's 2x2
// block, every observed pair's 4x4 block). Sparse solver at 1,000, 2,000 and 10,000 points, the
// dense solver at 1,000 for comparison. Targets for the whole adjustment: 2,000 points < 0.5 s,
// 10,000 points < 5 s, memory growing about linearly.
//
// Run one size at a time to read its peak memory: --benchmark_filter=Sparse/10000
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "algebra/NormalSolver.h"
#include "algebra/SparseNormalSolver.h"

namespace {

// kReach is 960 m; kRhoSquared / 25 is (ρ/5)², the weight of a direction with a 5" error when its
// coefficients are in radians.
constexpr double kSpacing = 400.0;
constexpr double kReach = 2.4 * kSpacing;
constexpr double kRhoSquared = 42545170296.15221;

// m_Normal and m_Rhs form the normal system over the free coordinates; m_Positions lists the (row,
// column) entries of N^-1 to request.
struct CBenchNetwork {
    CSparseMatrix m_Normal;
    Eigen::VectorXd m_Rhs;
    std::vector<std::pair<int, int>> m_Positions;
};

CBenchNetwork MakeNetwork(int points) {
    // columns starts at floor(sqrt(points)) and drops until it divides points, so rows × columns
    // equals points exactly: 1,000 gives 25 × 40, 2,000 gives 40 × 50.
    int columns = static_cast<int>(std::sqrt(static_cast<double>(points)));
    while (points % columns != 0) {
        --columns;
    }
    const int rows = points / columns;
    std::mt19937 random(2024);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::vector<double> x(points), y(points);
    std::vector<int> unknown(points);
    const std::vector<int> fixed{0, columns - 1, points - columns, points - 1};
    int m = 0;
    for (int p = 0; p < points; ++p) {
        x[p] = (p / columns + 0.2 * unit(random)) * kSpacing;
        y[p] = (p % columns + 0.2 * unit(random)) * kSpacing;
        // Fixed corners get -1 and no unknowns; every other point gets the index of its X, with Y
        // right after, so 1,000 points give 1,992 unknowns.
        unknown[p] = std::find(fixed.begin(), fixed.end(), p) != fixed.end() ? -1 : 2 * m++;
    }
    CBenchNetwork network;
    network.m_Rhs = Eigen::VectorXd::Zero(2 * m);
    std::vector<Eigen::Triplet<double, int>> terms;
    // Coefficients are ordered X_a, Y_a, X_b, Y_b: r / 2 picks the point, r % 2 the coordinate.
    // Rows and columns of a fixed point are dropped; the rest add weight·a·aᵀ to N and weight·l·a
    // to the right side.
    auto add = [&](int a, int b, const double (&coefficients)[4], double weight, double freeTerm) {
        const int index[2] = {unknown[a], unknown[b]};
        for (int r = 0; r < 4; ++r) {
            if (index[r / 2] < 0) {
                continue;
            }
            const int row = index[r / 2] + r % 2;
            network.m_Rhs[row] += weight * freeTerm * coefficients[r];
            for (int c = 0; c < 4; ++c) {
                if (index[c / 2] >= 0) {
                    terms.emplace_back(row, index[c / 2] + c % 2, weight * coefficients[r] * coefficients[c]);
                }
            }
        }
    };
    // Each free point's own 2×2 block of N^-1 is requested.
    for (int u : unknown) {
        if (u >= 0) {
            for (int i = 0; i < 2; ++i) {
                for (int j = 0; j < 2; ++j) {
                    network.m_Positions.emplace_back(u + i, u + j);
                }
            }
        }
    }
    // Jitter of ±0.2 spacing at both ends stretches a pair's grid offset by up to 0.4, so band =
    // ceil(2.8) + 1 = 4 covers every pair within kReach; skipping b <= a takes each pair once.
    const int band = static_cast<int>(std::ceil(2.4 + 0.4)) + 1;
    for (int a = 0; a < points; ++a) {
        const int ra = a / columns;
        const int ca = a % columns;
        for (int rb = ra; rb <= std::min(rows - 1, ra + band); ++rb) {
            for (int cb = std::max(0, ca - band); cb <= std::min(columns - 1, ca + band); ++cb) {
                const int b = rb * columns + cb;
                if (b <= a) {
                    continue;
                }
                const double dx = x[b] - x[a];
                const double dy = y[b] - y[a];
                const double s = std::hypot(dx, dy);
                if (s > kReach) {
                    continue;
                }
                // Derivatives of the distance, weighted for a 5 mm error (1 / 0.005² = 40,000),
                // with a free term of up to ±1 cm.
                const double distance[4] = {-dx / s, -dy / s, dx / s, dy / s};
                add(a, b, distance, 1.0 / (0.005 * 0.005), 0.01 * unit(random));
                const double s2 = s * s;
                // Derivatives of atan2(dy, dx) in radians per metre, e.g. dy/s² for X_a; the free
                // term is up to ±1e-5 rad.
                const double direction[4] = {dy / s2, -dx / s2, -dy / s2, dx / s2};
                add(a, b, direction, kRhoSquared / 25.0, 1e-5 * unit(random));
                // Only when both points are free: the pair's two off-diagonal 2×2 blocks, which
                // with the points' own blocks make its full 4×4 block.
                if (unknown[a] >= 0 && unknown[b] >= 0) {
                    for (int i = 0; i < 2; ++i) {
                        for (int j = 0; j < 2; ++j) {
                            network.m_Positions.emplace_back(unknown[a] + i, unknown[b] + j);
                            network.m_Positions.emplace_back(unknown[b] + j, unknown[a] + i);
                        }
                    }
                }
            }
        }
    }
    network.m_Normal.resize(2 * m, 2 * m);
    // setFromTriplets sums the repeated (row, column) terms that several observations put on one
    // entry.
    network.m_Normal.setFromTriplets(terms.begin(), terms.end());
    network.m_Normal.makeCompressed();
    return network;
}

// ru_maxrss is taken as kilobytes; it is the process's peak so far, so it never falls between
// runs.
double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void RunAdjustment(benchmark::State& state, ESolverKind kind) {
    const CBenchNetwork network = MakeNetwork(static_cast<int>(state.range(0)));
    using CClock = std::chrono::steady_clock;
    double factorize = 0.0, solve = 0.0, inverse = 0.0;
    std::int64_t factorNonZeros = 0;
    // The network is built once, untimed; each iteration uses a fresh solver and times
    // factorising, solving and the N^-1 entries separately.
    for (auto _ : state) {
        const std::unique_ptr<CNormalSolver> solver = MakeNormalSolver(kind);
        const auto t0 = CClock::now();
        if (!solver->Factorize(network.m_Normal)) {
            state.SkipWithError("normal matrix not positive definite");
            return;
        }
        const auto t1 = CClock::now();
        const Eigen::VectorXd x = solver->Solve(network.m_Rhs);
        const auto t2 = CClock::now();
        const std::vector<double> q = solver->InverseEntries(network.m_Positions);
        const auto t3 = CClock::now();
        benchmark::DoNotOptimize(x.data());
        benchmark::DoNotOptimize(q.data());
        factorize += std::chrono::duration<double>(t1 - t0).count();
        solve += std::chrono::duration<double>(t2 - t1).count();
        inverse += std::chrono::duration<double>(t3 - t2).count();
        // Only the sparse solver reports its factor's nonzeros; with the dense one nnz_L stays 0.
        if (const auto* sparse = dynamic_cast<const CSparseNormalSolver*>(solver.get())) {
            factorNonZeros = sparse->FactorNonZeros();
        }
    }
    state.counters["unknowns"] = static_cast<double>(network.m_Normal.rows());
    state.counters["nnz_N"] = static_cast<double>(network.m_Normal.nonZeros());
    state.counters["nnz_L"] = static_cast<double>(factorNonZeros);
    state.counters["entries"] = static_cast<double>(network.m_Positions.size());
    // kAvgIterations divides each summed phase time by the iteration count.
    state.counters["factorize_s"] = benchmark::Counter(factorize, benchmark::Counter::kAvgIterations);
    state.counters["solve_s"] = benchmark::Counter(solve, benchmark::Counter::kAvgIterations);
    state.counters["inverse_s"] = benchmark::Counter(inverse, benchmark::Counter::kAvgIterations);
    state.counters["peak_rss_MB"] = PeakResidentMegabytes();
}

void Sparse(benchmark::State& state) { RunAdjustment(state, ESolverKind::Sparse); }
void Dense(benchmark::State& state) { RunAdjustment(state, ESolverKind::Dense); }

}  // namespace

BENCHMARK(Sparse)->Arg(1000)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Dense)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

BENCHMARK_MAIN();
