// The analysis line's display and explode over a long zigzag path: every
// piece runs the dash pattern, every vertex builds a corner from four edge
// offsets, every piece casts its shadow. A path of 10,000 vertices (about
// 500 km of band) against one of 100 should cost 100 times as much: reported
// as the growth ratios "RATIO analysis_line_draw_growth" and
// "RATIO analysis_line_explode_growth" (the time at 100 times the path over
// 100 times the time at 1).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "analysisline/AcDbPLOMLine.h"
#include "bench_ratio.h"
#include "db/world_draw.h"

namespace {

// A world draw that only counts what it is given.
class CountingDraw : public AcGiWorldDraw, private AcGiWorldGeometry, private AcGiSubEntityTraits {
 public:
  long primitives = 0;
  AcGiWorldGeometry& geometry() override { return *this; }
  AcGiSubEntityTraits& subEntityTraits() override { return *this; }

 private:
  bool polyline(Adesk::UInt32, const AcGePoint3d*, const AcGeVector3d*, Adesk::IntPtr) override { return count(); }
  bool polygon(Adesk::UInt32, const AcGePoint3d*) override { return count(); }
  bool circle(const AcGePoint3d&, double, const AcGeVector3d&) override { return count(); }
  bool circularArc(const AcGePoint3d&, double, const AcGeVector3d&, const AcGeVector3d&, double,
                   AcGiArcType) override {
    return count();
  }
  bool bulgePolyline(Adesk::UInt32, const AcGePoint3d*, const double*, const double*, const double*, bool) override {
    return count();
  }
  bool text(const AcGePoint3d&, const AcGeVector3d&, const AcGeVector3d&, double, double, double,
            const ACHAR*) override {
    return count();
  }
  bool count() {
    ++primitives;
    return false;
  }
  void setColor(Adesk::UInt16) override {}
  void setTrueColor(const AcCmColor&) override {}
  void setFillType(AcGiFillType) override {}
  void setLineWeight(AcDb::LineWeight) override {}
  void setLayer(AcDbObjectId) override {}
  Adesk::UInt16 color() const override { return 7; }
  AcCmColor trueColor() const override { return AcCmColor(); }
  AcGiFillType fillType() const override { return kAcGiFillNever; }
  AcDb::LineWeight lineWeight() const override { return AcDb::kLnWt000; }
};

// Vertices 50 apart along X, 10 up and down in turn; every other segment
// bulges.
std::unique_ptr<AcDbPLOMLine> ZigZag(int vertices) {
  auto line = std::make_unique<AcDbPLOMLine>();
  AcGePoint3dArray points;
  AcGeDoubleArray bulges;
  for (int i = 0; i < vertices; ++i) {
    points.append(AcGePoint3d(50.0 * i, i % 2 ? 10.0 : 0.0, 0.0));
    bulges.append(i % 4 == 1 ? 0.2 : 0.0);
  }
  line->setVertices(points);
  line->setBulges(bulges);
  return line;
}

double SecondsToDraw(AcDbPLOMLine& line) {
  CountingDraw draw;
  const auto start = std::chrono::steady_clock::now();
  line.worldDraw(&draw);
  benchmark::DoNotOptimize(draw.primitives);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double SecondsToExplode(AcDbPLOMLine& line) {
  AcDbVoidPtrArray pieces;
  const auto start = std::chrono::steady_clock::now();
  if (line.explode(pieces) != Acad::eOk) std::abort();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  for (int i = 0; i < pieces.length(); ++i) delete static_cast<AcDbEntity*>(pieces[i]);
  return seconds;
}

template <double (*Measure)(AcDbPLOMLine&)>
void Growth(benchmark::State& state, const char* name) {
  const std::unique_ptr<AcDbPLOMLine> small = ZigZag(100), large = ZigZag(10000);
  for (auto _ : state)
    korvel::bench::ReportGrowth(name, [&] { return Measure(*small); }, [&] { return Measure(*large); }, 100);
}

void BM_AnalysisLineDraw(benchmark::State& state) { Growth<SecondsToDraw>(state, "analysis_line_draw_growth"); }
void BM_AnalysisLineExplode(benchmark::State& state) {
  Growth<SecondsToExplode>(state, "analysis_line_explode_growth");
}

}  // namespace

BENCHMARK(BM_AnalysisLineDraw)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalysisLineExplode)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
