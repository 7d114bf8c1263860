// Building the planar network of a large project: a grid of 20,000 points in 100 tasks (one
// task per grid row of 200 stations), each station observing its east, south and south-east
// neighbours with directions and the first two with distances: 100,000 measurements.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "model/SurveyObject.h"
#include "planar/PlanComputations.h"
#include "planar/network/PlanNetwork.h"

namespace {

constexpr int kRows = 100;
constexpr int kColumns = 200;

std::string GridName(int row, int column) { return "пп" + std::to_string(row * kColumns + column + 1); }

std::unique_ptr<CSurveyObject> MakeGridObject() {
    auto object = std::make_unique<CSurveyObject>();
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            CControlPoint* point = object->m_Points.Lookup(GridName(row, column), true);
            point->m_dX = 1000.0 * row;
            point->m_dY = 1000.0 * column;
            if ((row + column) % 10 == 0) point->m_nFlags = 0x001;
        }
    for (int row = 0; row < kRows; ++row) {
        CPlanTask* task = object->m_PlanTasks.Add(std::make_unique<CPlanTask>());
        for (int column = 0; column < kColumns; ++column) {
            auto station = std::make_unique<CStation>();
            station->m_strName = GridName(row, column);
            const int targets[3][2] = {{row, column + 1}, {row + 1, column}, {row + 1, column + 1}};
            for (int k = 0; k < 3; ++k) {
                // The edges of the grid observe back into it, so every station has three rows.
                const int r = targets[k][0] < kRows ? targets[k][0] : row - 1;
                const int c = targets[k][1] < kColumns ? targets[k][1] : column - 1;
                CObservation& observation = station->m_Observations.emplace_back();
                observation.m_strTarget = GridName(r, c);
                observation.m_Direction.SetDms(45 * k, 10, 20.5);
                if (k < 2) {
                    observation.m_bHasDistance = true;
                    observation.m_Distance.m_dSlope = 1000.0;
                    observation.m_Distance.m_dHorizontal = 1000.0;
                }
            }
            task->m_Stations.Add(std::move(station));
        }
    }
    return object;
}

void BM_BuildPlanNetwork(benchmark::State& state) {
    const std::unique_ptr<CSurveyObject> object = MakeGridObject();
    size_t points = 0;
    size_t sides = 0;
    for (auto _ : state) {
        std::unique_ptr<CPlanNetwork> network = BuildPlanNetwork(*object, 1, kRows, nullptr);
        // The walks are part of every computation on the network.
        points = network->Points().size();
        sides = network->Sides().size();
        benchmark::DoNotOptimize(points);
        benchmark::DoNotOptimize(sides);
    }
    state.counters["points"] = static_cast<double>(points);
    state.counters["sides"] = static_cast<double>(sides);
    state.counters["measurements"] = kRows * kColumns * 5.0;
}
BENCHMARK(BM_BuildPlanNetwork)->Unit(benchmark::kMillisecond);

// The approximate computation of a long chain of stations between two initial points at its
// start: every round of the seven passes can only reach the next few points, so the work is
// the number of rounds times a walk over the network.
std::unique_ptr<CSurveyObject> MakeChainObject(int points) {
    auto object = std::make_unique<CSurveyObject>();
    auto name = [](int i) { return "ход" + std::to_string(i); };
    for (int i = 0; i < points; ++i) {
        CControlPoint* point = object->m_Points.Lookup(name(i), true);
        if (i < 2) {
            point->m_dX = 5000.0 + 250.0 * i;
            point->m_dY = 3000.0;
            point->m_nFlags = 0x003;
        }
    }
    CPlanTask* task = nullptr;
    for (int i = 1; i + 1 < points; ++i) {
        if (!task || !task->m_Stations.CanAdd()) task = object->m_PlanTasks.Add(std::make_unique<CPlanTask>());
        auto station = std::make_unique<CStation>();
        station->m_strName = name(i);
        CObservation& back = station->m_Observations.emplace_back();
        back.m_strTarget = name(i - 1);
        CObservation& fore = station->m_Observations.emplace_back();
        fore.m_strTarget = name(i + 1);
        fore.m_Direction.SetDms(180 - (i % 7), 15, 30.0);
        fore.m_bHasDistance = true;
        fore.m_Distance.m_dSlope = fore.m_Distance.m_dHorizontal = 250.0;
        task->m_Stations.Add(std::move(station));
    }
    return object;
}

void BM_ApproximateChain(benchmark::State& state) {
    const int points = static_cast<int>(state.range(0));
    const std::unique_ptr<CSurveyObject> object = MakeChainObject(points);
    const int32_t tasks = static_cast<int32_t>(object->m_PlanTasks.GetCount());
    long notComputed = 0;
    for (auto _ : state) {
        std::unique_ptr<CPlanNetwork> network = BuildPlanNetwork(*object, 1, tasks, nullptr);
        notComputed = network->ComputeApproximate();
        benchmark::DoNotOptimize(notComputed);
    }
    if (notComputed != 0) state.SkipWithError("the chain was not computed");
    state.counters["points"] = points;
}
BENCHMARK(BM_ApproximateChain)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
