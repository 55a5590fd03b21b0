// The plot module's hot paths over the plots of a drawing:
// - SortPlotsByNumber, the exchange sort that every table orders its plots with: each number is read once
//   instead of twice per comparison; a peer-over-ours ratio: the time of the sort that reads both records of
//   every comparison over ours, 1,000 plots;
// - FindPlotAtPoint, the ray test of every pick: 30 against 3,000 plots of 100 vertices (growth ratio: the time
//   at 100 times the plots over 100 times the time at 1; near 1 for linear work);
// - GetInnerOutlinesArea, the islands of a plot: 2 against 200 islands (growth ratio as above);
// - SelectPlotsByClassAndKind, the selection of a class and kind of plots: 30 against 3,000 plots among ten
//   times as many other entities (growth ratio as above).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "base/ArxEntity.h"
#include "bench_ratio.h"
#include "db/database.h"
#include "db/polyline.h"
#include "ed/ucs.h"
#include "plots/PlotOutlines.h"
#include "plots/PlotSelection.h"
#include "plots/PlotXdata.h"

namespace {

// A closed polyline of `vertices` corners on a circle of radius r around (x, y).
AcDbObjectId AddRing(double x, double y, double r, int vertices) {
  auto* outline = new AcDbPolyline;
  for (int k = 0; k < vertices; ++k) {
    const double a = 2 * M_PI * k / vertices;
    outline->addVertexAt(static_cast<unsigned>(k), AcGePoint2d(x + r * std::cos(a), y + r * std::sin(a)));
  }
  outline->setClosed(true);
  AcDbObjectId id;
  ArxEntity::Arx_addToModelSpace(outline, id);
  outline->close();
  return id;
}

struct Drawing {
  Drawing() {
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
    acedSetCurrentUCS(AcGeMatrix3d());
  }
  ~Drawing() { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }
  std::unique_ptr<AcDbDatabase> db = std::make_unique<AcDbDatabase>(true);
};

// `count` plots of 100 vertices on a grid, numbered in a scrambled order.
AcArray<AcDbObjectId> AddPlots(int count) {
  AcArray<AcDbObjectId> plots;
  for (int i = 0; i < count; ++i) {
    const AcDbObjectId id = AddRing(100.0 * (i % 60), 100.0 * (i / 60), 45, 100);
    PlotValues values;
    values[kPlotNumber].Format(L"%d", (i * 7919) % count + 1);
    values[kPlotClass] = L"R2";
    values[kPlotLandKind] = L"城市用地";
    values[kPlotLandStatus] = i % 2 ? L"规划用地" : L"现状用地";
    SetPlotXdata(id, values);
    plots.append(id);
  }
  return plots;
}

// The exchange sort reading both numbers afresh in every comparison.
void SortReadingEveryComparison(AcArray<AcDbObjectId>& ids) {
  for (int i = 0; i + 1 < ids.length(); ++i) {
    for (int j = i + 1; j < ids.length(); ++j) {
      CString a, b;
      GetPlotNumber(ids[i], a);
      GetPlotNumber(ids[j], b);
      if (PlotNumberValue(a) > PlotNumberValue(b)) std::swap(ids[i], ids[j]);
    }
  }
}

// 50 picks spread over the grid of `count` plots.
double PickTime(int count) {
  Drawing drawing;
  AddPlots(count);
  return korvel::bench::Seconds([&] {
    for (int k = 0; k < 50; ++k) {
      AcDbObjectId found;
      FindPlotAtPoint(AcGePoint3d(100.0 * (k % std::min(count, 60)), 100.0 * ((k * 13) % count / 60), 0), found);
      benchmark::DoNotOptimize(found);
    }
  });
}

// A plot of 200 x 200 islands' room holding `islands` small closed outlines.
double IslandTime(int islands) {
  Drawing drawing;
  auto* outline = new AcDbPolyline;
  const AcGePoint2d corners[] = {{-10, -10}, {3000, -10}, {3000, 3000}, {-10, 3000}};
  for (unsigned k = 0; k < 4; ++k) outline->addVertexAt(k, corners[k]);
  outline->setClosed(true);
  AcDbObjectId plot;
  ArxEntity::Arx_addToModelSpace(outline, plot);
  outline->close();
  for (int i = 0; i < islands; ++i) AddRing(20.0 * (i % 100) + 5, 200.0 * (i / 100) + 5, 4, 12);
  return korvel::bench::Seconds([&] {
    double area = 0;
    GetInnerOutlinesArea(plot, area);
    benchmark::DoNotOptimize(area);
  });
}

// One table row's selection (class R, city land, planned) among `count` plots and ten lines per plot.
double SelectionTime(int count) {
  Drawing drawing;
  AddPlots(count);
  for (int i = 0; i < 10 * count; ++i) AddRing(7.0 * i, -100.0, 1, 3);
  return korvel::bench::Seconds([&] {
    AcArray<AcDbObjectId> ids;
    SelectPlotsByClassAndKind(L"R", 1, 1, ids);
    benchmark::DoNotOptimize(ids);
  });
}

void BM_SortPlotsByNumber(benchmark::State& state) {
  Drawing drawing;
  const AcArray<AcDbObjectId> plots = AddPlots(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    AcArray<AcDbObjectId> ids = plots;
    SortPlotsByNumber(ids, 1);
    benchmark::DoNotOptimize(ids);
  }
}
BENCHMARK(BM_SortPlotsByNumber)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  {
    // Both sorts on the same plots, in turns.
    Drawing drawing;
    const AcArray<AcDbObjectId> plots = AddPlots(1000);
    const auto sortWith = [&](void (*sort)(AcArray<AcDbObjectId>&)) {
      AcArray<AcDbObjectId> ids = plots;
      return korvel::bench::Seconds([&] { sort(ids); });
    };
    korvel::bench::ReportPeerOverOurs(
        "sort_plots_reading_every_comparison_vs_ours_1000", [&] { return sortWith(SortReadingEveryComparison); },
        [&] { return sortWith([](AcArray<AcDbObjectId>& ids) { SortPlotsByNumber(ids, 1); }); });
  }
  korvel::bench::ReportGrowth(
      "find_plot_at_point_3000_vs_30", [] { return PickTime(30); }, [] { return PickTime(3000); }, 100);
  korvel::bench::ReportGrowth(
      "inner_outlines_200_vs_2", [] { return IslandTime(2); }, [] { return IslandTime(200); }, 100);
  korvel::bench::ReportGrowth(
      "select_plots_by_class_and_kind_3000_vs_30", [] { return SelectionTime(30); },
      [] { return SelectionTime(3000); }, 100);
  return 0;
}
