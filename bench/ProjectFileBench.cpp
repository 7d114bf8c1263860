// Reading and writing a large project: 100,000 control points and 10,000 stations with 50,000
// observations. Target: each direction well under one second.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/text/Format.h"
#include "io/ProjectFile.h"
#include "model/settings/Profile.h"
#include "model/SurveyObject.h"

namespace {
// Builds a project of 100,000 control points and 10,000 stations in memory, then times writing it
// to project text and reading that text back. The write benchmark serializes the same object on
// every iteration. The read benchmark parses one text, made on first use by LargeProjectText, and
// stops with an error if no object comes back or its point count differs from kPoints.
constexpr int kPoints = 100000;
constexpr int kStations = 10000;
constexpr int kObservationsPerStation = 5;
constexpr int kStationsPerTask = 250;

std::unique_ptr<CSurveyObject> MakeLargeProject() {
    auto object = std::make_unique<CSurveyObject>("Большой объект");
    for (int i = 0; i < kPoints; ++i) {
        CControlPoint* point = object->m_Points.Lookup(Format("Пункт %d", i), true);
        point->m_dX = 5000.0 + i * 0.731;
        point->m_dY = 3000.0 + (i % 977) * 1.137;
        point->m_dH = 100.0 + (i % 311) * 0.0173;
        point->m_nFlags = (i % 50 == 0) ? 0x003 : 0x004;
        point->m_strCode = "0101";
    }
    CPlanTask* task = nullptr;
    for (int s = 0; s < kStations; ++s) {
        // A new task starts every 250 stations, so the 10,000 stations fill 40 tasks named "Сеть
        // 1" to "Сеть 40"; s = 0 sets task before the first station is added.
        if (s % kStationsPerTask == 0) {
            task = object->m_PlanTasks.Add(std::make_unique<CPlanTask>());
            task->m_strName = Format("Сеть %d", s / kStationsPerTask + 1);
        }
        auto station = std::make_unique<CStation>();
        // Station names step by 7 through the points, wrapping at kPoints; s = 3 gives "Пункт 21".
        station->m_strName = Format("Пункт %d", s * 7 % kPoints);
        for (int k = 0; k < kObservationsPerStation; ++k) {
            CObservation observation;
            observation.m_strTarget = Format("Пункт %d", (s * 7 + k * 13 + 1) % kPoints);
            observation.m_Direction.SetDms(k * 61 % 360, (s + k) % 60, 12.345 + k);
            // Only k = 0, 2 and 4 carry a distance: three of the five observations.
            if (k % 2 == 0) {
                observation.m_bHasDistance = true;
                observation.m_Distance.m_dSlope = 250.0 + k * 17.125 + s * 0.001;
                observation.m_Distance.Reduce();
            }
            station->m_Observations.push_back(observation);
        }
        task->m_Stations.Add(std::move(station));
    }
    return object;
}

const std::string& LargeProjectText() {
    // The static local builds a second project and its text once, on the first call, and both
    // benchmarks reuse that text.
    static const std::string text = WriteProjectText(*MakeLargeProject());
    return text;
}

void BM_WriteLargeProject(benchmark::State& state) {
    auto object = MakeLargeProject();
    for (auto _ : state) {
        std::string text = WriteProjectText(*object);
        benchmark::DoNotOptimize(text.data());
    }
    // The byte count is read after the timed loop, so building the cached text is not timed.
    state.counters["bytes"] = static_cast<double>(LargeProjectText().size());
}
BENCHMARK(BM_WriteLargeProject)->Unit(benchmark::kMillisecond);

void BM_ReadLargeProject(benchmark::State& state) {
    const std::string& text = LargeProjectText();
    for (auto _ : state) {
        CMemoryProfile profile;
        CProjectReadResult result = ReadProjectText(text, profile);
        if (!result.m_pObject || result.m_pObject->m_Points.GetCount() != kPoints)
            state.SkipWithError("the large project did not read back");
        benchmark::DoNotOptimize(result.m_pObject.get());
    }
}
BENCHMARK(BM_ReadLargeProject)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
