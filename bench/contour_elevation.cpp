// Spot elevations on the contour surface, as CALRANDOMQVPTELE and TARVOATTACHSURFACE take them: 400 closed wavy
// contours of 300 vertices each, and the elevation of trees scattered over them. RATIO contour_elevation_100x is
// the time for 5,000 trees over 100 times the time for 50, a growth ratio (near 1 when each tree costs the same,
// whatever the number of trees). RATIO contour_elevation_plain_over_ours is the time of the plain form, which
// tests every contour segment for every pair of contours, over ours, for 5 trees.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <random>

#include "bench_ratio.h"
#include "schedules/ContourSurface.h"

namespace {

constexpr int kContours = 400;
constexpr int kVertices = 300;

std::vector<FlatContour> WavyRings() {
  std::vector<FlatContour> rings;
  for (int r = 1; r <= kContours; ++r) {
    FlatContour ring{{}, 100.0 + 0.5 * r};
    for (int k = 0; k <= kVertices; ++k) {
      const double a = 2 * M_PI * (k % kVertices) / kVertices;
      const double radius = 2.0 * r + 0.6 * std::sin(7 * a + 0.05 * r);
      ring.points.push_back(AcGePoint2d(radius * std::cos(a), 0.8 * radius * std::sin(a)));
    }
    rings.push_back(ring);
  }
  return rings;
}

std::vector<AcGePoint2d> Trees(int count) {
  std::mt19937 random(11);
  std::uniform_real_distribution<double> coordinate(-700, 700);
  std::vector<AcGePoint2d> trees;
  for (int k = 0; k < count; ++k) trees.push_back(AcGePoint2d(coordinate(random), 0.8 * coordinate(random)));
  return trees;
}

const ContourSurface& Surface() {
  static const ContourSurface surface(WavyRings());
  return surface;
}

double SecondsForTrees(int count) {
  const std::vector<AcGePoint2d> trees = Trees(count);
  const auto t0 = std::chrono::steady_clock::now();
  double sum = 0;
  for (const AcGePoint2d& tree : trees) sum += Surface().ElevationAt(tree);
  benchmark::DoNotOptimize(sum);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The plain form: every pair of contours tested against every segment of every contour.
double PlainElevation(const std::vector<FlatContour>& rings, const AcGePoint2d& p) {
  const ContourSurface& surface = Surface();
  std::vector<AcGePoint2d> closest(rings.size());
  size_t nearest = 0;
  for (size_t k = 0; k < rings.size(); ++k) {
    closest[k] = surface.ClosestPoint(k, p);
    if (closest[k].distanceTo(p) < closest[nearest].distanceTo(p)) nearest = k;
  }
  double sum = 0;
  int counted = 0;
  for (size_t m = 0; m < rings.size(); ++m) {
    if (m == nearest) continue;
    bool free = true;
    const AcGeVector2d d = closest[m] - p;
    for (const FlatContour& ring : rings)
      for (size_t k = 0; k + 1 < ring.points.size(); ++k) {
        const AcGeVector2d e = ring.points[k + 1] - ring.points[k], ap = ring.points[k] - p;
        const double den = d.x * e.y - d.y * e.x;
        if (std::fabs(den) < 1e-300) continue;
        const double t = (ap.x * e.y - ap.y * e.x) / den, u = (ap.x * d.y - ap.y * d.x) / den;
        if (t >= 0 && t <= 1 && u >= 0 && u <= 1 && (p + d * t).distanceTo(closest[m]) > 1e-7) free = false;
      }
    if (!free) continue;
    sum += surface.InterpolateBetweenContours(nearest, m, p);
    ++counted;
  }
  return counted ? sum / counted : rings[nearest].elevation;
}

void BM_ContourElevation(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(SecondsForTrees(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_ContourElevation)->Arg(50)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_ContourElevationGrowth(benchmark::State& state) {
  for (auto _ : state)
    korvel::bench::ReportGrowth(
        "contour_elevation_100x", [] { return SecondsForTrees(50); }, [] { return SecondsForTrees(5000); }, 100);
}
BENCHMARK(BM_ContourElevationGrowth)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ContourElevationPlain(benchmark::State& state) {
  const std::vector<FlatContour> rings = WavyRings();
  const std::vector<AcGePoint2d> trees = Trees(5);
  const auto plain = [&] {
    return korvel::bench::Seconds([&] {
      double sum = 0;
      for (const AcGePoint2d& tree : trees) sum += PlainElevation(rings, tree);
      benchmark::DoNotOptimize(sum);
    });
  };
  // Ours takes microseconds for five trees: its time is the mean of a hundred runs.
  const auto ours = [] {
    double seconds = 0;
    for (int run = 0; run < 100; ++run) seconds += SecondsForTrees(5);
    return seconds / 100;
  };
  for (auto _ : state) korvel::bench::ReportPeerOverOurs("contour_elevation_plain_over_ours", plain, ours);
}
BENCHMARK(BM_ContourElevationPlain)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
