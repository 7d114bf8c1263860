// The planar adjustment of generated networks of 100 to 10,000 points: a jittered grid of
// stations about 500 m apart, each sighting every point within 1.2 km by direction, a distance
// measured to each of those neighbours, a handful of initial points; measurements made from the
// true coordinates with 3" and 5 mm of noise, approximate coordinates a few centimetres off.
// Timed: Adjust; Adjust + EstimatePrecision; the whole output of the command (Adjust,
// precision and the three statements into a report text); and the same with the fourth
// statement, the diagnostics sharing the factorisation with the precision as the command does.
// Targets: 2,000 points with all three statements under 0.5 s, 10,000 points under 5 s, memory
// growing about linearly; at 10,000 points the fourth statement adds under 50 % to the three.
//
// Run one size at a time to read its peak memory, e.g.
//   /usr/bin/time -v PlanAdjustBench --benchmark_filter='AllStatements/10000'
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "algebra/SparseNormalSolver.h"
#include "model/settings/ObjectSettings.h"
#include "model/PointCatalog.h"
#include "planar/adjustment/NormalSystem.h"
#include "planar/adjustment/PlanAdjustment.h"
#include "planar/diagnostics/NetworkDiagnostics.h"
#include "planar/network/PlanNetwork.h"
#include "planar/statements/PlanStatements.h"
#include "report/ReportText.h"

namespace {

constexpr double kSpacing = 500.0;
constexpr double kReach = 1200.0;
constexpr double kRho = 206264.80624709636;
constexpr double kTwoPi = 6.283185307179586;

double Wrap(double angle) {
    angle = std::fmod(angle, kTwoPi);
    return angle < 0 ? angle + kTwoPi : angle;
}

struct CBenchNetwork {
    CPointCatalog m_Catalog;  // outlives the network
    std::unique_ptr<CPlanNetwork> m_pNetwork;
    std::vector<std::pair<double, double>> m_Approximate;  // by Points() order
    size_t m_nObservations = 0;
};

std::unique_ptr<CBenchNetwork> MakeNetwork(int points) {
    auto bench = std::make_unique<CBenchNetwork>();
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(points))));
    const int rows = (points + columns - 1) / columns;
    std::mt19937 random(20240611u + static_cast<unsigned>(points));
    std::uniform_real_distribution<double> jitter(-0.2 * kSpacing, 0.2 * kSpacing);
    std::uniform_real_distribution<double> offset(-0.05, 0.05);
    std::normal_distribution<double> angleNoise(0.0, 3.0 / kRho);
    std::normal_distribution<double> distanceNoise(0.0, 0.005);

    auto name = [](int index) { return "п" + std::to_string(index + 1); };
    std::vector<std::pair<double, double>> truth(static_cast<size_t>(points));
    // A handful of initial points: the four corners, the middle, and one per 2,000 points more.
    std::vector<char> initial(static_cast<size_t>(points), 0);
    for (int index : {0, columns - 1, (rows - 1) * columns, points - 1, points / 2}) initial[index] = 1;
    for (int k = 1; k < points / 2000; ++k) initial[(k * 7919) % points] = 1;
    for (int index = 0; index < points; ++index) {
        const int row = index / columns;
        const int column = index % columns;
        truth[index] = {5000.0 + row * kSpacing + jitter(random), 8000.0 + column * kSpacing + jitter(random)};
        CControlPoint* point = bench->m_Catalog.Lookup(name(index), true);
        point->m_nFlags = initial[index] ? 0x001 : 0x004;
        point->m_dX = truth[index].first + (initial[index] ? 0.0 : offset(random));
        point->m_dY = truth[index].second + (initial[index] ? 0.0 : offset(random));
    }

    bench->m_pNetwork = std::make_unique<CPlanNetwork>(bench->m_Catalog);
    CPlanNetwork& network = *bench->m_pNetwork;
    const int span = static_cast<int>(std::ceil(kReach / (0.6 * kSpacing)));
    for (int index = 0; index < points; ++index) {
        const int row = index / columns;
        const int column = index % columns;
        CNetPoint* at = network.FindPoint(name(index), true);
        // The targets of a station are sighted in one round, clockwise.
        std::vector<std::pair<double, int>> targets;
        for (int r = row - span; r <= row + span; ++r)
            for (int c = column - span; c <= column + span; ++c) {
                const int other = r * columns + c;
                if (r < 0 || c < 0 || c >= columns || other >= points || other == index) continue;
                const double dx = truth[other].first - truth[index].first;
                const double dy = truth[other].second - truth[index].second;
                if (std::hypot(dx, dy) <= kReach) targets.emplace_back(Wrap(std::atan2(dy, dx)), other);
            }
        std::sort(targets.begin(), targets.end());
        CNetStation* station = network.AddStation(at, 3.0);
        const double orientation = targets.empty() ? 0.0 : targets.front().first;
        for (const auto& [azimuth, other] : targets) {
            CNetPoint* target = network.FindPoint(name(other), true);
            network.AddDirection(station, target, Wrap(azimuth - orientation + angleNoise(random)));
            ++bench->m_nObservations;
            if (other > index) {
                const double d = std::hypot(truth[other].first - truth[index].first,
                                            truth[other].second - truth[index].second);
                network.AddDistance(at, target, d + distanceNoise(random), 0.005);
                ++bench->m_nObservations;
            }
        }
    }
    for (const CNetPoint* point : network.Points()) bench->m_Approximate.emplace_back(point->m_dX, point->m_dY);
    return bench;
}

