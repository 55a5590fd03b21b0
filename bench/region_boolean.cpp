// Region booleans (union and subtraction) of n overlapping circles and of n
// plot outlines with arcs, n = 100 and 10,000. The circles stand on a square
// grid closer than their diameter, those on even cells in one region and
// those on odd cells in the other; the plots (rectangles with a bulged top
// side and a rounded corner) stand in rows, each overlapping its neighbours
// in the row. The growth ratio region_boolean_10k_vs_100 is the cost at 10,000 over 100
// times the cost at 100: about 1 grows as n, about 2 as n log n.
#include <benchmark/benchmark.h>

#include <cmath>
#include <ctime>

#include "bench_ratio.h"
#include "ge/planar_region.h"

namespace {

struct Operands {
  AcGePlanarRegion even, odd;
};

// Two half circles.
AcGeRegionLoop circle(double cx, double cy, double r) { return {{{cx + r, cy}, {cx - r, cy}}, {1.0, 1.0}}; }

// A 10 × 6 plot with its top side bulged out and its lower right corner rounded.
AcGeRegionLoop plot(double x, double y) {
  AcGeRegionLoop loop;
  const double corner = std::tan(M_PI / 8);  // a quarter turn
  const struct {
    double x, y, bulge;
  } vertices[] = {{0, 0, 0}, {9, 0, corner}, {10, 1, 0}, {10, 6, 0.1}, {0, 6, 0}};
  for (const auto& v : vertices) {
    loop.vertices.append(AcGePoint2d(x + v.x, y + v.y));
    loop.bulges.append(v.bulge);
  }
  return loop;
}

int sideOf(int n) { return static_cast<int>(std::lround(std::sqrt(static_cast<double>(n)))); }

Operands circles(int n) {
  std::vector<AcGeRegionLoop> even, odd;
  const int side = sideOf(n);
  for (int i = 0; i < side; ++i)
    for (int j = 0; j < side; ++j) ((i + j) % 2 == 0 ? even : odd).push_back(circle(i * 1.5, j * 1.5, 1.0));
  return {AcGePlanarRegion::fromLoops(even), AcGePlanarRegion::fromLoops(odd)};
}

Operands plots(int n) {
  std::vector<AcGeRegionLoop> even, odd;
  const int side = sideOf(n);
  for (int i = 0; i < side; ++i)
    for (int j = 0; j < side; ++j) ((i + j) % 2 == 0 ? even : odd).push_back(plot(i * 8.0, j * 8.0));
  return {AcGePlanarRegion::fromLoops(even), AcGePlanarRegion::fromLoops(odd)};
}

double both(const Operands& o) {
  const AcGePlanarRegion unite = o.even.combined(o.odd, AcGePlanarRegion::kBoolUnite);
  const AcGePlanarRegion subtract = o.even.combined(o.odd, AcGePlanarRegion::kBoolSubtract);
  return unite.area() + subtract.area();
}

// Processor seconds for the union and the subtraction of both scenes (the
// processor's time, not the clock's, so that other work on the machine weighs
// less).
double secondsFor(const Operands& circleScene, const Operands& plotScene) {
  const std::clock_t t0 = std::clock();
  benchmark::DoNotOptimize(both(circleScene) + both(plotScene));
  return static_cast<double>(std::clock() - t0) / CLOCKS_PER_SEC;
}

void BM_RegionBoolean(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const Operands c = circles(n), p = plots(n);
  for (auto _ : state) benchmark::DoNotOptimize(both(c) + both(p));
}
BENCHMARK(BM_RegionBoolean)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_RegionBooleanSideBySide(benchmark::State& state) {
  const Operands smallCircles = circles(100), smallPlots = plots(100);
  const Operands largeCircles = circles(10000), largePlots = plots(10000);
  // The small scenes take a few milliseconds: their time is the mean of ten runs.
  const auto small = [&] {
    double seconds = 0;
    for (int run = 0; run < 10; ++run) seconds += secondsFor(smallCircles, smallPlots);
    return seconds / 10;
  };
  for (auto _ : state)
    korvel::bench::ReportGrowth(
        "region_boolean_10k_vs_100", small, [&] { return secondsFor(largeCircles, largePlots); }, 100);
}
BENCHMARK(BM_RegionBooleanSideBySide)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
