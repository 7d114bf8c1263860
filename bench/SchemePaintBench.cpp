// The scheme of a large project: 100,000 catalogue points on a jittered grid of 400 x 250
// points 25 m apart (10 km x 6.25 km) and 50,000 measured sides (a direction and a distance
// each) from 12,500 stations in 50 tasks. One full paint fitted to the whole object into a
// client of 1600 x 1000, one paint zoomed in on 1 % of its area, and the building of the
// drawing list and its index after a change of the object. The canvas only counts calls, so
// the figures are those of the scheme's own work. Targets: fitted paint < 250 ms, zoomed paint
// < 20 ms.

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

#include "model/SurveyObject.h"
#include "scheme/SchemePainter.h"

namespace {

constexpr int kRows = 250;
constexpr int kColumns = 400;
constexpr double kSpacing = 25.0;
constexpr int kStationsPerTask = 250;
constexpr int kSidesPerStation = 4;
constexpr int kSides = 50000;
constexpr int kClientWidth = 1600;
constexpr int kClientHeight = 1000;

std::string PointName(int index) { return "пп" + std::to_string(index + 1); }

std::unique_ptr<CSurveyObject> MakeObject() {
    auto object = std::make_unique<CSurveyObject>();
    std::mt19937 random(2024);
    std::uniform_real_distribution<double> jitter(-8.0, 8.0);
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            const int index = row * kColumns + column;
            CControlPoint* point = object->m_Points.Lookup(PointName(index), true);
            point->m_dX = 6100000.0 + row * kSpacing + jitter(random);
            point->m_dY = 4300000.0 + column * kSpacing + jitter(random);
            point->m_nFlags = index % 20 == 0 ? point_flags::kInitial : point_flags::kComputed;
        }
    // Every second point of every fourth row is a station observing its east, north, north-east
    // and north-west neighbours.
    CPlanTask* task = nullptr;
    int sides = 0;
    for (int row = 0; row + 1 < kRows && sides < kSides; row += 4)
        for (int column = 1; column + 1 < kColumns && sides < kSides; column += 2) {
            if (!task || task->m_Stations.GetCount() == kStationsPerTask)
                task = object->m_PlanTasks.Add(std::make_unique<CPlanTask>());
            auto station = std::make_unique<CStation>();
            const int index = row * kColumns + column;
            station->m_strName = PointName(index);
            for (int target : {index + 1, index + kColumns, index + kColumns + 1, index + kColumns - 1}) {
                CObservation& observation = station->m_Observations.emplace_back();
                observation.m_strTarget = PointName(target);
                observation.m_bHasDistance = true;
                observation.m_Distance.m_dSlope = kSpacing;
            }
            sides += kSidesPerStation;
            task->m_Stations.Add(std::move(station));
        }
    return object;
}

const CSurveyObject& Object() {
    static const std::unique_ptr<CSurveyObject> object = MakeObject();
    return *object;
}

// Counts the calls a paint makes and does nothing else.
class CCountingCanvas : public CCanvas {
public:
    void Clear(CRgb) override { ++m_nCalls; }
    void SetPen(const CSchemePen&) override { ++m_nCalls; }
    void SetInvert(bool) override { ++m_nCalls; }
    void Line(CPixel, CPixel) override { ++m_nCalls; }
    void Arc(CPixel, int, double, double) override { ++m_nCalls; }
    void SetPixel(CPixel, CRgb) override { ++m_nCalls; }
    void Polygon(const std::vector<CPixel>&) override { ++m_nCalls; }
    void Text(CPixel, const std::string&, CRgb) override { ++m_nCalls; }

    long long m_nCalls = 0;
};

std::unique_ptr<CSchemePainter> FittedPainter() {
    auto painter = std::make_unique<CSchemePainter>();
    painter->SetObject(&Object());
    painter->SetClientSize(kClientWidth, kClientHeight);
    painter->Fit();
    return painter;
}

void Paint(benchmark::State& state, CSchemePainter& painter) {
    CCountingCanvas canvas;
    painter.Draw(canvas);  // builds the drawing list outside the timing
    for (auto _ : state) {
        canvas.m_nCalls = 0;
        painter.Draw(canvas);
        benchmark::DoNotOptimize(canvas.m_nCalls);
    }
    state.counters["canvas_calls"] = static_cast<double>(canvas.m_nCalls);
}

void BM_SchemePaintFitted(benchmark::State& state) {
    const auto painter = FittedPainter();
    Paint(state, *painter);
}
BENCHMARK(BM_SchemePaintFitted)->Unit(benchmark::kMillisecond);

// A tenth of the fitted window's width and height about its centre: 1 % of its area.
void BM_SchemePaintZoomed(benchmark::State& state) {
    const auto painter = FittedPainter();
    const CWorldRect fitted = painter->GetTransform().GetWindow();
    painter->SetWindow(CWorldRect::Around(fitted.Centre(), fitted.SideX() / 10, fitted.SideY() / 10));
    Paint(state, *painter);
}
BENCHMARK(BM_SchemePaintZoomed)->Unit(benchmark::kMillisecond);

void BM_SchemeRebuildAfterChange(benchmark::State& state) {
    const auto painter = FittedPainter();
    for (auto _ : state) {
        painter->Invalidate();
        benchmark::DoNotOptimize(painter->Fit());
    }
}
BENCHMARK(BM_SchemeRebuildAfterChange)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
