// MSLIDE of a solid hatch whose one loop is a long zigzag, as a growth ratio: the slide of an open drawing
// holding that hatch, on the largest screen a slide has, at 10,000 against 100,000 vertices (the time at
// 100,000 over 10 times the time at 10,000; near 1 when the fill costs in proportion to the outline). The
// zigzag runs its teeth up along the top and down along the bottom, every vertex on a pixel of its own, so
// that the concave outline reaches the fill whole. The drawings are made before the timing starts.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "bench_ratio.h"
#include "db/blocktable.h"
#include "db/database.h"
#include "db/hatch.h"
#include "db/open.h"
#include "gi/drawing_slide.h"

namespace {

constexpr int kScreen = gi::kMaxSlideCoordinate + 1;

// `vertices` vertices, half along the top from left to right, half along the bottom back.
AcGePoint2dArray Zigzag(int vertices) {
  const int half = vertices / 2;
  const double step = (kScreen - 768.0) / half;
  AcGePoint2dArray points;
  for (int k = 0; k < half; ++k) points.append(AcGePoint2d(300.0 + k * step, k % 2 ? 30000.0 : 20000.0));
  for (int k = half - 1; k >= 0; --k) points.append(AcGePoint2d(300.0 + k * step, k % 2 ? 2000.0 : 12000.0));
  return points;
}

std::unique_ptr<AcDbDatabase> ZigzagHatchDrawing(int vertices) {
  auto db = std::make_unique<AcDbDatabase>(true);
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
  auto* hatch = new AcDbHatch;
  hatch->appendLoop(AcDbHatch::kExternal, Zigzag(vertices), AcGeDoubleArray());
  AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForWrite);
  AcDbObjectId id;
  space->appendAcDbEntity(id, hatch);
  hatch->close();
  return db;
}

// The seconds the slide of the drawing's whole screen takes.
double SlideSeconds(AcDbDatabase& db, int vertices) {
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  gi::Slide slide;
  const double seconds = korvel::bench::Seconds(
      [&] { slide = gi::drawingSlide(db, {0, 0}, {kScreen - 1, kScreen - 1}, kScreen, kScreen); });
  if (slide.records.size() < static_cast<std::size_t>(vertices) / 2) std::printf("unexpected: %zu fills\n", slide.records.size());
  return seconds;
}

void BM_SlideFill(benchmark::State& state) {
  const int vertices = static_cast<int>(state.range(0));
  auto db = ZigzagHatchDrawing(vertices);
  for (auto _ : state) benchmark::DoNotOptimize(SlideSeconds(*db, vertices));
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}
BENCHMARK(BM_SlideFill)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  {
    auto small = ZigzagHatchDrawing(10000);
    auto large = ZigzagHatchDrawing(100000);
    korvel::bench::ReportGrowth(
        "slide_fill_100000_vs_10000", [&] { return SlideSeconds(*small, 10000); },
        [&] { return SlideSeconds(*large, 100000); }, 10);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  }
  return 0;
}
