// A worksheet imported into the table maker's grid: the block found (columns searched in the first 15 rows,
// rows up to ten empty ones) and laid into the grid. 1x is 50 rows of 30 columns, 100x is 5,000 rows.
// RATIO table_import_100x is the time at 100x over 100 times the time at 1x (near 1 for linear work).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "bench_ratio.h"
#include "ed/printf.h"
#include "tools/frame/ExcelSheetCells.h"
#include "tools/frame/TableGrid.h"

namespace {

double secondsForImport(int rows) {
  const auto t0 = std::chrono::steady_clock::now();
  int R = 0, C = 0;
  CStringArray cells;
  ExcelSheetCells(
      [rows](int row, int column) {
        if (row > rows) return CString();
        CString text;
        text.Format(L"%d-%d", row, column);
        return text;
      },
      R, C, cells);
  CGridCtrl grid;
  ResetTableGrid(grid);
  FillTableFromList(grid, R, C, cells);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  if (R != rows || C != 30) std::printf("unexpected: %d x %d\n", R, C);
  return seconds;
}

void BM_TableImport(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(secondsForImport(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_TableImport)->Arg(50)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_TableImportGrowth(benchmark::State& state) {
  for (auto _ : state)
    korvel::bench::ReportGrowth(
        "table_import_100x", [] { return secondsForImport(50); }, [] { return secondsForImport(5000); }, 100);
}
BENCHMARK(BM_TableImportGrowth)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  korvel::setOutputSink([](const std::wstring&) {});
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
