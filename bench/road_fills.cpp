// Road colour fills in a large drawing, reported as a growth ratio "RATIO <name> <cost per road at the large
// size / cost per road at the small size>" (near 1 when the cost per road does not grow with the number of
// roads filled): ROADCOLORFILL's fill of 20 against 2,000 straight road pieces (each a carriageway and two
// sidewalk strips), both in a drawing of 100,000 other entities.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "base/ArxPolyline.h"
#include "db/blocktable.h"
#include "db/database.h"
#include "db/line.h"
#include "db/open.h"
#include "ed/ucs.h"
#include "roads/annotation/RoadColorFill.h"
#include "roads/model/CreateRoad.h"

namespace {

constexpr int kBackground = 100000;

// Seconds per road of the colour fill of n road pieces laid out in rows, in a drawing that also holds the
// background lines.
double ColourFillPerRoad(int n) {
  auto db = std::make_unique<AcDbDatabase>();
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
  acedSetCurrentUCS(AcGeMatrix3d());
  AcDbObjectIdArray roads;
  for (int k = 0; k < n; ++k) {
    const double x = (k % 50) * 300.0, y = (k / 50) * 100.0;
    AcArray<AcGePoint3d> points;
    points.append(AcGePoint3d(x, y, 0));
    points.append(AcGePoint3d(x + 200.0, y, 0));
    AcArray<double> bulges;
    bulges.append(0.0);
    bulges.append(0.0);
    const AcDbObjectId centre = ArxPolyline::Arx_CreatePolyine(points, bulges);
    CreateRoadFromCenterLine(centre, L"近期", L"支路", 21, 7.5, 7.5, 3, 3);
    roads.append(centre);
  }
  {
    AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForWrite);
    for (int i = 0; i < kBackground; ++i) {
      auto* line = new AcDbLine(AcGePoint3d(-1000.0 - i % 300, i / 300.0, 0), AcGePoint3d(-990.0 - i % 300, i / 300.0, 0));
      space->appendAcDbEntity(line);
      line->close();
    }
  }
  const auto t0 = std::chrono::steady_clock::now();
  ColorFillRoadList(roads);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  return seconds / n;
}

void BM_RoadColourFillGrowth(benchmark::State& state) {
  for (auto _ : state) {
    const double small = ColourFillPerRoad(20), large = ColourFillPerRoad(2000);
    state.counters["small_ms_per_road"] = 1e3 * small;
    state.counters["large_ms_per_road"] = 1e3 * large;
    std::printf("\nRATIO road_colour_fill_2000_per_road %.2f\n", large / small);
  }
}
BENCHMARK(BM_RoadColourFillGrowth)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
