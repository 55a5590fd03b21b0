// -BOUNDARY in street grids of 1,000, 10,000 and 100,000 entities: city
// blocks between street lines that run the whole drawing, each block a
// bulged outline split into two plots, with ponds (islands), a crossing arc,
// labels and loose lines. The time of one call should follow what lies near
// the point, not the size of the drawing: the growth ratio boundary_100k_vs_1k
// is the time per call in the largest drawing over the time in the smallest.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <map>
#include <memory>

#include "bench_ratio.h"
#include "db/arc.h"
#include "db/blocktable.h"
#include "db/circle.h"
#include "db/database.h"
#include "db/line.h"
#include "db/open.h"
#include "db/polyline.h"
#include "db/text.h"
#include "ed/cmdline.h"
#include "ed/sysvars.h"

namespace {

constexpr double kCell = 100.0;      // street spacing
constexpr int kPerBlock = 10;        // entities in one city block
constexpr int kCallsPerRun = 50;

struct Grid {
  std::unique_ptr<AcDbDatabase> db;
  AcGePoint3d pick;  // inside a plot near the middle
};

void add(AcDbBlockTableRecord* space, AcDbEntity* e) {
  space->appendAcDbEntity(e);
  e->close();
}

// One block in the cell at (x, y): 10 entities.
void block(AcDbBlockTableRecord* space, double x, double y) {
  auto* outline = new AcDbPolyline();
  outline->addVertexAt(0, AcGePoint2d(x + 10, y + 10));
  outline->addVertexAt(1, AcGePoint2d(x + 90, y + 10), 0.2);
  outline->addVertexAt(2, AcGePoint2d(x + 90, y + 90));
  outline->addVertexAt(3, AcGePoint2d(x + 10, y + 90));
  outline->setClosed(true);
  add(space, outline);
  add(space, new AcDbLine(AcGePoint3d(x + 50, y + 10, 0), AcGePoint3d(x + 50, y + 90, 0)));  // plot divider
  add(space, new AcDbCircle(AcGePoint3d(x + 30, y + 70, 0), AcGeVector3d::kZAxis, 6));       // ponds
  add(space, new AcDbCircle(AcGePoint3d(x + 70, y + 30, 0), AcGeVector3d::kZAxis, 4));
  add(space, new AcDbArc(AcGePoint3d(x + 90, y + 50, 0), 15, M_PI / 2, 3 * M_PI / 2));      // a bay across the edge
  add(space, new AcDbLine(AcGePoint3d(x + 20, y + 20, 0), AcGePoint3d(x + 25, y + 25, 0))); // loose lines
  add(space, new AcDbLine(AcGePoint3d(x + 60, y + 80, 0), AcGePoint3d(x + 65, y + 75, 0)));
  for (int k = 0; k < 3; ++k)
    add(space, new AcDbText(AcGePoint3d(x + 15, y + 15 + 5 * k, 0), L"地块", AcDbObjectId(), 2.5, 0.0));
}

Grid makeGrid(int entities) {
  Grid g;
  g.db = std::make_unique<AcDbDatabase>(true);
  acdbHostApplicationServices()->setWorkingDatabase(g.db.get());
  int side = static_cast<int>(std::lround(std::sqrt(entities / double(kPerBlock))));
  double extent = side * kCell;
  AcDbObjectPointer<AcDbBlockTableRecord> space(g.db->modelSpaceId(), AcDb::kForWrite);
  for (int i = 0; i <= side; ++i) {
    add(space.object(), new AcDbLine(AcGePoint3d(0, i * kCell, 0), AcGePoint3d(extent, i * kCell, 0)));
    add(space.object(), new AcDbLine(AcGePoint3d(i * kCell, 0, 0), AcGePoint3d(i * kCell, extent, 0)));
  }
  for (int i = 0; i < side; ++i)
    for (int j = 0; j < side; ++j) block(space.object(), i * kCell, j * kCell);
  int middle = side / 2;
  g.pick = AcGePoint3d(middle * kCell + 20, middle * kCell + 50, 0);
  return g;
}

Grid& grid(int entities) {
  static std::map<int, Grid> grids;
  auto it = grids.find(entities);
  if (it == grids.end()) it = grids.emplace(entities, makeGrid(entities)).first;
  acdbHostApplicationServices()->setWorkingDatabase(it->second.db.get());
  return it->second;
}

int entityCount(const Grid& g) {
  AcDbObjectPointer<AcDbBlockTableRecord> space(g.db->modelSpaceId(), AcDb::kForRead);
  return space->entityIds().length();
}

// One -BOUNDARY at the pick point; true when it made an entity.
bool traceOnce(const Grid& g, int before) {
  ads_point p = {g.pick.x, g.pick.y, 0};
  acedCommand(RTSTR, L"-BOUNDARY", RTPOINT, p, RTSTR, L"", 0);
  return entityCount(g) > before;
}

// Erases what the command appended after the first `before` entities, so the drawing stays the same from
// call to call; only those entities are visited, whatever the size of the drawing.
void eraseMadeSince(const Grid& g, int before) {
  AcDbObjectIdArray made;
  {
    AcDbObjectPointer<AcDbBlockTableRecord> space(g.db->modelSpaceId(), AcDb::kForRead);
    const AcDbObjectIdArray& ids = space->entityIds();
    for (int k = before; k < ids.length(); ++k) made.append(ids[k]);
  }
  for (const AcDbObjectId& id : made) {
    AcDbEntityPointer e(id, AcDb::kForWrite);
    if (e) e->erase();
  }
}

double secondsPerCall(int entities) {
  Grid& g = grid(entities);
  korvel::setSysVarShort(L"CMDECHO", 0);
  int before = entityCount(g);
  traceOnce(g, before);  // the index is built on the first query
  eraseMadeSince(g, before);
  std::chrono::steady_clock::duration timed{};
  for (int k = 0; k < kCallsPerRun; ++k) {
    before = entityCount(g);
    auto t0 = std::chrono::steady_clock::now();
    traceOnce(g, before);
    timed += std::chrono::steady_clock::now() - t0;
    eraseMadeSince(g, before);
  }
  return std::chrono::duration<double>(timed).count() / kCallsPerRun;
}

void BM_Boundary(benchmark::State& state) {
  Grid& g = grid(static_cast<int>(state.range(0)));
  korvel::setSysVarShort(L"CMDECHO", 0);
  for (auto _ : state) {
    const int before = entityCount(g);
    const bool made = traceOnce(g, before);
    state.PauseTiming();
    eraseMadeSince(g, before);
    state.ResumeTiming();
    if (!made) state.SkipWithError("no boundary traced");
  }
}
BENCHMARK(BM_Boundary)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_BoundarySideBySide(benchmark::State& state) {
  for (auto _ : state) {
    korvel::bench::ReportGrowth(
        "boundary_10k_vs_1k", [] { return secondsPerCall(1000); }, [] { return secondsPerCall(10000); }, 1);
    korvel::bench::ReportGrowth(
        "boundary_100k_vs_1k", [] { return secondsPerCall(1000); }, [] { return secondsPerCall(100000); }, 1);
  }
}
BENCHMARK(BM_BoundarySideBySide)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
