// The SVG picture of a pattern hatch over a long outline: ANSI31 (lines at 45 degrees 3.175 apart) at scale 0.005
// over a 1,000 x 1,000 square whose top side is a shallow zigzag, of 2,000 and of 20,000 vertices. The pattern lays
// the same 89,085 lines over both, and the zigzag is shallow enough that each line crosses it as often (89,084
// strokes in both pictures). RATIO hatch_picture_edges_10x is the time at 20,000 vertices over the time at 2,000
// times how much more work the large picture does, the work being what any picture of the hatch has to read and
// write: the pattern lines plus the outline's edges plus the strokes drawn (counted on each picture). The edges grow
// 10 times, that work 1.1 times; near 1 when a line costs the edges it crosses, about 5 when it costs every edge.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "bench_ratio.h"
#include "db/blocktable.h"
#include "db/database.h"
#include "db/hatch.h"
#include "db/open.h"
#include "gi/drawing_svg.h"
#include "gi/picture.h"
#include "win/module.h"

namespace {

constexpr double kSide = 1000.0;
constexpr double kScale = 0.005;
constexpr double kSpacing = 3.175 * kScale;
// How deep the zigzag's teeth are: a fifth of the finer zigzag's tooth.
constexpr double kDepth = 0.02;

struct HatchDrawing {
  std::unique_ptr<AcDbDatabase> db;
  double work = 0.0;
};

// A drawing of one ANSI31 hatch over the square with a zigzag top of `vertices` vertices in all.
HatchDrawing zigzagHatch(int vertices) {
  HatchDrawing drawing{std::make_unique<AcDbDatabase>(true)};
  acdbHostApplicationServices()->setWorkingDatabase(drawing.db.get());
  AcGePoint2dArray loop{{0, 0}, {kSide, 0}};
  const int top = vertices - 2;
  for (int k = 0; k < top; ++k) loop.append(AcGePoint2d(kSide - kSide * k / (top - 1), kSide - (k % 2) * kDepth));
  auto* hatch = new AcDbHatch;
  hatch->setPattern(AcDbHatch::kPreDefined, L"ANSI31");
  hatch->setPatternScale(kScale);
  hatch->appendLoop(AcDbHatch::kExternal, loop, AcGeDoubleArray());
  {
    AcDbObjectPointer<AcDbBlockTableRecord> space(drawing.db->modelSpaceId(), AcDb::kForWrite);
    AcDbObjectId id;
    space->appendAcDbEntity(id, hatch);
    hatch->close();
  }
  const double lines = std::floor(2 * kSide / std::sqrt(2.0) / kSpacing) + 1;
  const double strokes = static_cast<double>(gi::drawingPicture(*drawing.db).shapes().size());
  drawing.work = lines + vertices + strokes;
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  return drawing;
}

double secondsForPicture(const HatchDrawing& drawing) {
  acdbHostApplicationServices()->setWorkingDatabase(drawing.db.get());
  size_t bytes = 0;
  const double seconds = korvel::bench::Seconds([&] { bytes = gi::drawingSvg(*drawing.db).size(); });
  benchmark::DoNotOptimize(bytes);
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  return seconds;
}

void BM_HatchPicture(benchmark::State& state) {
  const HatchDrawing drawing = zigzagHatch(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(secondsForPicture(drawing));
}
BENCHMARK(BM_HatchPicture)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_HatchPictureGrowth(benchmark::State& state) {
  const HatchDrawing small = zigzagHatch(2000), large = zigzagHatch(20000);
  for (auto _ : state)
    korvel::bench::ReportGrowth(
        "hatch_picture_edges_10x", [&] { return secondsForPicture(small); },
        [&] { return secondsForPicture(large); }, large.work / small.work);
}
BENCHMARK(BM_HatchPictureGrowth)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  korvelSetInstallFolder(L"" KORVEL_INSTALL_IMAGE);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
