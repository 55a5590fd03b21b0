// DRAWCURVEELETABLE's gathering as a growth ratio: the labels of 10 against 1,000 curve labels (6 marked texts
// each, 6,000 in all) read, deduplicated, sorted and looked up in their records: the time at 100 times the
// labels over 100 times the time at 1, near 1 when the cost per label does not grow. Labels were once
// deduplicated by searching the list and sorted by exchanges, both quadratic.
#include <benchmark/benchmark.h>

#include <memory>

#include "base/ArxEntity.h"
#include "bench_ratio.h"
#include "db/database.h"
#include "db/text.h"
#include "ed/ucs.h"
#include "roads/annotation/CurveRecords.h"
#include "roads/annotation/CurveTable.h"

namespace {

// A drawing of `labels` curve labels, numbered in a scrambled order, each with its record and six marked texts.
std::unique_ptr<AcDbDatabase> MakeDrawing(int labels) {
  auto db = std::make_unique<AcDbDatabase>();
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
  acedSetCurrentUCS(AcGeMatrix3d());
  for (int k = 0; k < labels; ++k) {
    CString label;
    label.Format(L"JD%d", (k * 7919) % labels + 1);
    WriteCurveElementRecord(label, {L"α= 90d0'0\"", L"R= 100.00", L"T= 100.00", L"L= 157.08", L"E= 41.42"});
    for (int t = 0; t < 6; ++t) {
      auto* text = new AcDbText(AcGePoint3d(50.0 * (k % 40), 50.0 * (k / 40) + 6.0 * t, 0), label, AcDbObjectId(), 5, 0);
      AcDbObjectId id;
      ArxEntity::Arx_addToModelSpace(text, id);
      text->close();
      SetCurveLabelMark(id, label);
    }
  }
  return db;
}

// The mean time of `runs` gatherings over a drawing of `labels` labels.
double GatherSeconds(int labels, int runs) {
  auto db = MakeDrawing(labels);
  const double seconds = korvel::bench::Seconds([&] {
    for (int run = 0; run < runs; ++run) {
      CStringArray cells;
      GatherCurveTableCells(cells);
      benchmark::DoNotOptimize(cells.GetSize());
    }
  });
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  return seconds / runs;
}

void BM_CurveTableGather(benchmark::State& state) {
  auto db = MakeDrawing(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    CStringArray cells;
    GatherCurveTableCells(cells);
    benchmark::DoNotOptimize(cells.GetSize());
  }
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}
BENCHMARK(BM_CurveTableGather)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  korvel::bench::ReportGrowth(
      "curve_table_1000_vs_10", [] { return GatherSeconds(10, 20); }, [] { return GatherSeconds(1000, 3); }, 100);
  return 0;
}
