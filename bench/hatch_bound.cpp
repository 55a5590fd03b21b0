// A hatch boundary rebuilt as entities and joined into polylines, as MAKEHATCHBOUND and the cut-out do: one
// hatch whose edge loop is a polygon of line edges. 1x is 50 edges, 100x is 5,000. RATIO hatch_bound_100x is the
// time at 100x over 100 times the time at 1x (near 1 for linear work).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>

#include "bench_ratio.h"
#include "db/blocktable.h"
#include "db/database.h"
#include "db/hatch.h"
#include "db/open.h"
#include "ed/printf.h"
#include "ge/lineseg2d.h"
#include "tools/edit/ConvergeCurves.h"
#include "tools/frame/hatch_boundary.h"

namespace {

// A hatch over a regular polygon of `edges` line edges.
AcDbObjectId polygonHatch(AcDbDatabase& db, int edges) {
  auto* hatch = new AcDbHatch;
  hatch->setPattern(AcDbHatch::kPreDefined, L"ANSI31");
  AcGeVoidPointerArray curves;
  AcGeIntArray kinds;
  const double radius = 1000;
  for (int k = 0; k < edges; ++k) {
    const double a = 2 * M_PI * k / edges, b = 2 * M_PI * (k + 1) / edges;
    curves.append(new AcGeLineSeg2d(AcGePoint2d(radius * std::cos(a), radius * std::sin(a)),
                                    AcGePoint2d(radius * std::cos(b), radius * std::sin(b))));
    kinds.append(AcDbHatch::kLine);
  }
  hatch->appendLoop(AcDbHatch::kExternal, curves, kinds);
  for (int k = 0; k < curves.length(); ++k) delete static_cast<AcGeLineSeg2d*>(curves[k]);
  AcDbObjectPointer<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
  AcDbObjectId id;
  space->appendAcDbEntity(id, hatch);
  hatch->close();
  return id;
}

double secondsForBoundary(int edges) {
  auto db = std::make_unique<AcDbDatabase>(true);
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
  const AcDbObjectId hatch = polygonHatch(*db, edges);
  const auto t0 = std::chrono::steady_clock::now();
  AcDbObjectIdArray pieces, joined;
  RebuildHatchBoundary(hatch, pieces);
  ConvergeCurvesToPolylines(pieces, joined);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  if (joined.length() != 1) std::printf("unexpected: %d polylines\n", joined.length());
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  return seconds;
}

void BM_HatchBound(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(secondsForBoundary(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_HatchBound)->Arg(50)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_HatchBoundGrowth(benchmark::State& state) {
  for (auto _ : state)
    korvel::bench::ReportGrowth(
        "hatch_bound_100x", [] { return secondsForBoundary(50); }, [] { return secondsForBoundary(5000); }, 100);
}
BENCHMARK(BM_HatchBoundGrowth)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  korvel::setOutputSink([](const std::wstring&) {});
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
