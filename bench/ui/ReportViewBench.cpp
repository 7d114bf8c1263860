// The report window with a big statement of 100,000 lines: adding them through the sink the
// computations use, and one repaint of the text after a page down.
// Targets: adding < 0.5 s, one repaint < 10 ms (only the visible lines are drawn).
#include <benchmark/benchmark.h>

#include "support/OffscreenBenchmarkMain.h"

#include <QApplication>
#include <QKeyEvent>
#include <string>
#include <vector>

#include "core/text/Format.h"
#include "report/ReportSink.h"
#include "ui/ports/QtPrompt.h"
#include "ui/report/ReportDlg.h"
#include "ui/report/ReportView.h"

namespace {
constexpr int kLines = 100000;

// Rows of a catalogue statement, made once: the benchmark times the window, not Format.
const std::vector<std::string>& StatementRows() {
    static const std::vector<std::string> rows = [] {
        std::vector<std::string> made;
        made.reserve(kLines);
        for (int i = 0; i < kLines; ++i)
            made.push_back(Format("| %-12s | %12.3f | %12.3f | %8.3f |", Format("Пункт %d", i), 6000000.0 + i * 1.25,
                                  4000000.0 - i * 0.75, 120.0 + i % 97));
        return made;
    }();
    return rows;
}

void BM_AddStatement(benchmark::State& state) {
    CQtPrompt prompt;  // nothing is saved or printed here, so it never speaks
    CReportDlg dialog(prompt);
    const std::vector<std::string>& rows = StatementRows();
    for (auto _ : state) {
        CReportSink& sink = dialog.Sink();
        sink.Clear();
        for (const std::string& row : rows) sink.AddText(row);
        sink.Refresh();
        sink.Show();
        benchmark::DoNotOptimize(dialog.View().Lines().size());
    }
}
BENCHMARK(BM_AddStatement)->Unit(benchmark::kMillisecond);

void BM_RepaintAfterPageDown(benchmark::State& state) {
    CQtPrompt prompt;  // nothing is saved or printed here, so it never speaks
    CReportDlg dialog(prompt);
    dialog.resize(1000, 800);
    CReportSink& sink = dialog.Sink();
    for (const std::string& row : StatementRows()) sink.AddText(row);
    sink.Refresh();
    sink.Show();
    QApplication::processEvents();
    CReportView& view = dialog.View();
    for (auto _ : state) {
        // At the end of the statement it starts again from the top.
        const bool atEnd = view.FirstLine() == view.Layout().MaxPosition();
        QKeyEvent key(QEvent::KeyPress, atEnd ? Qt::Key_Home : Qt::Key_PageDown, Qt::NoModifier);
        QApplication::sendEvent(&view, &key);
        view.viewport()->repaint();
    }
    state.counters["visible_lines"] = view.Layout().PageLines();
}
BENCHMARK(BM_RepaintAfterPageDown)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
