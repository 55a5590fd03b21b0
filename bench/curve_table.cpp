// DRAWCURVEELETABLE's gathering as a growth ratio: the labels of 10 against 1,000 curve labels (6 marked texts
// each, 6,000 in all) read, deduplicated, sorted and looked up in their records, "RATIO <name> <time at 100
// times the labels / 100 times the time at 1>" (near 1 when the cost per label does not grow). Labels were once
// deduplicated by searching the list and sorted by exchanges, both quadratic.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>

#include "base/ArxEntity.h"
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

// The best of three timings of the gathering over a drawing of `labels` labels.
double GatherSeconds(int labels) {
  auto db = MakeDrawing(labels);
  double best = 1e30;
  for (int round = 0; round < 3; ++round) {
    CStringArray cells;
    const auto start = std::chrono::steady_clock::now();
    GatherCurveTableCells(cells);
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    benchmark::DoNotOptimize(cells.GetSize());
  }
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  return best;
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
  const double small = GatherSeconds(10), large = GatherSeconds(1000);
  std::printf("RATIO curve_table_1000_vs_10 %.3f\n", large / (100 * small));
  return 0;
}
