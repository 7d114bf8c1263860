// Opening the large project of the scheme benchmarks (100,000 catalogue points, 50,000 measured
// sides) in the window until both scheme views have painted it fitted: the file read, the tree
// built, the scheme's drawing list made and painted (target < 2 s).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTemporaryDir>

#include "io/ProjectFile.h"
#include "model/settings/Profile.h"
#include "support/OffscreenBenchmarkMain.h"
#include "support/LargeSchemeObject.h"
#include "ui/window/MainFrame.h"
#include "ui/scheme/SchemeWidget.h"

namespace {

void BM_OpenLargeProjectInTheWindow(benchmark::State& state) {
    QTemporaryDir folder;
    const std::string path = QDir(folder.path()).filePath(QStringLiteral("large.tvb")).toStdString();
    std::string error;
    if (!WriteProjectFile(bench_scheme::Object(), path, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    CMemoryProfile profile;
    CMainFrame frame(profile);
    frame.Prompt().SetAnswerHook([](const std::string&, EPromptButtons) { return EPromptAnswer::No; });
    frame.resize(1600, 1000);
    frame.show();
    QApplication::processEvents();
    for (auto _ : state) {
        frame.OpenProject(QString::fromStdString(path));
        // grab() paints every visible widget, the two scheme views included.
        benchmark::DoNotOptimize(frame.grab());
    }
}
BENCHMARK(BM_OpenLargeProjectInTheWindow)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
