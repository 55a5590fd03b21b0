// The building module's two heavy paths, as growth ratios (the time at 100 times the work over 100 times the
// time at 1; near 1 for linear work):
// - the area schedule of CALARCHAREA: every building selected, sorted by number and read with its areas,
//   20 against 2,000 buildings (the number sort once opened both buildings per comparison);
// - FILLARCH's plan fill and shadow over buildings of 50 to 200 vertices, 10 against 100 buildings (the time
//   at 10 times the work over 10 times the time at 1); the hatches of all buildings go to the bottom of the
//   draw order in one pass at the end, so the work stays linear in the buildings.
#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <memory>

#include "base/ArxEntity.h"
#include "bench_ratio.h"
#include "buildings/ArchRecord.h"
#include "buildings/ArchShadow.h"
#include "buildings/CDlgArchArea.h"
#include "db/database.h"
#include "db/polyline.h"
#include "ed/ucs.h"

namespace {

// A building of `vertices` corners on a circle of radius 20 around (x, y), numbered `number`.
AcDbObjectId AddBuilding(double x, double y, int vertices, int number) {
  auto* outline = new AcDbPolyline;
  for (int k = 0; k < vertices; ++k) {
    const double a = 2 * M_PI * k / vertices;
    outline->addVertexAt(static_cast<unsigned>(k), AcGePoint2d(x + 20 * std::cos(a), y + 20 * std::sin(a)));
  }
  outline->setClosed(true);
  outline->setConstantWidth(0.7);
  AcDbObjectId id;
  ArxEntity::Arx_addToModelSpace(outline, id);
  outline->close();
  CString text;
  text.Format(L"%d", number);
  ArchValues values;
  values[kArchNo] = text;
  values[kArchFloor] = L"6";
  values[kArchHeight] = L"21";
  values[kArchQuality] = number % 3 ? L"新建" : L"原有";
  SetArchXdata(id, values);
  return id;
}

struct Site {
  std::unique_ptr<AcDbDatabase> db = std::make_unique<AcDbDatabase>(true);
  AcArray<AcDbObjectId> buildings;
};

// `count` buildings on a grid, numbered in a scrambled order, with 50 to 200 vertices.
std::unique_ptr<Site> MakeSite(int count) {
  auto site = std::make_unique<Site>();
  acdbHostApplicationServices()->setWorkingDatabase(site->db.get());
  acedSetCurrentUCS(AcGeMatrix3d());
  for (int i = 0; i < count; ++i)
    site->buildings.append(AddBuilding(60.0 * (i % 50), 60.0 * (i / 50), 50 + (i * 37) % 151, (i * 7919) % count + 1));
  return site;
}

void Schedule() {
  AcArray<AcDbObjectId> archs;
  SelectAllArchs(archs);
  SortArchsByNo(archs, 1);
  std::vector<ScheduleBuilding> rows;
  for (int i = 0; i < archs.length(); ++i) rows.push_back(ReadScheduleBuilding(archs[i], 0));
  benchmark::DoNotOptimize(ComputeSchedule(rows, 5, 3));
}

// One run of `work` on a fresh site of `count` buildings.
double SiteSeconds(int count, const std::function<void(Site&)>& work) {
  auto site = MakeSite(count);
  const double seconds = korvel::bench::Seconds([&] { work(*site); });
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  return seconds;
}

// FILLARCH over every building: fills and shadows, then one draw-order move for all of them.
void FillAll(Site& site) {
  AcArray<AcDbObjectId> hatches;
  for (int i = 0; i < site.buildings.length(); ++i) FillOneArch(site.buildings[i], hatches);
  ArxEntity::Arx_MoveEntToBottom_2(hatches);
}

void BM_AreaSchedule(benchmark::State& state) {
  auto site = MakeSite(static_cast<int>(state.range(0)));
  for (auto _ : state) Schedule();
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}
BENCHMARK(BM_AreaSchedule)->Arg(20)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  const auto schedule = [](Site&) { Schedule(); };
  korvel::bench::ReportGrowth(
      "area_schedule_2000_vs_20", [&] { return SiteSeconds(20, schedule); },
      [&] { return SiteSeconds(2000, schedule); }, 100);
  korvel::bench::ReportGrowth(
      "fillarch_100_vs_10", [] { return SiteSeconds(10, FillAll); }, [] { return SiteSeconds(100, FillAll); }, 10);
  return 0;
}
