// The first pick after a drawing is opened. A drawing read from a file gets
// its spatial index as it is read; were the index made by the first query
// instead, the first pick (or window, or junction search) after opening
// would pay for every entity of the drawing, and each later one only for
// what lies near it.
//
// The drawing is a site tile of 1,434 entities of the kinds a plan holds:
// points, block references (two blocks of bulged polylines and circles,
// turned), bulged polylines, texts, lines, circles, hatches of bulged loops
// and splines. The 1x drawing is one tile, the 100x drawing 100 tiles side by
// side; both are saved once and read back in each round (untimed).
//
//   RATIO first_pick_100x_over_1x_per_entity <value> growth
//
// is the seconds of the first pick (an entity query over a small box in the
// first tile, as a pick makes it) after opening the 100x drawing, over 100
// times the seconds of the same pick after opening the 1x drawing, the median
// of rounds in which the two take turns: 1 when the first pick costs in
// proportion to the drawing (the index is made then, entity by entity), near
// 0 when it costs what a later pick does, whatever the drawing's size. The
// counters give the medians of the first picks and of the opening of the 100x
// drawing (its index made with it).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_ratio.h"
#include "db/blockref.h"
#include "db/circle.h"
#include "db/database.h"
#include "db/hatch.h"
#include "db/line.h"
#include "db/point.h"
#include "db/polyline.h"
#include "db/spline.h"
#include "db/text.h"

namespace {

constexpr double kTileWidth = 400.0, kTileHeight = 200.0;
constexpr int kTileColumns = 10;

void append(AcDbBlockTableRecord* space, AcDbEntity* entity) {
  space->appendAcDbEntity(entity);
  entity->close();
}

AcDbPolyline* bulgedOutline(double x, double y, double size, double bulge) {
  auto* pline = new AcDbPolyline();
  for (unsigned v = 0; v < 4; ++v)
    pline->addVertexAt(v, AcGePoint2d(x + (v == 1 || v == 2 ? size : 0), y + (v >= 2 ? size * 0.6 : 0)), bulge);
  pline->setClosed(true);
  return pline;
}

// A tree of eight leaves round a trunk, and a stone of four pebbles in a ring.
AcDbObjectId defineBlock(AcDbDatabase& db, const wchar_t* name, bool tree) {
  AcDbBlockTable* table = nullptr;
  acdbOpenObject(table, db.blockTableId(), AcDb::kForWrite);
  auto* block = new AcDbBlockTableRecord();
  block->setName(name);
  AcDbObjectId id;
  table->add(id, block);
  table->close();
  if (tree) {
    for (int k = 0; k < 8; ++k) {
      const double a = k * M_PI / 4;
      append(block, bulgedOutline(2.5 * std::cos(a), 2.5 * std::sin(a), 1.2, 0.5));
    }
    append(block, new AcDbCircle(AcGePoint3d(), AcGeVector3d::kZAxis, 0.4));
  } else {
    for (int k = 0; k < 4; ++k)
      append(block, new AcDbCircle(AcGePoint3d(0.6 * k, 0.3 * (k % 2), 0), AcGeVector3d::kZAxis, 0.25));
    append(block, bulgedOutline(-0.5, -0.5, 2.8, 0.2));
  }
  block->close();
  return id;
}

void addTile(AcDbBlockTableRecord* space, int tile, AcDbObjectId tree, AcDbObjectId stone) {
  const double x0 = (tile % kTileColumns) * kTileWidth, y0 = (tile / kTileColumns) * kTileHeight;
  auto at = [&](int k, int columns, double step) {
    return AcGePoint3d(x0 + (k % columns) * step + 1.0, y0 + (k / columns) * step + 1.0, 0.0);
  };
  for (int k = 0; k < 400; ++k) append(space, new AcDbPoint(at(k, 40, 9.0)));
  for (int k = 0; k < 300; ++k) {
    auto* ref = new AcDbBlockReference(at(k, 30, 12.0), k % 2 ? tree : stone);
    if (ref->setRotation(k * 0.7) != Acad::eOk) std::abort();
    append(space, ref);
  }
  for (int k = 0; k < 250; ++k) {
    const AcGePoint3d p = at(k, 25, 15.0);
    append(space, bulgedOutline(p.x, p.y, 6.0, k % 3 ? 0.4142 : 0.0));
  }
  for (int k = 0; k < 200; ++k)
    append(space, new AcDbText(at(k, 20, 18.0), L"香樟 乔木 12", AcDbObjectId(), 1.5, 0.2));
  for (int k = 0; k < 150; ++k) {
    const AcGePoint3d p = at(k, 15, 24.0);
    append(space, new AcDbLine(p, p + AcGeVector3d(7.5, 3.25, 0)));
  }
  for (int k = 0; k < 80; ++k) append(space, new AcDbCircle(at(k, 10, 35.0), AcGeVector3d::kZAxis, 1.5 + k % 7));
  for (int k = 0; k < 50; ++k) {
    const AcGePoint3d p = at(k, 10, 35.0);
    auto* hatch = new AcDbHatch();
    hatch->setPattern(AcDbHatch::kPreDefined, L"SOLID");
    AcGePoint2dArray points;
    AcGeDoubleArray bulges;
    for (int v = 0; v < 12; ++v) {
      const double a = v * M_PI / 6;
      points.append(AcGePoint2d(p.x + 8 * std::cos(a), p.y + 5 * std::sin(a)));
      bulges.append(0.3);
    }
    hatch->appendLoop(AcDbHatch::kExternal | AcDbHatch::kPolyline, points, bulges);
    append(space, hatch);
  }
  for (int k = 0; k < 4; ++k) {
    AcGePoint3dArray fit;
    for (int v = 0; v < 8; ++v) fit.append(AcGePoint3d(x0 + 20 + 40 * v, y0 + 30 + 50 * k + 8 * std::sin(v), 0));
    append(space, new AcDbSpline(fit));
  }
}

// The drawing of `tiles` tiles, saved once for the run.
std::string tiledDrawing(int tiles) {
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("korvel_bench_tiles" + std::to_string(tiles) + "_" + std::to_string(::getpid()) + ".dxf"))
                               .string();
  AcDbDatabase db;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  const AcDbObjectId tree = defineBlock(db, L"平面树", true), stone = defineBlock(db, L"卵石", false);
  AcDbBlockTableRecord* space = nullptr;
  acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite);
  for (int tile = 0; tile < tiles; ++tile) addTile(space, tile, tree, stone);
  space->close();
  db.saveAs(std::wstring(path.begin(), path.end()).c_str(), false);
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  return path;
}

