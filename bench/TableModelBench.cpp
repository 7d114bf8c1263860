// The control point catalogue table over a project of 100,000 points: building the model and
// filling it from the catalogue, sorting it by the point name through a header click, and the
// texts of one screen of 60 rows. Targets: build and fill < 0.3 s, sort < 0.3 s, one screen
// < 1 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/text/Format.h"
#include "grid/controller/GridController.h"
#include "model/SurveyObject.h"
#include "model/settings/Profile.h"
#include "report/ReportText.h"
#include "core/Prompt.h"
#include "tables/TableFactory.h"
#include "tables/TableListing.h"
#include "support/LargeCatalogue.h"

namespace {

using namespace bench_catalogue;
constexpr int kScreenRows = 60;

void BM_CatalogueBuildAndFill(benchmark::State& state) {
    CProject& project = Project();
    for (auto _ : state) {
        auto table = CreateNodeTable(project.m_Context, kNodePointCatalog);
        benchmark::DoNotOptimize(table->GetRowCount());
    }
}
BENCHMARK(BM_CatalogueBuildAndFill)->Unit(benchmark::kMillisecond);

void BM_CatalogueSortByName(benchmark::State& state) {
    auto table = CreateNodeTable(Project().m_Context, kNodePointCatalog);
    CGridController controller;
    controller.SetSheet(table.get());
    for (auto _ : state) controller.ClickHeader(0, -1);  // each click flips the direction
}
BENCHMARK(BM_CatalogueSortByName)->Unit(benchmark::kMillisecond);

void BM_CatalogueScreenTexts(benchmark::State& state) {
    auto table = CreateNodeTable(Project().m_Context, kNodePointCatalog);
    const std::vector<CGridCell> columns = ShownColumns(*table);
    const int top = kPoints / 2;
    for (auto _ : state) {
        size_t length = 0;
        for (int row = top; row < top + kScreenRows; ++row)
            for (const CGridCell& cell : columns) length += table->GetText(row, cell.m_nColumn, cell.m_nSub).size();
        benchmark::DoNotOptimize(length);
    }
}
BENCHMARK(BM_CatalogueScreenTexts)->Unit(benchmark::kMicrosecond);

// A station with 2,000 observations, each with a direction and a distance.
struct CStationProject {
    CStationProject() {
        CPlanTask* task = m_Project.m_Object.m_PlanTasks.Add(std::make_unique<CPlanTask>());
        auto station = std::make_unique<CStation>();
        station->m_strName = "Ст1";
        for (int i = 0; i < kObservations; ++i) {
            CObservation observation;
            observation.m_strTarget = Format("Т%d", i + 1);
            observation.m_Direction.SetRadians(i * 0.003);
            observation.m_bHasDistance = true;
            observation.m_Distance.m_dSlope = 100.0 + i * 0.25;
            observation.m_Distance.Reduce();
            station->m_Observations.push_back(observation);
        }
        m_nStation = task->m_Stations.Add(std::move(station))->GetId();
        m_nTask = task->GetId();
    }
    static constexpr int kObservations = 2000;
    CProject m_Project;
    int32_t m_nStation = 0;
    int32_t m_nTask = 0;
};

void BM_StationObservationsBuildAndFill(benchmark::State& state) {
    static CStationProject project;
    const uint32_t key = MakeNodeKey(kNodePlanStation, project.m_nStation, project.m_nTask);
    for (auto _ : state) {
        auto table = CreateNodeTable(project.m_Project.m_Context, key);
        benchmark::DoNotOptimize(table->GetRowCount());
    }
}
BENCHMARK(BM_StationObservationsBuildAndFill)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
