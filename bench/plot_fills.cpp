// FILLPLOT over many plots, as a growth ratio (the time at 100 times the plots over 100 times the time at 1;
// near 1 for linear work): 10 against 1,000 plots of 40 vertices, each with a building inside it that the
// fills leave open, run twice so that the second run also empties the fill layers first. Each plot's islands
// come from a window-polygon selection, and all fills go to the bottom of the draw order at the end.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "base/ArxEntity.h"
#include "bench_ratio.h"
#include "db/database.h"
#include "db/polyline.h"
#include "ed/ucs.h"
#include "plots/PlotFill.h"
#include "plots/PlotXdata.h"

namespace {

AcDbObjectId AddOutline(double x, double y, double radius, int vertices) {
  auto* outline = new AcDbPolyline;
  for (int k = 0; k < vertices; ++k) {
    const double a = 2 * M_PI * k / vertices;
    outline->addVertexAt(static_cast<unsigned>(k), AcGePoint2d(x + radius * std::cos(a), y + radius * std::sin(a)));
  }
  outline->setClosed(true);
  AcDbObjectId id;
  ArxEntity::Arx_addToModelSpace(outline, id);
  outline->close();
  return id;
}

const wchar_t* const kClasses[] = {L"R12", L"C1", L"M2", L"G1", L"S1"};

// `count` plots on a grid, classes in turn, each with a square building inside.
std::unique_ptr<AcDbDatabase> MakeSite(int count) {
  auto db = std::make_unique<AcDbDatabase>(true);
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
  acedSetCurrentUCS(AcGeMatrix3d());
  for (int i = 0; i < count; ++i) {
    const double x = 120.0 * (i % 40), y = 120.0 * (i / 40);
    const AcDbObjectId plot = AddOutline(x, y, 50.0, 40);
    CString number;
    number.Format(L"%d", i + 1);
    PlotValues values = {number, kClasses[i % 5], L"0.7850", L"0.0", L"0.0", L"35.0", L"40", L"3.0", L"30.0",
                         L"25.0", L"", L"城市用地", L"规划用地"};
    SetPlotXdata(plot, values);
    AddOutline(x, y, 10.0, 4);
  }
  return db;
}

// Both fill runs over a fresh site of `count` plots.
double FillSeconds(int count) {
  auto db = MakeSite(count);
  const double seconds = korvel::bench::Seconds([] {
    FillAllPlots();
    FillAllPlots();
  });
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  return seconds;
}

void BM_FillPlot(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto db = MakeSite(static_cast<int>(state.range(0)));
    state.ResumeTiming();
    FillAllPlots();
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  }
}
BENCHMARK(BM_FillPlot)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  korvel::bench::ReportGrowth(
      "fillplot_1000_vs_10", [] { return FillSeconds(10); }, [] { return FillSeconds(1000); }, 100);
  return 0;
}
