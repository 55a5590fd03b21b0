// Road annotation at growing sizes, reported as growth ratios "RATIO <name> <cost per unit of work at the large
// size / cost per unit at the small size>" (near 1 when the cost per road does not grow with the drawing):
// - CALROADTOTAL's statistics table over 50 against 5,000 road pieces of three total widths.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "base/ArxPolyline.h"
#include "bench_ratio.h"
#include "db/database.h"
#include "ed/ucs.h"
#include "roads/annotation/RoadStatistics.h"
#include "roads/model/RoadRecords.h"

namespace {

// Seconds per road of the statistics over n straight road pieces, widths 12, 24 and 30 in turn.
double StatisticsPerRoad(int n) {
  auto db = std::make_unique<AcDbDatabase>();
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
  acedSetCurrentUCS(AcGeMatrix3d());
  const wchar_t* widths[] = {L"12.000", L"24.000", L"30.000"};
  AcDbObjectIdArray roads;
  for (int k = 0; k < n; ++k) {
    AcArray<AcGePoint3d> points;
    points.append(AcGePoint3d((k % 100) * 300.0, (k / 100) * 300.0, 0));
    points.append(AcGePoint3d((k % 100) * 300.0 + 200.0, (k / 100) * 300.0, 0));
    AcArray<double> bulges;
    bulges.append(0.0);
    bulges.append(0.0);
    const AcDbObjectId id = ArxPolyline::Arx_CreatePolyine(points, bulges);
    WriteNewRoadCenterXdata(id, {{TarvoRoad_Center::RoadGrade, L"支路"}, {TarvoRoad_Center::RoadWidth, widths[k % 3]}});
    roads.append(id);
  }
  CStringArray rows;
  const auto t0 = std::chrono::steady_clock::now();
  ComputeRoadStatistics(roads, rows);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  return seconds / n;
}

void BM_RoadStatisticsGrowth(benchmark::State& state) {
  for (auto _ : state) {
    StatisticsPerRoad(50);  // the process's first roads load linetypes and warm its caches
    korvel::bench::ReportGrowth(
        "road_statistics_5000_per_road", [] { return StatisticsPerRoad(50); }, [] { return StatisticsPerRoad(5000); },
        1);
  }
}
BENCHMARK(BM_RoadStatisticsGrowth)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
