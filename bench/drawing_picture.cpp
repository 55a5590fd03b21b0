// The SVG picture of drawings (--svg).
//
// As a user meets it: korvelcad opening a plan and writing its picture, as a whole process, beside korvelcad opening
// it alone, the two taking turns round by round, on the mixed site plan of 100,000 entities
// (bench/make_mixed_drawing.py) and on a paved square of 2,000 hatches of AR-CONC at scale 0.05
// (bench/make_paved_drawing.py, each hatch half a million strokes). Each prints a line with the median wall time and
// peak resident memory of both runs (bench/support/bench_process.h says how the peak is read).
//
// RATIO picture_mixed_100x is the time of the picture of the mixed plan of 100,000 entities over 100 times that of
// the plan of 1,000, drawn in this process from the drawings read: near 1 when a picture costs what its drawing holds.
// (The large picture's 70 MB of SVG text is written into fresh memory each round, the small one's 0.7 MB stays in
// the caches: that alone keeps the ratio above 1.)
//
// A pattern hatch over a long outline: ANSI31 (lines at 45 degrees 3.175 apart) at scale 0.005
// over a 1,000 x 1,000 square whose top side is a shallow zigzag, of 2,000 and of 20,000 vertices. The pattern lays
// the same 89,085 lines over both, and the zigzag is shallow enough that each line crosses it as often (89,084
// strokes in both pictures). RATIO hatch_picture_edges_10x is the time at 20,000 vertices over the time at 2,000
// times how much more work the large picture does, the work being what any picture of the hatch has to read and
// write: the pattern lines plus the outline's edges plus the strokes drawn (counted on each picture). The edges grow
// 10 times, that work 1.1 times; near 1 when a line costs the edges it crosses, about 5 when it costs every edge.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench_process.h"
#include "bench_ratio.h"
#include "db/blocktable.h"
#include "db/database.h"
#include "db/hatch.h"
#include "db/open.h"
#include "gi/drawing_svg.h"
#include "gi/picture.h"
#include "win/module.h"

namespace {

double secondsForPicture(AcDbDatabase& db) {
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  size_t bytes = 0;
  const double seconds = korvel::bench::Seconds([&] { bytes = gi::drawingSvg(db).size(); });
  benchmark::DoNotOptimize(bytes);
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  return seconds;
}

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
  const double strokes = static_cast<double>(gi::drawingPicture(*drawing.db).shapes().front().points.size() / 2);
  drawing.work = lines + vertices + strokes;
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  return drawing;
}

void BM_HatchPicture(benchmark::State& state) {
  const HatchDrawing drawing = zigzagHatch(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(secondsForPicture(*drawing.db));
}
BENCHMARK(BM_HatchPicture)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_HatchPictureGrowth(benchmark::State& state) {
  const HatchDrawing small = zigzagHatch(2000), large = zigzagHatch(20000);
  for (auto _ : state)
    korvel::bench::ReportGrowth(
        "hatch_picture_edges_10x", [&] { return secondsForPicture(*small.db); },
        [&] { return secondsForPicture(*large.db); }, large.work / small.work);
}
BENCHMARK(BM_HatchPictureGrowth)->Iterations(1)->Unit(benchmark::kMillisecond);

std::string scratch(const std::string& name) {
  return (std::filesystem::temp_directory_path() / ("korvel_bench_" + name + std::to_string(::getpid()))).string();
}

// korvelcad opening the plan alone and opening it and writing its picture, in turns.
void pictureProcess(benchmark::State& state, const std::string& kind) {
  const long entities = state.range(0);
  const std::string path = korvel::bench::planDrawing(kind, entities);
  if (path.empty()) {
    state.SkipWithError(("ezdxf could not write the " + kind + " drawing").c_str());
    return;
  }
  const std::string registry = scratch(kind + "-registry"), svg = scratch(kind) + ".svg";
  std::vector<korvel::bench::ProcessSide> sides = {
      {"korvelcad opening the plan", {KORVELCAD, path, "--no-modules", "--registry", registry}},
      {"korvelcad writing its picture", {KORVELCAD, path, "--no-modules", "--registry", registry, "--svg", svg}}};
  for (auto _ : state) {
    if (const char* failed = korvel::bench::runInTurns(sides, 3)) {
      state.SkipWithError((std::string(failed) + " failed").c_str());
      return;
    }
  }
  const double openS = korvel::bench::Median(sides[0].seconds), openMb = korvel::bench::Median(sides[0].peakMb);
  const double pictureS = korvel::bench::Median(sides[1].seconds), pictureMb = korvel::bench::Median(sides[1].peakMb);
  state.counters["open_s"] = openS;
  state.counters["open_MB"] = openMb;
  state.counters["picture_s"] = pictureS;
  state.counters["picture_MB"] = pictureMb;
  std::printf("picture of the %s plan of %ld entities: %.2f s and %.0f MB at its peak"
              " (opened alone: %.2f s, %.0f MB)\n",
              kind.c_str(), entities, pictureS, pictureMb, openS, openMb);
  std::fflush(stdout);
  std::remove(registry.c_str());
  std::remove(svg.c_str());
}

void BM_PictureMixed(benchmark::State& state) { pictureProcess(state, "mixed"); }
BENCHMARK(BM_PictureMixed)->Arg(100000)->Iterations(1)->Unit(benchmark::kSecond);

void BM_PicturePaved(benchmark::State& state) { pictureProcess(state, "paved"); }
BENCHMARK(BM_PicturePaved)->Arg(2000)->Iterations(1)->Unit(benchmark::kSecond);

// The plan read into a drawing of its own.
std::unique_ptr<AcDbDatabase> readPlan(const std::string& kind, long entities) {
  const std::string path = korvel::bench::planDrawing(kind, entities);
  auto db = std::make_unique<AcDbDatabase>(false, true);
  const std::wstring wide(path.begin(), path.end());
  if (path.empty() || db->readDwgFile(wide.c_str()) != Acad::eOk) return nullptr;
  return db;
}

void BM_PictureGrowth(benchmark::State& state) {
  constexpr long kSmall = 1000, kLarge = 100000;
  const std::unique_ptr<AcDbDatabase> small = readPlan("mixed", kSmall), large = readPlan("mixed", kLarge);
  if (!small || !large) {
    state.SkipWithError("the mixed drawings could not be read");
    return;
  }
  for (auto _ : state)
    korvel::bench::ReportGrowth(
        "picture_mixed_100x", [&] { return secondsForPicture(*small); }, [&] { return secondsForPicture(*large); },
        static_cast<double>(kLarge) / kSmall, 3);
}
BENCHMARK(BM_PictureGrowth)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
  korvelSetInstallFolder(L"" KORVEL_INSTALL_IMAGE);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
