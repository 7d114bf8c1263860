// The table widget over the 100,000-point catalogue, offscreen at 1000 x 700: the node shown
// until its first paint (target < 0.5 s), one repaint after Page Down (target < 10 ms), a
// header-click sort with its repaint (target < 0.5 s), and a coordinate typed and committed by
// Enter with its repaint (target < 5 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>

#include "support/LargeCatalogue.h"
#include "support/OffscreenBenchmarkMain.h"
#include "tables/TableFactory.h"
#include "ui/table/TableBox.h"

namespace {

using namespace bench_catalogue;
enum { kCoordinates = 4 };  // the catalogue's coordinate group; X is its sub-column 0

// A box of the window's size whose paint goes into an image, showing the catalogue's table
// when asked to.
struct CShownBox {
    explicit CShownBox(bool showTable = true) : m_Image(1000, 700, QImage::Format_ARGB32_Premultiplied) {
        m_Box.resize(1000, 700);
        if (!showTable) return;
        m_pTable = CreateNodeTable(Project().m_Context, kNodePointCatalog);
        m_Box.SetSheet(m_pTable.get(), kNodePointCatalog);
    }
    ~CShownBox() { m_Box.SetSheet(nullptr, 0); }
    void Paint() { m_Box.viewport()->render(&m_Image); }
    void Key(int key, const QString& text = QString()) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(&m_Box, &press);
    }
    std::unique_ptr<CNodeTable> m_pTable;
    CTableBox m_Box;
    QImage m_Image;
};

void BM_TableBoxShowUntilFirstPaint(benchmark::State& state) {
    Project();
    CShownBox shown(false);
    for (auto _ : state) {
        auto table = CreateNodeTable(Project().m_Context, kNodePointCatalog);
        shown.m_Box.SetSheet(table.get(), kNodePointCatalog);
        shown.Paint();
        shown.m_Box.SetSheet(nullptr, 0);
    }
}
BENCHMARK(BM_TableBoxShowUntilFirstPaint)->Unit(benchmark::kMillisecond);

void BM_TableBoxPageDownRepaint(benchmark::State& state) {
    CShownBox shown;
    const CNodeTable* table = shown.m_pTable.get();
    for (auto _ : state) {
        // Down the table page by page; from the end back to the top.
        if (table->GetCurrent().m_nRow >= table->GetLastRow()) shown.Key(Qt::Key_Home);
        shown.Key(Qt::Key_PageDown);
        shown.Paint();
    }
}
BENCHMARK(BM_TableBoxPageDownRepaint)->Unit(benchmark::kMillisecond);

void BM_TableBoxHeaderSortRepaint(benchmark::State& state) {
    CShownBox shown;
    const QPointF header(40, 8);  // the name column's header
    for (auto _ : state) {
        QMouseEvent press(QEvent::MouseButtonPress, header, header, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, header, header, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(shown.m_Box.viewport(), &press);
        QApplication::sendEvent(shown.m_Box.viewport(), &release);
        shown.Paint();
    }
}
BENCHMARK(BM_TableBoxHeaderSortRepaint)->Unit(benchmark::kMillisecond);

void BM_TableBoxTypeAndCommit(benchmark::State& state) {
    CShownBox shown;
    const CNodeTable* table = shown.m_pTable.get();
    // The X cells the user may change: those of the fixed points.
    std::vector<int> rows;
    for (int row = 0; row < table->GetRowCount(); ++row)
        if (table->IsCellEditable({row, kCoordinates, 0})) rows.push_back(row);
    if (rows.empty()) state.SkipWithError("no X cell takes an edit");
    int value = 0;
    for (auto _ : state) {
        // A fixed point's X typed over and committed by Enter.
        shown.m_Box.Controller().SetCurrentCell({rows[static_cast<size_t>(value) % rows.size()], kCoordinates, 0});
        for (const QChar ch : QString::number(1000 + value++ % 5000)) shown.Key(Qt::Key_unknown, QString(ch));
        shown.Key(Qt::Key_Return);
        shown.Paint();
    }
}
BENCHMARK(BM_TableBoxTypeAndCommit)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
