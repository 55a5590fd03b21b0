// The land tables over many plots. The plots are gathered from the drawing once per table, and each row picks
// its own from them:
// - growth ratios: the city construction-land balance (DRAWCITYBPOLTTABLE, 13 rows) and the village table
//   (DRAWVILLAGETABLE) computed over 30 against 3,000 plots, the time at 100 times the plots over 100 times the
//   time at 1 (near 1 when the cost per plot does not grow);
// - a peer-over-ours ratio: the city table over 300 plots among 100,000 other entities, computed as it once
//   was, with two selections of the whole drawing for every row, over ours.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "base/ArxEntity.h"
#include "bench_ratio.h"
#include "db/blocktable.h"
#include "db/database.h"
#include "db/line.h"
#include "db/open.h"
#include "db/polyline.h"
#include "ed/ucs.h"
#include "plots/CPlotClassDatabase.h"
#include "plots/PlotSelection.h"
#include "plots/PlotXdata.h"
#include "plots/tables/CityBuildLandTable.h"
#include "plots/tables/LandTableCatalogue.h"
#include "plots/tables/LandTableCompute.h"
#include "win/module.h"

namespace {

// A drawing of `plots` square city and village plots of a dozen classes, existing and planned, each with its
// record.
std::unique_ptr<AcDbDatabase> MakeDrawing(int plots, int others = 0) {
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
  AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForWrite);
  for (int k = 0; k < others; ++k) {
    const AcGePoint3d at(-1000.0 - k % 300, k / 300.0, 0);
    auto* line = new AcDbLine(at, at + AcGeVector3d(10, 0, 0));
    space->appendAcDbEntity(line);
    line->close();
  }
  return db;
}

// One timing of a table computation over a drawing of `plots` plots.
double TableSeconds(int plots, const std::function<void()>& compute) {
  auto db = MakeDrawing(plots);
  const double seconds = korvel::bench::Seconds(compute);
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  return seconds;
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

// The city table as it was once computed: every row selects its existing and its planned city plots from the
// whole drawing.
void CityTableSelectingPerRow() {
  LandClassRows list;
  if (!ReadLandClassRows(kCityBuildBalanceTable, list)) list = BuiltInCityBuildLandRows();
  std::vector<PlotFiguresList> plotsOfRow;
  for (const LandClassRow& row : list) {
    PlotFiguresList figures;
    for (int planned : {0, 1}) {
      AcArray<AcDbObjectId> plots;
      SelectPlotsByClassAndKind(row.code, 1, planned, plots);
      for (AcDbObjectId plot : plots) {
        PlotFigures f;
        GetPlotClass(plot, f.classCode);
        GetPlotAreaAndPopulation(plot, f.area, f.population);
        figures.push_back(f);
      }
    }
    plotsOfRow.push_back(figures);
  }
  CStringArray cells;
  int rows = 0, population = 0;
  CityBuildLandCells(list, plotsOfRow, cells, rows, population);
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
  korvel::bench::ReportGrowth(
      "city_land_table_3000_vs_30", [] { return TableSeconds(30, CityTable); },
      [] { return TableSeconds(3000, CityTable); }, 100);
  korvel::bench::ReportGrowth(
      "village_land_table_3000_vs_30", [] { return TableSeconds(30, VillageTable); },
      [] { return TableSeconds(3000, VillageTable); }, 100);
  {
    // Both ways over the same drawing, in turns.
    auto db = MakeDrawing(300, 100000);
    korvel::bench::ReportPeerOverOurs(
        "city_land_table_per_row_selection_over_ours_100k",
        [] { return korvel::bench::Seconds(CityTableSelectingPerRow); },
        [] { return korvel::bench::Seconds(CityTable); });
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  }
  return 0;
}
