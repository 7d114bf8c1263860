// The scheme of a large project (see support/LargeSchemeObject.h). One full paint fitted to the whole object into a
// client of 1600 x 1000, one paint zoomed in on 1 % of its area, and the building of the
// drawing list and its index after a change of the object. The canvas only counts calls, so
// the figures are those of the scheme's own work. Targets: fitted paint < 250 ms, zoomed paint
// < 20 ms.

#include <benchmark/benchmark.h>

#include <memory>

#include "scheme/SchemePainter.h"
#include "support/LargeSchemeObject.h"

namespace {

using namespace bench_scheme;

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
