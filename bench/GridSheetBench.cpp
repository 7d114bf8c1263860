// The table behind the window with 100,000 rows (a large point catalogue): building and
// filling it, sorting it by the name column, and the texts of one screen of 60 rows.
// Targets: fill < 0.3 s, sort < 0.3 s, one screen < 1 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/text/Format.h"
#include "grid/GridSheet.h"

namespace {
constexpr int kRows = 100000;
constexpr int kScreenRows = 60;

// Name, X, Y (group), H, a check and a code, as the point catalogue has them.
std::unique_ptr<CGridSheet> MakeSheet() {
    auto sheet = std::make_unique<CGridSheet>();
    sheet->AddColumn("Пункт", 1, 80, kColumnText)->Options().m_bUnique = true;
    sheet->AddColumn("Тип пункта", 2, 18, kColumnCheck);
    sheet->AddColumn("Координаты", 3, 120, kColumnGroup);
    sheet->AddSubColumn(2, "X (м)", 4, 90, kColumnReal)->SetDecimals(3);
    sheet->AddSubColumn(2, "Y (м)", 5, 90, kColumnReal)->SetDecimals(3);
    sheet->AddColumn("H (м)", 6, 90, kColumnReal)->SetDecimals(3);
    sheet->AddColumn("Код", 7, 70, kColumnPointCode);
    return sheet;
}

// The names of the points, made once: the benchmark times the sheet, not the names.
const std::vector<std::string>& Names() {
    static const std::vector<std::string> names = [] {
        static const char* const prefixes[] = {"Пункт ", "Rp", "ОП-", "ёлка ", "Марка "};
        std::vector<std::string> made;
        for (int i = 0; i < kRows; ++i) made.push_back(Format("%s%d", prefixes[i % 5], (i * 7919) % kRows));
        return made;
    }();
    return names;
}

// Row by row, as a model reads its records.
void Fill(CGridSheet& sheet) {
    const std::vector<std::string>& names = Names();
    sheet.SetSilent(true);
    for (int i = 0; i < kRows; ++i) {
        const int row = sheet.AddRow(1);
        sheet.SetRecordId(row, i);
        sheet.SetText(row, 0, -1, names[static_cast<size_t>(i)]);
        sheet.SetCheck(row, 1, -1, i % 50 == 0);
        sheet.SetValue(row, 2, 0, 5000.0 + i * 0.731);
        sheet.SetValue(row, 2, 1, 3000.0 + (i % 977) * 1.137);
        if (i % 3 != 0) sheet.SetValue(row, 3, -1, 100.0 + (i % 311) * 0.0173);
        sheet.SetText(row, 4, 0, std::to_string(101 + i % 40));
    }
    sheet.SetSilent(false);
}

void BM_BuildAndFill(benchmark::State& state) {
    Names();
    for (auto _ : state) {
        auto sheet = MakeSheet();
        Fill(*sheet);
        benchmark::DoNotOptimize(sheet->GetRowCount());
    }
}
BENCHMARK(BM_BuildAndFill)->Unit(benchmark::kMillisecond);

void BM_SortByName(benchmark::State& state) {
    auto sheet = MakeSheet();
    Fill(*sheet);
    sheet->SetSortKeys({{0, 0}});
    bool ascending = true;
    for (auto _ : state) {
        // Each direction in turn, so that every sort reorders all the rows.
        sheet->Sort(ascending);
        ascending = !ascending;
        benchmark::DoNotOptimize(sheet->GetRowId(0));
    }
}
BENCHMARK(BM_SortByName)->Unit(benchmark::kMillisecond);

void BM_ScreenText(benchmark::State& state) {
    auto sheet = MakeSheet();
    Fill(*sheet);
    const int top = kRows / 2;
    for (auto _ : state) {
        size_t characters = 0;
        for (int row = top; row < top + kScreenRows; ++row) {
            sheet->ForEachValueColumn([&](int column, int sub, const CGridColumn*) {
                characters += sheet->GetText(row, column, sub).size();
            });
        }
        benchmark::DoNotOptimize(characters);
    }
}
BENCHMARK(BM_ScreenText)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
