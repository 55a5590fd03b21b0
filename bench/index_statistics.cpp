// The building statistics over a whole drawing: every building found by its record and its class and floor area
// read, as CALCONSTRUCTJZAREA does, in a drawing where one entity in twenty is a building. 50 buildings among
// 1,000 entities against 5,000 among 100,000: the cost should grow with the entities, reported as
// "RATIO index_statistics_growth" (the time at 100 times the drawing over 100 times the time at 1; near 1 for
// linear work).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "base/ArxEntity.h"
#include "db/database.h"
#include "db/polyline.h"
#include "ed/docman.h"
#include "indices/IndexRecords.h"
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

void BM_IndexStatisticsGrowth(benchmark::State& state) {
  acDocManager->newDocument();
  double ratio = 0.0;
  for (auto _ : state) {
    double few = 0.0, many = 0.0;
    const double one = SecondsToTotal(1000, few);
    const double hundred = SecondsToTotal(100000, many);
    ratio = hundred / (100.0 * one);
    state.SetIterationTime(hundred);
    state.counters["floor_area_100000"] = many;
  }
  acDocManager->closeDocument();
  std::printf("RATIO index_statistics_growth %.2f\n", ratio);
}

}  // namespace

BENCHMARK(BM_IndexStatisticsGrowth)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
