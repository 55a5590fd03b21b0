// The junction search of every new road segment, FindCrossedRoads, in districts of growing size, reported as growth
// ratios "RATIO <name> <seconds per search in the large district / seconds per search in the small one>": near 1 when
// the search costs what lies near the segment, not the size of the drawing (target under 2).
// - FindCrossedRoads per segment: a district of 1,000 entities against one of 100,000, each made of the same
//   blocks (a road with its four edges and 45 short lines beside it), the segments crossing two roads each;
//   1,000 searches a round;
// - the road tip per cursor move (the road lines under the cursor and the tip's lines of the first), 1,000
//   moves over the same districts (target under 5 ms a move, near 1 as a ratio).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

#include "bench_ratio.h"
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

// The district of `blocks` blocks, made once and kept for every round, as the working drawing.
AcDbDatabase& DistrictOf(int blocks) {
  static std::map<int, std::unique_ptr<AcDbDatabase>> districts;
  std::unique_ptr<AcDbDatabase>& district = districts[blocks];
  if (!district) district = District(blocks);
  acdbHostApplicationServices()->setWorkingDatabase(district.get());
  return *district;
}

// Seconds per search of 1,000 segments, each across two neighbouring roads of the district.
double SearchSeconds(int blocks) {
  DistrictOf(blocks);
  const int rows = blocks / kColumns;
  AcDbObjectIdArray roads;
  FindCrossedRoads(AcGePoint3d(200, -30, 0), AcGePoint3d(200, 130, 0), roads);  // the index is made here
  const double seconds = korvel::bench::Seconds([&] {
    for (int k = 0; k < 1000; ++k) {
      const double x = (k % kColumns) * kBlockWidth + 100 + k % 200, y = ((k * 7) % (rows - 1)) * kBlockHeight;
      FindCrossedRoads(AcGePoint3d(x, y - 30, 0), AcGePoint3d(x, y + kBlockHeight + 30, 0), roads);
      if (roads.length() != 2) std::printf("unexpected: %d roads crossed\n", roads.length());
    }
  });
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  return seconds / 1000;
}

// Seconds per tip query of 1,000 cursor points on centre lines, edges and empty places of the district.
double TipSeconds(int blocks) {
  DistrictOf(blocks);
  const int rows = blocks / kColumns;
  AcDbObjectIdArray lines;
  CollectRoadLinesAtPoint(AcGePoint3d(200, 0, 0), lines);  // the index is made here
  const double seconds = korvel::bench::Seconds([&] {
    for (int k = 0; k < 1000; ++k) {
      const double offsets[] = {0, 12, 15, 30};
      const AcGePoint3d at((k % kColumns) * kBlockWidth + 50 + k % 300,
                           ((k * 7) % rows) * kBlockHeight + offsets[k % 4], 0);
      CStringArray text;
      if (CollectRoadLinesAtPoint(at, lines)) BuildRoadTipLines(lines[0], 0, text);
    }
  });
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  return seconds / 1000;
}

void BM_RoadTipGrowth(benchmark::State& state) {
  for (auto _ : state)
    korvel::bench::ReportGrowth("road_tip_100k_vs_1k", [] { return TipSeconds(20); }, [] { return TipSeconds(2000); }, 1);
}
BENCHMARK(BM_RoadTipGrowth)->Iterations(1)->Unit(benchmark::kSecond);

void BM_FindCrossedRoadsGrowth(benchmark::State& state) {
  for (auto _ : state) {
    SearchSeconds(20);  // the process's first roads load linetypes and warm its caches
    korvel::bench::ReportGrowth(
        "find_crossed_roads_100k_vs_1k", [] { return SearchSeconds(20); }, [] { return SearchSeconds(2000); }, 1);
  }
}
BENCHMARK(BM_FindCrossedRoadsGrowth)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
