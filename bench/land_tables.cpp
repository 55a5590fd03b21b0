// The land tables over many plots as growth ratios: the city construction-land balance (DRAWCITYBPOLTTABLE: a
// plot selection per row and kind, 26 over the drawing) and the village table (DRAWVILLAGETABLE: 40) computed
// over 30 against 3,000 plots, "RATIO <name> <time at 100 times the plots / 100 times the time at 1>" (near 1
// when the cost per plot does not grow).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>

#include "base/ArxEntity.h"
#include "db/database.h"
#include "db/polyline.h"
#include "ed/ucs.h"
#include "plots/PlotXdata.h"
#include "plots/tables/LandTableCompute.h"
#include "win/module.h"

namespace {

// A drawing of `plots` square city and village plots of a dozen classes, existing and planned, each with its
// record.
std::unique_ptr<AcDbDatabase> MakeDrawing(int plots) {
  static const wchar_t* const kClasses[] = {L"R21", L"R1", L"C12", L"C6", L"C2", L"M1",
                                            L"W1",  L"T2", L"S1",  L"U1", L"G1", L"D1"};
  auto db = std::make_unique<AcDbDatabase>();
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
  acedSetCurrentUCS(AcGeMatrix3d());
  for (int k = 0; k < plots; ++k) {
    const double x = 120.0 * (k % 50), y = 120.0 * (k / 50);
    auto* outline = new AcDbPolyline;
    const AcGePoint2d corners[4] = {{x, y}, {x + 100, y}, {x + 100, y + 100}, {x, y + 100}};
    for (unsigned int i = 0; i < 4; ++i) outline->addVertexAt(i, corners[i]);
    outline->setClosed(true);
    AcDbObjectId id;
    ArxEntity::Arx_addToModelSpace(outline, id);
    outline->close();
    PlotValues values;
    values[kPlotNumber].Format(L"%d", k + 1);
    values[kPlotClass] = kClasses[k % 12];
    values[kPlotArea] = L"1.0000";
    values[kPlotPopDensity] = L"120";
    values[kPlotLandKind] = k % 3 == 0 ? L"村镇用地" : L"城市用地";
    values[kPlotLandStatus] = k % 2 == 0 ? L"现状用地" : L"规划用地";
    SetPlotXdata(id, values);
  }
  return db;
}

// The best of three timings of a table computation over a drawing of `plots` plots.
double Seconds(int plots, const std::function<void()>& compute) {
  auto db = MakeDrawing(plots);
  double best = 1e30;
  for (int round = 0; round < 3; ++round) {
    const auto start = std::chrono::steady_clock::now();
    compute();
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  return best;
}

void CityTable() {
  CStringArray cells;
  int rows = 0, population = 0;
  ComputeCityBuildLandTable(cells, rows, population);
  benchmark::DoNotOptimize(cells.GetSize());
}

void VillageTable() {
  CStringArray cells;
  int rows = 8, existing = 0, planned = 0;
  ComputeVillageTownTable(cells, rows, existing, planned);
  benchmark::DoNotOptimize(cells.GetSize());
}

void BM_CityBuildLandTable(benchmark::State& state) {
  auto db = MakeDrawing(static_cast<int>(state.range(0)));
  for (auto _ : state) CityTable();
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}
BENCHMARK(BM_CityBuildLandTable)->Arg(30)->Arg(3000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  korvelSetInstallFolder(L"" KORVEL_INSTALL_IMAGE);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  std::printf("RATIO city_land_table_3000_vs_30 %.3f\n", Seconds(3000, CityTable) / (100 * Seconds(30, CityTable)));
  std::printf("RATIO village_land_table_3000_vs_30 %.3f\n",
              Seconds(3000, VillageTable) / (100 * Seconds(30, VillageTable)));
  return 0;
}