void Restore(CBenchNetwork& bench) {
    const std::vector<CNetPoint*>& points = bench.m_pNetwork->Points();
    for (size_t k = 0; k < points.size(); ++k) {
        points[k]->m_dX = bench.m_Approximate[k].first;
        points[k]->m_dY = bench.m_Approximate[k].second;
    }
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

enum EWork { kAdjustOnly, kWithPrecision, kAllStatements, kAllFourStatements };

// The statements as the command writes them for the selection 15.
size_t WriteFourStatements(const CPlanNetwork& network, const CObjectSettings& settings) {
    std::optional<CPrecisionEstimate> precision;
    std::optional<CNetworkDiagnostics> diagnostics;
    WithCofactorSystem(network, nullptr, [&](const CCofactorSystem& cofactors) {
        precision = EstimatePrecision(network, cofactors);
        diagnostics = ComputeDiagnostics(network, cofactors, DiagnosticLevels(settings));
    });
    if (!precision || !diagnostics) return 0;
    CReportText report;
    WriteCoordinateStatement(network, report, settings);
    WritePrecisionStatement(*precision, report);
    WriteMeasurementStatement(network, report, settings);
    WriteDiagnosticStatement(*diagnostics, report, settings);
    return report.GetLines().size();
}

void RunAdjustment(benchmark::State& state, EWork work) {
    const int points = static_cast<int>(state.range(0));
    const std::unique_ptr<CBenchNetwork> bench = MakeNetwork(points);
    const CObjectSettings settings;
    double mu = 0.0;
    size_t lines = 0;
    for (auto _ : state) {
        Restore(*bench);
        if (bench->m_pNetwork->Adjust(mu) != EAdjustResult::Done) {
            state.SkipWithError("the network was not adjusted");
            return;
        }
        if (work == kAdjustOnly) continue;
        if (work == kAllFourStatements) {
            lines = WriteFourStatements(*bench->m_pNetwork, settings);
            if (lines == 0) {
                state.SkipWithError("no precision or diagnostics");
                return;
            }
            continue;
        }
        CPrecisionEstimate estimate;
        if (!EstimatePrecision(*bench->m_pNetwork, estimate)) {
            state.SkipWithError("no precision");
            return;
        }
        if (work == kWithPrecision) {
            benchmark::DoNotOptimize(estimate.m_Rows.data());
            continue;
        }
        CReportText report;
        WriteCoordinateStatement(*bench->m_pNetwork, report, settings);
        WritePrecisionStatement(estimate, report);
        WriteMeasurementStatement(*bench->m_pNetwork, report, settings);
        lines = report.GetLines().size();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["points"] = points;
    state.counters["unknowns"] = 2.0 * bench->m_pNetwork->m_nUnknown;
    state.counters["observations"] = static_cast<double>(bench->m_nObservations);
    state.counters["mu"] = mu;
    if (work == kAllStatements || work == kAllFourStatements) state.counters["lines"] = static_cast<double>(lines);
    state.counters["peak_MB"] = PeakMegabytes();
}

void BM_Adjust(benchmark::State& state) { RunAdjustment(state, kAdjustOnly); }
void BM_AdjustPrecision(benchmark::State& state) { RunAdjustment(state, kWithPrecision); }
void BM_AdjustAllStatements(benchmark::State& state) { RunAdjustment(state, kAllStatements); }
void BM_AdjustAllFourStatements(benchmark::State& state) { RunAdjustment(state, kAllFourStatements); }

// The parts of one adjustment: forming N, and factorising it with the sparse solver.
void BM_FormAndFactorize(benchmark::State& state) {
    const std::unique_ptr<CBenchNetwork> bench = MakeNetwork(static_cast<int>(state.range(0)));
    CSparseMatrix normal;
    Eigen::VectorXd rhs;
    CSparseNormalSolver solver;
    for (auto _ : state) {
        FormNormals(*bench->m_pNetwork, normal, rhs);
        if (!solver.Factorize(normal)) {
            state.SkipWithError("N is not positive definite");
            return;
        }
    }
    state.counters["N_nonzeros"] = static_cast<double>(normal.nonZeros());
    state.counters["L_nonzeros"] = static_cast<double>(solver.FactorNonZeros());
}

// The parts the fourth statement adds, on the adjusted network: the diagnostics from a cofactor
// system already factorised (as the command shares it with the precision), and the statement.
void BM_DiagnosticsParts(benchmark::State& state) {
    const std::unique_ptr<CBenchNetwork> bench = MakeNetwork(static_cast<int>(state.range(0)));
    double mu = 0.0;
    if (bench->m_pNetwork->Adjust(mu) != EAdjustResult::Done) {
        state.SkipWithError("the network was not adjusted");
        return;
    }
    const CObjectSettings settings;
    CCofactorSystem cofactors;
    CAdjustmentFailure failure;
    if (!FormCofactorSystem(*bench->m_pNetwork, cofactors, failure)) {
        state.SkipWithError("no cofactor system");
        return;
    }
    // The selected inverse is made on the first request, as the precision would have made it.
    benchmark::DoNotOptimize(EstimatePrecision(*bench->m_pNetwork, cofactors).m_Rows.data());
    const bool statementOnly = state.range(1) != 0;
    const CNetworkDiagnostics ready = ComputeDiagnostics(*bench->m_pNetwork, cofactors, DiagnosticLevels(settings));
    for (auto _ : state) {
        if (statementOnly) {
            CReportText report;
            WriteDiagnosticStatement(ready, report, settings);
            benchmark::DoNotOptimize(report.GetLines().data());
        } else {
            const CNetworkDiagnostics diagnostics =
                ComputeDiagnostics(*bench->m_pNetwork, cofactors, DiagnosticLevels(settings));
            benchmark::DoNotOptimize(diagnostics.m_Observations.data());
        }
    }
}

BENCHMARK(BM_DiagnosticsParts)->ArgNames({"points", "statement"})->Args({10000, 0})->Args({10000, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormAndFactorize)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Adjust)->Arg(100)->Arg(1000)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AdjustPrecision)->Arg(100)->Arg(1000)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AdjustAllStatements)->Arg(100)->Arg(1000)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AdjustAllFourStatements)->Arg(100)->Arg(1000)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
