// CHECKPIPECOLLISION's pairing over a site whose pipes keep one density:
// 100 pipes against 10,000 (the site grows with them). Only pipes whose boxes
// meet are intersected, so the cost should grow with the pipes, not with
// their pairs: reported as the growth ratio pipe_collision_growth (the time at
// 100 times the pipes over 100 times the time at 1); the plain all-pairs loop
// would give about 100.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <random>

#include "base/ArxEntity.h"
#include "bench_ratio.h"
#include "db/database.h"
#include "db/polyline2d.h"
#include "ed/docman.h"
#include "pipes/PipeCollision.h"
#include "pipes/PipeRecord.h"

namespace {

// Pipes 20 long in random directions, about one per 100 square units.
AcDbObjectIdArray LayPipes(int count) {
  const double side = std::sqrt(count * 100.0);
  std::mt19937 random(7);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  AcDbObjectIdArray pipes;
  CStringArray keys, values;
  keys.Add(L"是");
  values.Add(L"是");
  for (int i = 0; i < count; ++i) {
    const double x = side * unit(random), y = side * unit(random);
    const double angle = 6.283 * unit(random);
    auto* pipe = new AcDb2dPolyline(
        AcDb::k2dSimplePoly,
        AcGePoint3dArray{AcGePoint3d(x, y, 0), AcGePoint3d(x + 20 * std::cos(angle), y + 20 * std::sin(angle), 0)});
    AcDbObjectId id;
    ArxEntity::Arx_addToModelSpace(pipe, id);
    pipe->close();
    SetPipeXdata(id, keys, values);
    pipes.append(id);
  }
  return pipes;
}

double SecondsToCheck(int count, size_t& crossings) {
  AcDbDatabase db;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  const AcDbObjectIdArray pipes = LayPipes(count);
  PipeCrossings found;
  const auto start = std::chrono::steady_clock::now();
  CollidePipes(pipes, found);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  crossings = found.points.size();
  return seconds;
}

void BM_PipeCollisionGrowth(benchmark::State& state) {
  acDocManager->newDocument();
  size_t few = 0, many = 0;
  for (auto _ : state)
    korvel::bench::ReportGrowth(
        "pipe_collision_growth", [&] { return SecondsToCheck(100, few); }, [&] { return SecondsToCheck(10000, many); },
        100);
  state.counters["crossings_10000"] = static_cast<double>(many);
  acDocManager->closeDocument();
}

}  // namespace

BENCHMARK(BM_PipeCollisionGrowth)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
