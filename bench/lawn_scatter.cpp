// DRAWGRASSLAWN with islands: a lawn in a circle of radius 50 (6 passes of 95 candidates at density 10) and of
// radius 29950 (600 passes, 100 times the candidates), each with ten inner contours scaled with it: five tree
// references, two hatches of 50 square loops and three closed polylines. Every candidate is tested only against
// the contours whose boxes hold it, every point is one append, and the run's group is filled in one opening, so
// the cost per candidate should stay about the same: "RATIO lawn_scatter_growth <time per candidate in the large
// lawn / time per candidate in the small one>", near 1 for work that grows as n log n at worst.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include "base/ModelSpaceAppend.h"
#include "bench_ratio.h"
#include "db/blockref.h"
#include "db/blocktable.h"
#include "db/circle.h"
#include "db/database.h"
#include "db/hatch.h"
#include "db/polyline.h"
#include "planting/LawnCommand.h"
#include "planting/plant_scatter.h"

namespace {

AcDbObjectId append(AcDbEntity* entity) { return appendToModelSpace(std::unique_ptr<AcDbEntity>(entity)); }

AcGePoint2dArray squareAt(double x, double y, double side) {
  AcGePoint2dArray corners;
  corners.append(AcGePoint2d(x, y));
  corners.append(AcGePoint2d(x + side, y));
  corners.append(AcGePoint2d(x + side, y + side));
  corners.append(AcGePoint2d(x, y + side));
  return corners;
}

AcDbObjectId treeBlock(AcDbDatabase& db) {
  AcDbBlockTable* table = nullptr;
  db.getBlockTable(table, AcDb::kForWrite);
  auto* record = new AcDbBlockTableRecord;
  record->setName(L"TREE");
  AcDbObjectId id;
  table->add(id, record);
  table->close();
  auto* crown = new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1);
  record->appendAcDbEntity(crown);
  crown->close();
  record->close();
  return id;
}

// The ten contours of a lawn of radius R about the origin.
AcDbObjectIdArray contours(AcDbDatabase& db, double radius) {
  AcDbObjectIdArray inner;
  const double u = radius / 50;
  const AcDbObjectId tree = treeBlock(db);
  for (int k = 0; k < 5; ++k) {
    auto* reference = new AcDbBlockReference(AcGePoint3d(-30 * u + 12 * u * k, -20 * u, 0), tree);
    if (reference->setScaleFactors(AcGeScale3d(3 * u, 3 * u, 3 * u)) != Acad::eOk) std::abort();
    inner.append(append(reference));
  }
  for (int h = 0; h < 2; ++h) {
    auto* hatch = new AcDbHatch;
    hatch->setPattern(AcDbHatch::kPreDefined, L"SOLID");
    for (int k = 0; k < 50; ++k) {
      AcGeDoubleArray bulges;
      for (int i = 0; i < 4; ++i) bulges.append(0.0);
      hatch->appendLoop(AcDbHatch::kExternal | AcDbHatch::kPolyline,
                        squareAt(-25 * u + (k % 10) * 2 * u, (h ? 10 : 2) * u + (k / 10) * 1.5 * u, u), bulges);
    }
    inner.append(append(hatch));
  }
  for (int k = 0; k < 3; ++k) {
    auto* outline = new AcDbPolyline;
    const AcGePoint2dArray corners = squareAt(15 * u, -30 * u + 12 * u * k, 6 * u);
    for (unsigned i = 0; i < 4; ++i) outline->addVertexAt(i, corners[static_cast<int>(i)]);
    outline->setClosed(true);
    inner.append(append(outline));
  }
  return inner;
}

// Seconds per candidate for a lawn of that radius at density 10 (factor 1).
double secondsPerCandidate(double radius) {
  AcDbDatabase db;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  const AcDbObjectId lawn = append(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, radius));
  const AcDbObjectIdArray inner = contours(db, radius);
  const auto start = std::chrono::steady_clock::now();
  ScatterLawnInBoundary(lawn, inner, 10);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  return seconds / (LawnPassCount(radius, false, 1.0) * 95.0);
}

void BM_LawnScatterLarge(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(secondsPerCandidate(29950));
}
BENCHMARK(BM_LawnScatterLarge)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  korvel::bench::ReportGrowth(
      "lawn_scatter_growth", [] { return secondsPerCandidate(50); }, [] { return secondsPerCandidate(29950); }, 1);
  return 0;
}
