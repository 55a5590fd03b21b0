// Hatch area statistics as HATCHAREASTART's option 3 totals them: the visible hatches collected, every pattern
// chosen, every hatch measured once (each second hatch has an island). 1x is 50 hatches, 100x is 5,000, both of 30
// patterns. RATIO hatch_statistics_100x is the time at 100x over 100 times the time at 1x (near 1 for linear work).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "bench_ratio.h"
#include "db/blocktable.h"
#include "db/database.h"
#include "db/hatch.h"
#include "db/open.h"
#include "ed/docman.h"
#include "ed/printf.h"
#include "schedules/HatchArea.h"

namespace {

// Adds one closed loop of four corners, counterclockwise from the lower left. Each vertex needs
// its own bulge, and 0 makes the side after it straight.
void square(AcDbHatch& h, Adesk::Int32 type, double x, double y, double side) {
  AcGePoint2dArray vertices;
  AcGeDoubleArray bulges;
  for (AcGePoint2d p :
       {AcGePoint2d(x, y), AcGePoint2d(x + side, y), AcGePoint2d(x + side, y + side), AcGePoint2d(x, y + side)}) {
    vertices.append(p);
    bulges.append(0.0);
  }
  h.appendLoop(type, vertices, bulges);
}

// Leaves the new drawing set as the working database, so the caller must clear that before the
// returned pointer frees it.
std::unique_ptr<AcDbDatabase> hatchedDrawing(int hatches) {
  auto db = std::make_unique<AcDbDatabase>(true);
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
  AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForWrite);
  for (int k = 0; k < hatches; ++k) {
    auto* h = new AcDbHatch;
    h->setPattern(AcDbHatch::kPreDefined, (L"P" + std::to_wstring(k % 30)).c_str());
    // A hundred hatches to a row, 20 apart and 10 wide, so none touch: k = 250 lands at x = 1000,
    // y = 40.
    const double x = 20.0 * (k % 100), y = 20.0 * (k / 100);
    square(*h, AcDbHatch::kExternal | AcDbHatch::kPolyline, x, y, 10);
    // Odd hatches get an island 3 in from each side: for k = 1 the outline spans x 20 to 30 and
    // the island 23 to 27.
    if (k % 2) square(*h, AcDbHatch::kPolyline, x + 3, y + 3, 4);
    space->appendAcDbEntity(h);
    h->close();
  }
  return db;
}

double secondsForStatistics(int hatches) {
  auto db = hatchedDrawing(hatches);
  // The document gets a bare pointer while `db` keeps ownership, so the document is closed before
  // `db` goes out of scope.
  acDocManager->newDocument()->setDatabase(db.get());
  // The clock starts here to leave building the drawing out of the returned seconds.
  const auto t0 = std::chrono::steady_clock::now();
  AcDbObjectIdArray visible;
  CollectVisibleHatches(visible);
  CStringArray names, areas;
  SumHatchAreasByPattern(visible, visible, names, areas);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  acDocManager->closeDocument();
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  return seconds;
}

void BM_HatchStatistics(benchmark::State& state) {
  // The framework's own time for this benchmark does include building the drawing.
  for (auto _ : state) benchmark::DoNotOptimize(secondsForStatistics(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_HatchStatistics)->Arg(50)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_HatchStatisticsGrowth(benchmark::State& state) {
  for (auto _ : state)
    korvel::bench::ReportGrowth(
        "hatch_statistics_100x", [] { return secondsForStatistics(50); }, [] { return secondsForStatistics(5000); },
        100);
}
// One iteration, as each pass reports the ratio again.
BENCHMARK(BM_HatchStatisticsGrowth)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  korvel::setOutputSink([](const std::wstring&) {});
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
