// Road fills and road-side trees, reported as growth ratios "RATIO <name> <cost per road at the large size / cost
// per road at the small size>" (near 1 when the cost per road does not grow with the number of roads):
// - ROADCOLORFILL's fill of 20 against 2,000 straight road pieces (each a carriageway and two sidewalk strips),
//   both in a drawing of 100,000 other entities;
// - DISPOSETREEONTHEWAY along 20 against 2,000 straight roads (two rows of about 20 trees each), the drawing
//   growing with the trees planted.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "base/ArxPolyline.h"
#include "bench_ratio.h"
#include "db/blocktable.h"
#include "db/database.h"
#include "db/line.h"
#include "db/open.h"
#include "ed/ucs.h"
#include "roads/annotation/RoadColorFill.h"
#include "roads/annotation/TreesAlongRoad.h"
#include "roads/model/CDocData.h"
#include "roads/model/CreateRoad.h"

namespace {

constexpr int kBackground = 100000;

// n straight road pieces 200 long (carriageways 7.5, sidewalks 3) laid out in rows 100 apart.
AcDbObjectIdArray RoadPieces(int n) {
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
  return roads;
}

// Seconds per road of the colour fill of n road pieces laid out in rows, in a drawing that also holds the
// background lines.
double ColourFillPerRoad(int n) {
  auto db = std::make_unique<AcDbDatabase>();
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
  acedSetCurrentUCS(AcGeMatrix3d());
  const AcDbObjectIdArray roads = RoadPieces(n);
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

// A tree block one unit wide, the only entry of the tree list: crown 6, spacing 10.
void OneTreeList(AcDbDatabase& db) {
  AcDbBlockTable* table = nullptr;
  db.getBlockTable(table, AcDb::kForWrite);
  auto* record = new AcDbBlockTableRecord;
  record->setName(L"行道树");
  AcDbObjectId id;
  table->add(id, record);
  auto* line = new AcDbLine(AcGePoint3d(-0.5, 0, 0), AcGePoint3d(0.5, 0, 0));
  record->appendAcDbEntity(line);
  line->close();
  record->close();
  table->close();
  CDocData& settings = RoadDocData();
  settings.m_treeFiles.RemoveAll();
  settings.m_treeCrowns.RemoveAll();
  settings.m_treeSpacings.RemoveAll();
  settings.m_treeBlockNames.RemoveAll();
  settings.m_treeFiles.Add(L"行道树.dwg");
  settings.m_treeCrowns.Add(L"6");
  settings.m_treeSpacings.Add(L"10");
  settings.m_treeBlockNames.Add(L"");
}

// Seconds per road of planting both rows of n roads, the tree list prepared once as the command does.
double TreesPerRoad(int n) {
  auto db = std::make_unique<AcDbDatabase>();
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
  acedSetCurrentUCS(AcGeMatrix3d());
  const AcDbObjectIdArray roads = RoadPieces(n);
  OneTreeList(*db);
  const auto t0 = std::chrono::steady_clock::now();
  const std::vector<PreparedTree> trees = PrepareTrees();
  for (const AcDbObjectId& road : roads) PlaceTreesAlongRoad(road, trees);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  return seconds / n;
}

// The ratio of the costs per road of `large` and `small` roads.
void RoadGrowth(benchmark::State& state, const char* name, double (*perRoad)(int), int small, int large) {
  for (auto _ : state)
    korvel::bench::ReportGrowth(name, [&] { return perRoad(small); }, [&] { return perRoad(large); }, 1);
}

void BM_RoadTreesGrowth(benchmark::State& state) {
  RoadGrowth(state, "road_trees_2000_per_road", TreesPerRoad, 20, 2000);
}
BENCHMARK(BM_RoadTreesGrowth)->Iterations(1)->Unit(benchmark::kSecond);

void BM_RoadColourFillGrowth(benchmark::State& state) {
  RoadGrowth(state, "road_colour_fill_2000_per_road", ColourFillPerRoad, 20, 2000);
}
BENCHMARK(BM_RoadColourFillGrowth)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