struct Opened {
  double open = 0, firstPick = 0;
  size_t found = 0;
};

// Opens the drawing and picks once near a point of the first tile.
Opened openAndPick(const std::string& path) {
  Opened run;
  AcDbDatabase db(false, true);
  run.open = korvel::bench::Seconds([&] { db.readDwgFile(std::wstring(path.begin(), path.end()).c_str()); });
  const AcGePoint3d at(37.0, 25.0, 0.0);
  const AcGeVector3d aperture(0.5, 0.5, 0.0);
  run.firstPick = korvel::bench::Seconds(
      [&] { run.found = db.entitiesMeetingBox(db.modelSpaceId(), at - aperture, at + aperture).size(); });
  return run;
}

void BM_FirstPick(benchmark::State& state) {
  const std::string small = tiledDrawing(1), large = tiledDrawing(100);
  std::vector<double> smallPicks, largePicks, largeOpens;
  for (auto _ : state) {
    korvel::bench::ReportGrowth(
        "first_pick_100x_over_1x_per_entity",
        [&] {
          const Opened run = openAndPick(small);
          smallPicks.push_back(run.firstPick);
          return run.firstPick;
        },
        [&] {
          const Opened run = openAndPick(large);
          largePicks.push_back(run.firstPick);
          largeOpens.push_back(run.open);
          return run.firstPick;
        },
        100.0, 5);
  }
  state.counters["pick_1x_ms"] = 1e3 * korvel::bench::Median(smallPicks);
  state.counters["pick_100x_ms"] = 1e3 * korvel::bench::Median(largePicks);
  state.counters["open_100x_ms"] = 1e3 * korvel::bench::Median(largeOpens);
  std::filesystem::remove(small);
  std::filesystem::remove(large);
}
BENCHMARK(BM_FirstPick)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
