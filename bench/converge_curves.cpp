// ConvergeCurvesToPolylines on the pieces of an exploded contour map: chains of 20 lines (a zigzag each), listed
// in a shuffled order, and the worst case of as many lines that touch nothing (each becomes a chain head of its
// own). The growth ratios converge_curves_chains_10000_vs_100 and converge_curves_isolated_10000_vs_100 are
// the time for 10 000 lines over a hundred times the time for 100 (near 1 when the cost per line stays the
// same; the whole pool rescanned per chain would give about 100).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include "bench_ratio.h"
#include "db/blocktable.h"
#include "db/database.h"
#include "db/line.h"
#include "db/open.h"
#include "ed/printf.h"
#include "tools/edit/ConvergeCurves.h"

namespace {

constexpr int kChainLength = 20;

// A fresh working drawing holding the lines, listed in a shuffled order; chained lines follow zigzags of
// kChainLength pieces, isolated ones lie apart.
std::unique_ptr<AcDbDatabase> lineDrawing(int lines, bool chained, AcArray<AcDbObjectId>& pool) {
  auto db = std::make_unique<AcDbDatabase>(true);
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
  AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForWrite);
  std::vector<AcDbObjectId> ids;
  for (int k = 0; k < lines; ++k) {
    const int chain = k / kChainLength;
    const int piece = k % kChainLength;
    AcGePoint3d start(piece * 2.0, chain * 10.0 + (piece % 2), 0.0);
    AcGePoint3d end((piece + 1) * 2.0, chain * 10.0 + ((piece + 1) % 2), 0.0);
    if (!chained) {
      start = AcGePoint3d(k * 3.0, 0.0, 0.0);
      end = AcGePoint3d(k * 3.0 + 1.0, 1.0, 0.0);
    }
    auto* line = new AcDbLine(start, end);
    AcDbObjectId id;
    space->appendAcDbEntity(id, line);
    line->close();
    ids.push_back(id);
  }
  std::shuffle(ids.begin(), ids.end(), std::mt19937(7));
  for (const AcDbObjectId& id : ids) pool.append(id);
  return db;
}

double secondsToJoin(int lines, bool chained) {
  AcArray<AcDbObjectId> pool;
  auto db = lineDrawing(lines, chained, pool);
  AcArray<AcDbObjectId> newIds;
  const auto t0 = std::chrono::steady_clock::now();
  ConvergeCurvesToPolylines(pool, newIds);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  return seconds;
}

// The growth ratio of 10,000 lines over 100, after a first large run that only grows the heap: the first
// touch of fresh memory would otherwise be charged to the large case alone. The small case takes a fraction
// of a millisecond: its time is the mean of ten runs.
void reportGrowth(const char* name, bool chained) {
  secondsToJoin(10000, chained);
  const auto small = [chained] {
    double seconds = 0;
    for (int run = 0; run < 10; ++run) seconds += secondsToJoin(100, chained);
    return seconds / 10;
  };
  korvel::bench::ReportGrowth(name, small, [chained] { return secondsToJoin(10000, chained); }, 100);
}

void BM_ConvergeChains(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(secondsToJoin(static_cast<int>(state.range(0)), true));
}
BENCHMARK(BM_ConvergeChains)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_ConvergeSideBySide(benchmark::State& state) {
  for (auto _ : state) {
    reportGrowth("converge_curves_chains_10000_vs_100", true);
    reportGrowth("converge_curves_isolated_10000_vs_100", false);
  }
}
BENCHMARK(BM_ConvergeSideBySide)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  korvel::setOutputSink([](const std::wstring&) {});
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
