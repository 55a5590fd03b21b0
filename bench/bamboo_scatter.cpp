// DRAWBAMBOO: groves in circles of radius 10 (3 passes of 148 candidates at density 100) and 1500 (301 passes,
// about 100 times the candidates), each with a square island, with the install image's bamboo clump. Every new
// bamboo's box is tested against its neighbours through a box tree and only then made, so the cost per candidate
// should stay about the same: "RATIO bamboo_scatter_growth <time per candidate in the large grove / time per
// candidate in the small one>", near 1 for work that grows as n log n at worst.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "base/ModelSpaceAppend.h"
#include "bench_ratio.h"
#include "db/circle.h"
#include "db/database.h"
#include "db/polyline.h"
#include "planting/BambooCommand.h"
#include "planting/plant_scatter.h"
#include "win/module.h"

namespace {

AcDbObjectId append(AcDbEntity* entity) { return appendToModelSpace(std::unique_ptr<AcDbEntity>(entity)); }

// Seconds per candidate for a grove of that radius at density 100 (factor 1).
double secondsPerCandidate(double radius) {
  AcDbDatabase db;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  const AcDbObjectId grove = append(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, radius));
  auto* island = new AcDbPolyline;
  const double s = radius / 5;
  const double corners[4][2] = {{s, s}, {2 * s, s}, {2 * s, 2 * s}, {s, 2 * s}};
  for (unsigned i = 0; i < 4; ++i) island->addVertexAt(i, AcGePoint2d(corners[i][0], corners[i][1]));
  island->setClosed(true);
  AcDbObjectIdArray inner;
  inner.append(append(island));
  const auto start = std::chrono::steady_clock::now();
  ScatterBambooInBoundary(grove, inner, 100);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  return seconds / (PlantPassCount(radius, 5, 1.0) * 148.0);
}

void BM_BambooScatterLarge(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(secondsPerCandidate(1500));
}
BENCHMARK(BM_BambooScatterLarge)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  korvelSetInstallFolder(std::wstring(L"" KORVEL_INSTALL_IMAGE));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  korvel::bench::ReportGrowth(
      "bamboo_scatter_growth", [] { return secondsPerCandidate(10); }, [] { return secondsPerCandidate(1500); }, 1);
  return 0;
}
