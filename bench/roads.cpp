// Road drawing and line conversion at growing sizes, reported as growth ratios
// "RATIO <name> <cost per unit of work at the large size / cost per unit at the small size>" (near 1 when the
// cost per segment does not grow with the drawing or the selection):
// - 线转 of a grid of unit lines, 3 x 3 cells against 30 x 30 cells (24 against 1,860 lines);
// - DRAWROAD's segments, 100 chained segments drawn into an empty drawing against the same 100 drawn across a
//   district of 400 roads in a drawing of 100,000 entities.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench_ratio.h"
#include "db/database.h"
#include "db/line.h"
#include "ed/ucs.h"
#include "roads/model/DrawRoad.h"

namespace {

RoadDrawInput Branch() { return {L"近期", L"支路", 30, 12, 12, 3, 3, 2, 0}; }

// A fresh working drawing for one measurement.
std::unique_ptr<AcDbDatabase> FreshDrawing() {
  auto db = std::make_unique<AcDbDatabase>();
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
  acedSetCurrentUCS(AcGeMatrix3d());
  return db;
}

AcDbObjectId AddLine(AcDbDatabase& db, AcGePoint3d a, AcGePoint3d b) {
  AcDbObjectPointer<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
  auto* line = new AcDbLine(a, b);
  AcDbObjectId id;
  space->appendAcDbEntity(id, line);
  line->close();
  return id;
}

// Converts the cell edges of an n x n grid of 100-unit cells; seconds per line.
double ConvertGrid(int n) {
  auto db = FreshDrawing();
  AcDbObjectIdArray lines;
  for (int i = 0; i <= n; ++i)
    for (int j = 0; j < n; ++j) {
      lines.append(AddLine(*db, AcGePoint3d(j * 100.0, i * 100.0, 0), AcGePoint3d((j + 1) * 100.0, i * 100.0, 0)));
      lines.append(AddLine(*db, AcGePoint3d(i * 100.0, j * 100.0, 0), AcGePoint3d(i * 100.0, (j + 1) * 100.0, 0)));
    }
  const double seconds = korvel::bench::Seconds([&] { ConvertEntitiesToRoads(lines, Branch()); });
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  return seconds / lines.length();
}

// 100 chained segments zig-zagging east from (x, y); seconds per segment. The drawing's spatial index is made
// by a first search before the clock starts, as the first selection of a session makes it.
double DrawSegments(double x, double y) {
  const RoadDrawInput input = Branch();
  AcDbObjectIdArray found;
  FindRoadsAtPoint(AcGePoint3d(x, y, 0), found);
  return korvel::bench::Seconds([&] {
           AcDbObjectId previous;
           for (int k = 0; k < 100; ++k) {
             const AcGePoint3d start(x + k * 200.0, y + (k % 2) * 150.0, 0);
             const AcGePoint3d end(x + (k + 1) * 200.0, y + ((k + 1) % 2) * 150.0, 0);
             previous = AddRoadSegment(start, end, 0.0, previous, input);
           }
         }) /
         100;
}

double DrawIntoEmptyDrawing() {
  auto db = FreshDrawing();
  const double seconds = DrawSegments(0, 0);
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  return seconds;
}

// A district of 400 roads (20 x 20 blocks of 200 units) among 100,000 short lines, then the 100 segments
// drawn along its southern edge.
double DrawIntoDistrict() {
  auto db = FreshDrawing();
  const RoadDrawInput input = Branch();
  for (int i = 0; i < 20; ++i)
    for (int j = 0; j < 10; ++j) {
      AddRoadSegment(AcGePoint3d(j * 400.0, i * 400.0 + 1000, 0), AcGePoint3d(j * 400.0 + 300, i * 400.0 + 1000, 0),
                     0.0, AcDbObjectId::kNull, input);
      AddRoadSegment(AcGePoint3d(j * 400.0 + 200, i * 400.0 + 1050, 0),
                     AcGePoint3d(j * 400.0 + 200, i * 400.0 + 1350, 0), 0.0, AcDbObjectId::kNull, input);
    }
  {
    AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForWrite);
    for (int k = 0; k < 100000 - 2000; ++k) {
      const AcGePoint3d at((k % 400) * 50.0 - 5000, (k / 400) * 40.0 - 5000, 0);
      auto* line = new AcDbLine(at, at + AcGeVector3d(3, 2, 0));
      space->appendAcDbEntity(line);
      line->close();
    }
  }
  const double seconds = DrawSegments(0, 0);
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  return seconds;
}

void BM_ConvertGridGrowth(benchmark::State& state) {
  for (auto _ : state) {
    ConvertGrid(3);  // the process's first roads load linetypes and warm its caches
    korvel::bench::ReportGrowth(
        "convert_grid_30x30_per_line", [] { return ConvertGrid(3); }, [] { return ConvertGrid(30); }, 1);
  }
}
BENCHMARK(BM_ConvertGridGrowth)->Iterations(1)->Unit(benchmark::kSecond);

void BM_DrawRoadSegmentGrowth(benchmark::State& state) {
  for (auto _ : state) {
    DrawIntoEmptyDrawing();  // the process's first roads load linetypes and warm its caches
    korvel::bench::ReportGrowth("drawroad_segment_in_100k_drawing", DrawIntoEmptyDrawing, DrawIntoDistrict, 1);
  }
}
BENCHMARK(BM_DrawRoadSegmentGrowth)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
