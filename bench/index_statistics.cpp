// The index module over a whole drawing and at one place of it, as growth ratios:
// - the building statistics: every building found by its record and its class and floor area read, as
//   CALCONSTRUCTJZAREA does, in a drawing where one entity in twenty is a building. 50 buildings among 1,000
//   entities against 5,000 among 100,000: the cost should grow with the entities, reported as
//   "RATIO index_statistics_growth" (the time at 100 times the drawing over 100 times the time at 1; near 1 for
//   linear work);
// - one pick of CALPOLTARCHDENSITY: the plot under the point found, the entities inside it selected by its
//   outline and their footprints summed, in a site of 100 plots against one of 1,000 (10,000 against 100,000
//   entities). A pick looks at one place: "RATIO plot_density_pick_100k_vs_10k" is the time of a pick in the
//   large site over the time in the small one, near 1 when it does not grow with the drawing.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>

#include "base/ArxEntity.h"
#include "bench_ratio.h"
#include "db/blocktable.h"
#include "db/database.h"
#include "db/line.h"
#include "db/open.h"
#include "db/polyline.h"
#include "ed/docman.h"
#include "indices/IndexRecords.h"
#include "indices/SiteFigures.h"
#include "indices/area_totals.h"
#include "pellmark/app_xdata.h"

namespace {

void DrawSite(AcDbDatabase& db, int entities) {
  for (int i = 0; i < entities; ++i) {
    const double x = (i % 300) * 20.0, y = (i / 300) * 20.0;
    auto* outline = new AcDbPolyline;
    const AcGePoint2d corners[] = {{x, y}, {x + 10, y}, {x + 10, y + 10}, {x, y + 10}};
    for (unsigned k = 0; k < 4; ++k) outline->addVertexAt(k, corners[k]);
    outline->setClosed(true);
    AcDbObjectId id;
    ArxEntity::Arx_addToModelSpace(outline, id);
    if (i % 20 == 0) {
      ArxDbgAppXdataX record(L"建筑类", &db);
      record.setString(L"建筑编号", L"1");
      record.setString(L"建筑分类", i % 40 == 0 ? L"居住" : L"公建");
      record.setString(L"建筑面积", L"300.0000");
      record.setString(L"占地面积", L"100.0000");
      record.setXdata(outline);
    }
    outline->close();
  }
}

double SecondsToTotal(int entities, double& total) {
  AcDbDatabase db(true);
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  DrawSite(db, entities);
  const auto start = std::chrono::steady_clock::now();
  AcDbObjectIdArray buildings;
  CollectArchs(buildings);
  ArchAreaTotals totals;
  for (const AcDbObjectId& id : buildings) {
    CString sort, area;
    ReadArchSort(id, sort);
    ReadArchJZArea(id, area);
    AddArchArea(totals, sort, RecordNumber(area));
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  total = totals.total;
  return seconds;
}

// A site of `plots` plots on a grid, each a closed outline of 200 vertices, 100 across, with its record, ten
// buildings of 40 vertices (every fourth segment bulged) with their records and 89 short lines inside it.
std::unique_ptr<AcDbDatabase> PlotSite(int plots) {
  auto db = std::make_unique<AcDbDatabase>(true);
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
  const int columns = 30;
  // A square `side` across from (x, y) with `perSide` vertices on each side, every `bulgeEvery`th segment
  // bulged (none for 0), and its record.
  const auto square = [&db](double x, double y, double side, unsigned perSide, unsigned bulgeEvery,
                            const wchar_t* application, const wchar_t* key, const wchar_t* value) {
    auto* outline = new AcDbPolyline;
    for (unsigned k = 0; k < 4 * perSide; ++k) {
      const double t = (k % perSide) * side / perSide;
      const AcGePoint2d corner[] = {{x + t, y}, {x + side, y + t}, {x + side - t, y + side}, {x, y + side - t}};
      outline->addVertexAt(k, corner[k / perSide], bulgeEvery && k % bulgeEvery == 0 ? 0.1 : 0.0);
    }
    outline->setClosed(true);
    AcDbObjectId id;
    ArxEntity::Arx_addToModelSpace(outline, id);
    ArxDbgAppXdataX record(application, db.get());
    record.setString(key, value);
    record.setXdata(outline);
    outline->close();
  };
  for (int p = 0; p < plots; ++p) {
    const double x = (p % columns) * 120.0, y = (p / columns) * 120.0;
    square(x, y, 100, 50, 0, L"地块类", L"地块类别", L"R2");
    for (int b = 0; b < 10; ++b)
      square(x + 10 + (b % 5) * 18, y + 10 + (b / 5) * 40, 12, 10, 4, L"建筑类", L"占地面积", L"144.0000");
    AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForWrite);
    for (int k = 0; k < 89; ++k) {
      const AcGePoint3d at(x + 5 + (k % 30) * 3.0, y + 75 + (k / 30) * 6.0, 0);
      auto* line = new AcDbLine(at, at + AcGeVector3d(2, 1, 0));
      space->appendAcDbEntity(line);
      line->close();
    }
  }
  return db;
}

// One pick in the middle plot of a site of `plots` plots (made once and kept): the plot found, the entities
// inside it selected, their building footprints summed.
double SecondsToPick(int plots) {
  static std::map<int, std::unique_ptr<AcDbDatabase>> sites;
  std::unique_ptr<AcDbDatabase>& site = sites[plots];
  if (!site) site = PlotSite(plots);
  acdbHostApplicationServices()->setWorkingDatabase(site.get());
  const int middle = plots / 2;
  const AcGePoint3d pick((middle % 30) * 120.0 + 50, (middle / 30) * 120.0 + 70, 0);
  double sum = 0;
  const double seconds = korvel::bench::Seconds([&] {
    AcDbObjectId boundary;
    if (!FindBoundaryAtPoint(pick, boundary)) return;
    for (AcDbObjectId id : EntitiesInside(boundary)) {
      if (!IsArchEntity(id)) continue;
      CString area;
      ReadArchZDArea(id, area);
      sum += RecordNumber(area);
    }
  });
  if (sum != 1440.0) std::printf("unexpected: footprints %g\n", sum);
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  return seconds;
}

void BM_PlotDensityPickGrowth(benchmark::State& state) {
  acDocManager->newDocument();
  for (auto _ : state)
    korvel::bench::ReportGrowth(
        "plot_density_pick_100k_vs_10k", [] { return SecondsToPick(100); }, [] { return SecondsToPick(1000); }, 1);
  acDocManager->closeDocument();
}

void BM_IndexStatisticsGrowth(benchmark::State& state) {
  acDocManager->newDocument();
  double few = 0.0, many = 0.0;
  for (auto _ : state)
    korvel::bench::ReportGrowth(
        "index_statistics_growth", [&] { return SecondsToTotal(1000, few); },
        [&] { return SecondsToTotal(100000, many); }, 100);
  state.counters["floor_area_100000"] = many;
  acDocManager->closeDocument();
}

}  // namespace

BENCHMARK(BM_IndexStatisticsGrowth)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlotDensityPickGrowth)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
