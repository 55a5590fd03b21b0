// The plot module's hot paths over the plots of a drawing:
// - SortPlotsByNumber, the exchange sort that every table orders its plots with: each number is read once
//   instead of twice per comparison; the ratio is the time of the sort that reads both records of every
//   comparison over ours, 1,000 plots;
// - FindPlotAtPoint, the ray test of every pick: 30 against 3,000 plots of 100 vertices (growth ratio: the time
//   at 100 times the plots over 100 times the time at 1; near 1 for linear work);
// - GetInnerOutlinesArea, the islands of a plot: 2 against 200 islands (growth ratio as above);
// - SelectPlotsByClassAndKind, the selection every row of a land-use table makes: 30 against 3,000 plots among
//   ten times as many other entities (growth ratio as above).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <utility>

#include "base/ArxEntity.h"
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

double Seconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Best(int rounds, const std::function<void()>& work) {
  double best = 1e30;
  for (int round = 0; round < rounds; ++round) best = std::min(best, Seconds(work));
  return best;
}

// 50 picks spread over the grid of `count` plots.
double PickTime(int count) {
  Drawing drawing;
  AddPlots(count);
  return Best(3, [&] {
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
  return Best(3, [&] {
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
  return Best(3, [&] {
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
    Drawing drawing;
    const AcArray<AcDbObjectId> plots = AddPlots(1000);
    const double ours = Best(3, [&] {
      AcArray<AcDbObjectId> ids = plots;
      SortPlotsByNumber(ids, 1);
    });
    const double baseline = Best(1, [&] {
      AcArray<AcDbObjectId> ids = plots;
      SortReadingEveryComparison(ids);
    });
    std::printf("RATIO sort_plots_reading_every_comparison_vs_ours_1000 %.3f\n", baseline / ours);
  }
  std::printf("RATIO find_plot_at_point_3000_vs_30 %.3f\n", PickTime(3000) / (100 * PickTime(30)));
  std::printf("RATIO inner_outlines_200_vs_2 %.3f\n", IslandTime(200) / (100 * IslandTime(2)));
  std::printf("RATIO select_plots_by_class_and_kind_3000_vs_30 %.3f\n", SelectionTime(3000) / (100 * SelectionTime(30)));
  return 0;
}
