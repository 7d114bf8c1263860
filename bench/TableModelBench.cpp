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

namespace {
constexpr int kPoints = 100000;
constexpr int kScreenRows = 60;

// The table says nothing while it is filled; a refusal would only be counted.
class CQuietPrompt : public CPrompt {
public:
    EPromptAnswer Ask(const std::string&, const std::string&, EPromptButtons, EPromptIcon) override {
        return EPromptAnswer::Yes;
    }
    void Inform(const std::string&, const std::string&, EPromptIcon) override {}
};

struct CProject {
    CProject() {
        static const char* const prefixes[] = {"Пункт ", "Rp", "ОП-", "ёлка ", "Марка "};
        for (int i = 0; i < kPoints; ++i) {
            CControlPoint* point = m_Object.m_Points.Lookup(Format("%s%d", prefixes[i % 5], (i * 7919) % kPoints), true);
            point->m_dX = 5000.0 + i * 0.731;
            point->m_dY = 3000.0 + (i % 977) * 1.137;
            point->m_nFlags = i % 50 == 0 ? point_flags::kInitial : point_flags::kComputed;
        }
    }
    CSurveyObject m_Object;
    CMemoryProfile m_Profile;
    CQuietPrompt m_Prompt;
    CReportText m_Report;
    CTableContext m_Context{m_Object, m_Profile, m_Prompt, m_Report};
};

CProject& Project() {
    static CProject project;
    return project;
}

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
