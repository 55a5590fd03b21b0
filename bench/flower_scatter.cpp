// Flower beds in circles of radius 10 (3 passes of 148 candidates at factor 1) and 1500 (301 passes, about 100
// times the candidates), with an island in each. Every new flower is tested against its neighbours through a
// box tree, so the cost per candidate should stay about the same: reported as "RATIO flower_scatter_growth
// <time per candidate in the large bed / time per candidate in the small one>", near 1 for work that grows as
// n log n at worst.
#include <benchmark/benchmark.h>

#include <chrono>

#include "base/ArxEntity.h"
#include "bench_ratio.h"
#include "db/circle.h"
#include "db/database.h"
#include "db/polyline.h"
#include "planting/FlowerCommand.h"
#include "planting/plant_scatter.h"

namespace {

AcDbObjectId append(AcDbEntity* entity) {
  AcDbObjectId id;
  ArxEntity::Arx_addToModelSpace(entity, id);
  entity->close();
  return id;
}

// Seconds per candidate for a bed of that radius at density 50 (factor 1).
double secondsPerCandidate(double radius) {
  AcDbDatabase db;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  const AcDbObjectId bed = append(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, radius));
  auto* island = new AcDbPolyline;
  const double s = radius / 5;
  const double corners[4][2] = {{s, s}, {2 * s, s}, {2 * s, 2 * s}, {s, 2 * s}};
  for (unsigned i = 0; i < 4; ++i) island->addVertexAt(i, AcGePoint2d(corners[i][0], corners[i][1]));
  island->setClosed(true);
  AcDbObjectIdArray inner;
  inner.append(append(island));
  const auto start = std::chrono::steady_clock::now();
  ScatterFlowersInBoundary(bed, inner, 50, AcGeIntArray());
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  return seconds / (PlantPassCount(radius, 5, 1.0) * 148.0);
}

void BM_FlowerScatterLarge(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(secondsPerCandidate(1500));
}
BENCHMARK(BM_FlowerScatterLarge)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  korvel::bench::ReportGrowth(
      "flower_scatter_growth", [] { return secondsPerCandidate(10); }, [] { return secondsPerCandidate(1500); }, 1);
  return 0;
}
