// The scheme of the large project painted by Qt into an offscreen image of 1600 x 1000, as the
// window repaints it: fitted to the whole object (target < 250 ms) and zoomed in on 1 % of its
// area (target < 20 ms). The scheme's own work without Qt is in SchemePaintBench.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "scheme/SchemePainter.h"
#include "support/OffscreenBenchmarkMain.h"
#include "support/LargeSchemeObject.h"
#include "render/PainterCanvas.h"

namespace {

using namespace bench_scheme;

void PaintIntoImage(benchmark::State& state, double zoom) {
    CSchemePainter painter;
    painter.SetObject(&Object());
    painter.SetClientSize(kClientWidth, kClientHeight);
    painter.Fit();
    const CWorldRect fitted = painter.GetTransform().GetWindow();
    painter.SetWindow(CWorldRect::Around(fitted.Centre(), fitted.SideX() / zoom, fitted.SideY() / zoom));
    QImage image(kClientWidth, kClientHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter qtPainter(&image);
        CPainterCanvas canvas(qtPainter);
        painter.Draw(canvas);
    }
}

void BM_SchemeQtPaintFitted(benchmark::State& state) { PaintIntoImage(state, 1.0); }
BENCHMARK(BM_SchemeQtPaintFitted)->Unit(benchmark::kMillisecond);

// A tenth of the fitted window's width and height: 1 % of the area.
void BM_SchemeQtPaintZoomed(benchmark::State& state) { PaintIntoImage(state, 10.0); }
BENCHMARK(BM_SchemeQtPaintZoomed)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
