// The junction search of every new road segment, FindCrossedRoads, in districts of growing size, reported as
// "RATIO <name> <seconds per search in the large district / seconds per search in the small one>": near 1 when
// the search costs what lies near the segment, not the size of the drawing (target under 2).
// - FindCrossedRoads per segment: a district of 1,000 entities against one of 100,000, each made of the same
//   blocks (a road with its four edges and 45 short lines beside it), the segments crossing two roads each;
//   the fastest of five rounds of 1,000 searches;
// - the road tip per cursor move (the road lines under the cursor and the tip's lines of the first), 1,000
//   moves over the same districts (target under 5 ms a move, near 1 as a ratio).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>

#include "db/database.h"
#include "db/line.h"
#include "db/polyline.h"
#include "ed/ucs.h"
#include "roads/model/CreateRoad.h"
#include "roads/model/RoadJunctions.h"
#include "roads/model/RoadRecords.h"
#include "roads/model/RoadTip.h"

namespace {

constexpr int kColumns = 10;
constexpr double kBlockWidth = 500.0, kBlockHeight = 100.0;

AcDbObjectId AddPolyline(AcDbDatabase& db, const AcGePoint3d& a, const AcGePoint3d& b) {
  AcDbObjectPointer<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
  auto* line = new AcDbPolyline;
  line->addVertexAt(0, AcGePoint2d(a.x, a.y));
  line->addVertexAt(1, AcGePoint2d(b.x, b.y));
  AcDbObjectId id;
  space->appendAcDbEntity(id, line);
  line->close();
  return id;
}

// A district of `blocks` blocks, kColumns to a row: each a 支路 of 400 units along x with its four edges, and
// 45 short lines between it and the next row.
std::unique_ptr<AcDbDatabase> District(int blocks) {
  auto db = std::make_unique<AcDbDatabase>();
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
  acedSetCurrentUCS(AcGeMatrix3d());
  for (int b = 0; b < blocks; ++b) {
    const double x = (b % kColumns) * kBlockWidth, y = (b / kColumns) * kBlockHeight;
    const AcDbObjectId centre = AddPolyline(*db, AcGePoint3d(x, y, 0), AcGePoint3d(x + 400, y, 0));
    CreateRoadFromCenterLine(centre, L"近期", L"支路", 30, 12, 12, 3, 3);
    AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForWrite);
    for (int k = 0; k < 45; ++k) {
      const AcGePoint3d at(x + 8.0 * k, y + 40, 0);
      auto* line = new AcDbLine(at, at + AcGeVector3d(3, 2, 0));
      space->appendAcDbEntity(line);
      line->close();
    }
  }
  return db;
}

// Seconds per search of 1,000 segments, each across two neighbouring roads of the district; the fastest of
// five rounds, so that other work on the machine counts as little as it can.
double SearchSeconds(int blocks) {
  auto db = District(blocks);
  const int rows = blocks / kColumns;
  AcDbObjectIdArray roads;
  FindCrossedRoads(AcGePoint3d(200, -30, 0), AcGePoint3d(200, 130, 0), roads);  // the index is made here
  double best = 1e9;
  for (int round = 0; round < 5; ++round) {
    const auto t0 = std::chrono::steady_clock::now();
    for (int k = 0; k < 1000; ++k) {
      const double x = (k % kColumns) * kBlockWidth + 100 + k % 200, y = ((k * 7) % (rows - 1)) * kBlockHeight;
      FindCrossedRoads(AcGePoint3d(x, y - 30, 0), AcGePoint3d(x, y + kBlockHeight + 30, 0), roads);
      if (roads.length() != 2) std::printf("unexpected: %d roads crossed\n", roads.length());
    }
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / 1000);
  }
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  return best;
}

// Seconds per tip query of 1,000 cursor points on centre lines, edges and empty places of the district; the
// fastest of five rounds.
double TipSeconds(int blocks) {
  auto db = District(blocks);
  const int rows = blocks / kColumns;
  AcDbObjectIdArray lines;
  CollectRoadLinesAtPoint(AcGePoint3d(200, 0, 0), lines);  // the index is made here
  double best = 1e9;
  for (int round = 0; round < 5; ++round) {
    const auto t0 = std::chrono::steady_clock::now();
    for (int k = 0; k < 1000; ++k) {
      const double offsets[] = {0, 12, 15, 30};
      const AcGePoint3d at((k % kColumns) * kBlockWidth + 50 + k % 300,
                           ((k * 7) % rows) * kBlockHeight + offsets[k % 4], 0);
      CStringArray text;
      if (CollectRoadLinesAtPoint(at, lines)) BuildRoadTipLines(lines[0], 0, text);
    }
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / 1000);
  }
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  return best;
}

void BM_RoadTipGrowth(benchmark::State& state) {
  for (auto _ : state) {
    double small = 1e9, large = 1e9;
    for (int pass = 0; pass < 3; ++pass) {  // the two sizes in turn, so that the machine's load falls on both
      small = std::min(small, TipSeconds(20));
      large = std::min(large, TipSeconds(2000));
    }
    state.counters["1k_ms_per_move"] = 1e3 * small;
    state.counters["100k_ms_per_move"] = 1e3 * large;
    std::printf("\nRATIO road_tip_100k_vs_1k %.2f\n", large / small);
  }
}
BENCHMARK(BM_RoadTipGrowth)->Iterations(1)->Unit(benchmark::kSecond);

void BM_FindCrossedRoadsGrowth(benchmark::State& state) {
  for (auto _ : state) {
    SearchSeconds(20);  // the process's first roads load linetypes and warm its caches
    double small = 1e9, large = 1e9;
    for (int pass = 0; pass < 3; ++pass) {  // the two sizes in turn, so that the machine's load falls on both
      small = std::min(small, SearchSeconds(20));
      large = std::min(large, SearchSeconds(2000));
    }
    state.counters["1k_ms_per_search"] = 1e3 * small;
    state.counters["100k_ms_per_search"] = 1e3 * large;
    std::printf("\nRATIO find_crossed_roads_100k_vs_1k %.2f\n", large / small);
  }
}
BENCHMARK(BM_FindCrossedRoadsGrowth)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
