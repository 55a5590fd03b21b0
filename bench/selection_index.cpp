// Window and crossing selections over a 200,000-entity drawing: the
// selection the editor makes (through the drawing's spatial index) side by
// side with a plain look at every entity's extents, in the same run. Each
// window holds about 1% of the drawing. Reported as peer-over-ours ratios
// "RATIO <name> <scan time / indexed time>".
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "bench_ratio.h"
#include "db/circle.h"
#include "db/database.h"
#include "db/line.h"
#include "ed/dbselection.h"

namespace {

constexpr int kColumns = 500, kRows = 400;  // one entity per unit cell
constexpr double kWindowWidth = 50, kWindowHeight = 40;  // 1% of the cells

// Short lines and small circles, one in each cell of the grid.
AcDbDatabase& drawing() {
  static AcDbDatabase* db = [] {
    auto* made = new AcDbDatabase();
    AcDbBlockTableRecord* space = nullptr;
    acdbOpenObject(space, made->modelSpaceId(), AcDb::kForWrite);
    for (int row = 0; row < kRows; ++row)
      for (int column = 0; column < kColumns; ++column) {
        const AcGePoint3d at(column + 0.2, row + 0.2, 0);
        AcDbEntity* e = (row + column) % 4 ? static_cast<AcDbEntity*>(new AcDbLine(at, at + AcGeVector3d(0.6, 0.5, 0)))
                                           : new AcDbCircle(at + AcGeVector3d(0.3, 0.3, 0), AcGeVector3d::kZAxis, 0.25);
        space->appendAcDbEntity(e);
        e->close();
      }
    space->close();
    return made;
  }();
  acdbHostApplicationServices()->setWorkingDatabase(db);
  return *db;
}

// The k-th window: spread over the drawing, each a little off the cell lines.
std::pair<AcGePoint3d, AcGePoint3d> window(int k) {
  const double x = (k * 73) % (kColumns - static_cast<int>(kWindowWidth)) + 0.1;
  const double y = (k * 31) % (kRows - static_cast<int>(kWindowHeight)) + 0.1;
  return {AcGePoint3d(x, y, 0), AcGePoint3d(x + kWindowWidth, y + kWindowHeight, 0)};
}

// Every model-space entity opened, its extents taken and tested.
size_t scan(const AcGePoint3d& a, const AcGePoint3d& b, bool crossing) {
  AcDbDatabase& db = drawing();
  AcDbObjectPointer<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForRead);
  const AcDbObjectIdArray ids = space->entityIds();
  space.close();
  std::vector<AcDbObjectId> found;
  for (const AcDbObjectId& id : ids) {
    AcDbEntityPointer ent(id, AcDb::kForRead);
    AcDbExtents e;
    if (!ent || ent->getGeomExtents(e) != Acad::eOk) continue;
    const AcGePoint3d& lo = e.minPoint();
    const AcGePoint3d& hi = e.maxPoint();
    const bool hit = crossing ? lo.x <= b.x && hi.x >= a.x && lo.y <= b.y && hi.y >= a.y
                              : lo.x >= a.x && hi.x <= b.x && lo.y >= a.y && hi.y <= b.y;
    if (hit) found.push_back(id);
  }
  return found.size();
}

size_t indexed(const AcGePoint3d& a, const AcGePoint3d& b, bool crossing) {
  drawing();
  korvel::DatabaseSelection selection;
  return selection.inWindow(a, b, crossing).size();
}

void BM_SelectIndexed(benchmark::State& state) {
  const bool crossing = state.range(0) != 0;
  indexed(window(0).first, window(0).second, crossing);  // the index is made at the first query
  int k = 0;
  size_t total = 0;
  for (auto _ : state) {
    const auto [a, b] = window(k++);
    total += indexed(a, b, crossing);
  }
  state.counters["selected_per_query"] = static_cast<double>(total) / static_cast<double>(k);
}
BENCHMARK(BM_SelectIndexed)->Arg(0)->Arg(1)->ArgName("crossing")->Unit(benchmark::kMicrosecond);

void BM_SelectScan(benchmark::State& state) {
  const bool crossing = state.range(0) != 0;
  int k = 0;
  for (auto _ : state) {
    const auto [a, b] = window(k++);
    benchmark::DoNotOptimize(scan(a, b, crossing));
  }
}
BENCHMARK(BM_SelectScan)->Arg(0)->Arg(1)->ArgName("crossing")->Unit(benchmark::kMillisecond);

template <typename Select>
double secondsPerQuery(Select select, int queries, bool crossing, std::vector<size_t>& counts) {
  const auto t0 = std::chrono::steady_clock::now();
  for (int k = 0; k < queries; ++k) {
    const auto [a, b] = window(k);
    counts.push_back(select(a, b, crossing));
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / queries;
}

// Both sides on the same windows; their selections must agree.
void BM_SelectIndexedVersusScan(benchmark::State& state) {
  const int queries = 10;
  for (auto _ : state) {
    // When this runs first, the first query makes the index.
    drawing();
    const auto t0 = std::chrono::steady_clock::now();
    indexed(window(0).first, window(0).second, false);
    state.counters["first_query_ms"] = 1e3 * std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    for (const bool crossing : {false, true}) {
      std::vector<size_t> fromIndex, fromScan;
      korvel::bench::ReportPeerOverOurs(
          crossing ? "select_crossing_1pct" : "select_window_1pct",
          [&] { return secondsPerQuery(scan, queries, crossing, fromScan); },
          [&] { return secondsPerQuery(indexed, queries, crossing, fromIndex); });
      if (fromIndex != fromScan) state.SkipWithError("the index and the scan disagree");
    }
  }
}
BENCHMARK(BM_SelectIndexedVersusScan)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
