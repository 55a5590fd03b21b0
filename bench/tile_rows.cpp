// Gravel tiles and stepping stones, 0.5 long, along a polyline of straight
// stretches and arcs: 50 m with 2 arcs, and 5 km with 200 arcs (about 10,000
// tiles of each kind), laid segment by segment as a picked centre line is,
// each segment measuring its style with trial references. The work grows
// 100 times; reported as the growth ratio "RATIO tile_rows_5km_growth <time
// for 5 km / (100 times the time for 50 m)>", which should stay near 1.
#include <benchmark/benchmark.h>

#include <chrono>

#include "base/ArxEntity.h"
#include "base/CArxBlock.h"
#include "bench_ratio.h"
#include "db/blocktable.h"
#include "db/database.h"
#include "db/open.h"
#include "db/polyline.h"
#include "paths/GravelRoadCommand.h"
#include "paths/TingBuCommand.h"

namespace {

// A block of a rectangle from (x0, y0) to (x1, y1) in the working drawing.
void makeBlock(const wchar_t* name, double x0, double y0, double x1, double y1) {
  auto* outline = new AcDbPolyline();
  const double xs[] = {x0, x1, x1, x0}, ys[] = {y0, y0, y1, y1};
  for (unsigned i = 0; i < 4; ++i) outline->addVertexAt(i, AcGePoint2d(xs[i], ys[i]));
  outline->setClosed(true);
  AcDbObjectId id;
  ArxEntity::Arx_addToModelSpace(outline, id);
  outline->close();
  CArxBlock::Arx_MakeBlock(name, AcArray<AcDbObjectId>{id});
  ArxEntity::Arx_EraseEntity(id);
}

// Seconds to lay gravel and stepping stones along `units` stretches of 25 m: 15 m straight, then an arc over
// a chord of 10 m bending left and right in turn. The tiles laid come back in `tiles`.
double layRows(int units, int& tiles) {
  AcDbDatabase db;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  makeBlock(L"卵石路1", 0, -0.5, 1, 0.5);
  makeBlock(L"墩式汀步石1", -0.25, -0.2, 0.25, 0.2);
  const auto t0 = std::chrono::steady_clock::now();
  tiles = 0;
  AcArray<AcDbObjectId> edges;
  for (int u = 0; u < units; ++u) {
    const double x = 25.0 * u, bulge = u % 2 ? -0.3 : 0.3;
    const AcGePoint3d a(x, 0, 0), b(x + 15, 0, 0), c(x + 25, 0, 0);
    tiles += LayGravelSegment(a, b, 0, 0.5, L"D:\\碎石路\\卵石路1.dwg", 0, edges);
    tiles += LayGravelSegment(b, c, bulge, 0.5, L"D:\\碎石路\\卵石路1.dwg", 0, edges);
    tiles += LayTingBuSegment(AcGePoint3d(x, 50, 0), AcGePoint3d(x + 15, 50, 0), 0, 0.5, 0.0,
                              L"D:\\汀步\\墩式汀步石1.dwg", 0, edges);
    tiles += LayTingBuSegment(AcGePoint3d(x + 15, 50, 0), AcGePoint3d(x + 25, 50, 0), bulge, 0.5, 0.0,
                              L"D:\\汀步\\墩式汀步石1.dwg", 0, edges);
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  return seconds;
}

void BM_TileRowsGrowth(benchmark::State& state) {
  for (auto _ : state) {
    int small = 0, large = 0;
    // The short path takes about a millisecond: its time is the mean of ten runs.
    const auto once = [&] {
      double seconds = 0;
      for (int run = 0; run < 10; ++run) seconds += layRows(2, small);
      return seconds / 10;
    };
    korvel::bench::ReportGrowth("tile_rows_5km_growth", once, [&] { return layRows(200, large); }, 100);
    state.counters["tiles_50m"] = small;
    state.counters["tiles_5km"] = large;
  }
}
BENCHMARK(BM_TileRowsGrowth)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
