// DRAWGREENFENSE on a zigzag polyline of 50 and of 500 vertices, spacing 0.5, rescaled twice: every segment gives
// a piece, and every scale hatches every piece again, so the work grows with the vertices. RATIO
// hedge_rescale_500_vs_50 is the time at 500 vertices over ten times the time at 50 (near 1 when the cost per
// piece stays the same as the drawing fills with pieces and hatches).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <sstream>

#include "bench_ratio.h"
#include "db/blocktable.h"
#include "db/database.h"
#include "db/open.h"
#include "db/polyline.h"
#include "ed/cmdline.h"
#include "ed/docman.h"
#include "planting/HedgeCommand.h"

namespace {

// A fresh drawing holding the zigzag polyline of `vertices` vertices, 2 apart, rising and falling by 0.5.
std::unique_ptr<AcDbDatabase> zigzagDrawing(int vertices) {
  auto db = std::make_unique<AcDbDatabase>(true);
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
  auto* line = new AcDbPolyline();
  for (int k = 0; k < vertices; ++k) line->addVertexAt(k, AcGePoint2d(2.0 * k, (k % 2) * 0.5));
  AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForWrite);
  space->appendAcDbEntity(line);
  line->close();
  return db;
}

// One clipped hedge, 1 wide, spacing 0.5, along the polyline picked at its first segment; scales 2 and 3.
double secondsForHedge(int vertices) {
  auto db = zigzagDrawing(vertices);
  acDocManager->newDocument()->setDatabase(db.get());
  std::istringstream answers("1\n0.5\nS\n1,0.25\n\n2\n3\n\n");
  korvel::LineSource source(answers, false);
  korvel::CommandLine::instance().setSource(&source);
  const auto t0 = std::chrono::steady_clock::now();
  DrawClippedHedge(L"绿篱");
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  korvel::CommandLine::instance().setSource(nullptr);
  acDocManager->closeDocument();
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  return seconds;
}

void BM_HedgeRescale(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(secondsForHedge(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_HedgeRescale)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_HedgeRescaleSideBySide(benchmark::State& state) {
  for (auto _ : state)
    korvel::bench::ReportGrowth(
        "hedge_rescale_500_vs_50", [] { return secondsForHedge(50); }, [] { return secondsForHedge(500); }, 10);
}
BENCHMARK(BM_HedgeRescaleSideBySide)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
