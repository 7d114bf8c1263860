// The adjustment of a large levelling network with both statements: 5,000 nodes on a 50 x 100
// grid (every 250th an initial benchmark), 10,000 lines of two sections each (the grid's
// neighbours plus 150 diagonals) through an inner point that is in the catalogue, in 40 tasks
// of 250 lines. The measured differences carry a few millimetres of noise.

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

#include "core/Prompt.h"
#include "heights/HeightComputations.h"
#include "model/SurveyObject.h"
#include "report/ReportText.h"

namespace {

// The grid's neighbour lines number 50 × 99 across plus 49 × 100 down, 9,850 in all; diagonals add
// to that count, and a new task opens after every kLinesPerTask lines.
constexpr int kRows = 50;
constexpr int kColumns = 100;
constexpr int kLines = 10000;
constexpr int kLinesPerTask = 250;

// Answers Yes to any question asked during a run and drops every message, so no benchmark waits on
// input.
class CYesPrompt : public CPrompt {
public:
    EPromptAnswer Ask(const std::string&, const std::string&, EPromptButtons, EPromptIcon) override {
        return EPromptAnswer::Yes;
    }
    void Inform(const std::string&, const std::string&, EPromptIcon) override {}
};

std::string NodeName(int k) { return "Рп" + std::to_string(k + 1); }

// Heights rise along both columns and rows: node 101 (row 1, column 1) lies at 100 + 0.37 + 0.21 =
// 100.58.
double TrueHeight(int k) { return 100.0 + 0.37 * (k % kColumns) + 0.21 * (k / kColumns); }

std::unique_ptr<CSurveyObject> MakeLevellingObject() {
    auto object = std::make_unique<CSurveyObject>("Нивелирная сеть");
    for (int k = 0; k < kRows * kColumns; ++k) {
        CControlPoint* point = object->m_Points.Lookup(NodeName(k), true);
        // Only every 250th node, 20 of the 5,000, gets a known height and flag 0x001; the other
        // nodes get no height here.
        if (k % 250 == 0) {
            point->m_dH = TrueHeight(k);
            point->m_nFlags = 0x001;
        }
    }
    // Fixed seeds make every run build the same network.
    std::mt19937 random(11);
    std::uniform_real_distribution<double> noise(-3.0, 3.0);
    std::uniform_real_distribution<double> length(0.3, 1.8);
    CHeightTask* task = nullptr;
    int lines = 0;
    auto addLine = [&](int a, int b) {
        if (!task || task->m_Lines.GetCount() == kLinesPerTask) {
            auto created = std::make_unique<CHeightTask>();
            created->m_strName = "Ходы " + std::to_string(object->m_HeightTasks.GetCount() + 1);
            created->m_nTaskFlag = 1;
            task = object->m_HeightTasks.Add(std::move(created));
        }
        // Each line gets its own inner point, created in the catalogue with no height.
        const std::string inner = "пк" + std::to_string(++lines);
        object->m_Points.Lookup(inner, true);
        // The difference is in millimetres: the true difference times 1,000, plus up to ±3 of
        // noise.
        const double h = (TrueHeight(b) - TrueHeight(a)) * 1000.0 + noise(random);
        auto line = std::make_unique<CHeightLine>();
        line->m_dWeight = 1.0;
        // The two sections carry 40 % and 60 % of h, so they sum to the whole difference; the
        // closing entry only names the end node.
        line->m_Sections.push_back({0, NodeName(a), h * 0.4, length(random)});
        line->m_Sections.push_back({0, inner, h * 0.6, length(random)});
        line->m_Sections.push_back({0, NodeName(b), 0.0, 0.0});
        task->m_Lines.Add(std::move(line));
    };
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            const int k = r * kColumns + c;
            if (c + 1 < kColumns) addLine(k, k + 1);
            if (r + 1 < kRows) addLine(k, k + kColumns);
        }
    for (int k = 0; lines < kLines; k += 33)
        if (k % kColumns + 1 < kColumns && k / kColumns + 1 < kRows) addLine(k, k + kColumns + 1);
    return object;
}

void BM_AdjustHeights(benchmark::State& state) {
    const std::unique_ptr<CSurveyObject> object = MakeLevellingObject();
    const int32_t tasks = static_cast<int32_t>(object->m_HeightTasks.GetCount());
    object->m_HeightTasks.m_nStatements = static_cast<uint16_t>(state.range(0));
    CYesPrompt prompt;
    // Approximate heights are computed once, before the loop, so each iteration times
    // AdjustHeights alone.
    ComputeApproxHeights(*object, 1, tasks, prompt);
    size_t reportLines = 0;
    for (auto _ : state) {
        CReportText report;
        const int32_t result = AdjustHeights(*object, 1, tasks, prompt, report);
        // A nonzero result marks the run as failed; the report line count kept is the last
        // iteration's.
        if (result != 0) state.SkipWithError("the adjustment refused the network");
        reportLines = report.GetLines().size();
        benchmark::DoNotOptimize(reportLines);
    }
    state.counters["nodes"] = kRows * kColumns;
    state.counters["lines"] = kLines;
    state.counters["report_lines"] = static_cast<double>(reportLines);
}
// Argument: the statements written (3 both, the target case; 0 none, the solve alone).
BENCHMARK(BM_AdjustHeights)->Arg(3)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_ComputeApproxHeights(benchmark::State& state) {
    const std::unique_ptr<CSurveyObject> object = MakeLevellingObject();
    const int32_t tasks = static_cast<int32_t>(object->m_HeightTasks.GetCount());
    CYesPrompt prompt;
    // Times the approximate heights alone, repeated on the same object.
    for (auto _ : state) benchmark::DoNotOptimize(ComputeApproxHeights(*object, 1, tasks, prompt));
}
BENCHMARK(BM_ComputeApproxHeights)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
