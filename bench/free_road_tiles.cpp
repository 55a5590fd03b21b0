// A free path of tiles laid along a 2 km spline, width 2 (about 1,000 tiles,
// one crossing-window selection each), in a 50,000-entity drawing and in an
// empty one. The selections go through the drawing's spatial index, so the
// full drawing should cost about what the empty one does. Reported as the
// growth ratio free_road_tiles_50k_over_empty: the time in the full drawing
// over the time in the empty one.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench_ratio.h"
#include "db/blocktable.h"
#include "db/circle.h"
#include "db/database.h"
#include "db/line.h"
#include "db/open.h"
#include "db/polyline.h"
#include "db/spline.h"
#include "paths/FreeRoadStyle.h"
#include "planting/AsdkDataManager.h"
#include "testing/temp_folder.h"
#include "rx/text_codec.h"

namespace {

constexpr int kColumns = 250, kRows = 200;  // 50,000 entities, one per 10 m cell

void append(AcDbDatabase& db, AcDbEntity* entity) {
  AcDbObjectPointer<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
  space->appendAcDbEntity(entity);
  entity->close();
}

// A tile 1 long and 1 across, as a style drawing: 2 long at the path's width.
std::string writeStyle(const TempFolder& folder) {
  AcDbDatabase style;
  auto* tile = new AcDbPolyline();
  const double corners[4][2] = {{0, -0.5}, {1, -0.5}, {1, 0.5}, {0, 0.5}};
  for (unsigned i = 0; i < 4; ++i) tile->addVertexAt(i, AcGePoint2d(corners[i][0], corners[i][1]));
  tile->setClosed(true);
  append(style, tile);
  const std::string path = folder.file("卵石路1.dxf");
  style.saveAs(korvelFromUtf8(path).c_str(), false);
  return path;
}

// Lines and circles over the 2.5 km by 2 km the path runs through.
void fill(AcDbDatabase& db) {
  AcDbObjectPointer<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column) {
      const AcGePoint3d at(column * 10.0 - 200 + 3, row * 10.0 - 1000 + 3, 0);
      AcDbEntity* e = (row + column) % 3 ? static_cast<AcDbEntity*>(new AcDbLine(at, at + AcGeVector3d(4, 2, 0)))
                                         : new AcDbCircle(at, AcGeVector3d::kZAxis, 1.5);
      space->appendAcDbEntity(e);
      e->close();
    }
}

AcDbObjectId addSpline(AcDbDatabase& db) {
  AcGePoint3dArray fit{{0, 0, 0}, {500, 40, 0}, {1000, 0, 0}, {1500, -40, 0}, {1996, 0, 0}};
  auto* spline = new AcDbSpline(fit);
  AcDbObjectPointer<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
  AcDbObjectId id;
  space->appendAcDbEntity(id, spline);
  spline->close();
  return id;
}

// Seconds to lay the path in a new drawing, full or empty; the tiles laid.
double layPath(bool full, const std::string& style, int& tiles) {
  AcDbDatabase db;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  if (full) fill(db);
  const AcDbObjectId spline = addSpline(db);
  CDocData& settings = TarvoSoftData();
  settings.freeRoadStyle = korvelFromUtf8(style).c_str();
  settings.freeRoadWidth = 2.0;
  settings.freeRoadWidthRate = 1.0;
  const auto t0 = std::chrono::steady_clock::now();
  LayoutFreeRoadStyle(spline);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  AcDbObjectPointer<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForRead);
  tiles = 0;
  for (const AcDbObjectId& id : space->entityIds()) tiles += !id.isErased();
  tiles -= (full ? kColumns * kRows : 0) + 1;
  space.close();
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  return seconds;
}

void BM_FreeRoadTilesFullOverEmpty(benchmark::State& state) {
  TempFolder folder("korvel-bench-paths");
  const std::string style = writeStyle(folder);
  for (auto _ : state) {
    int emptyTiles = 0, fullTiles = 0;
    korvel::bench::ReportGrowth(
        "free_road_tiles_50k_over_empty", [&] { return layPath(false, style, emptyTiles); },
        [&] { return layPath(true, style, fullTiles); }, 1);
    state.counters["tiles_full"] = fullTiles;
    state.counters["tiles_empty"] = emptyTiles;
  }
}
BENCHMARK(BM_FreeRoadTilesFullOverEmpty)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
