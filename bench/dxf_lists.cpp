// Opening a drawing one of whose objects holds a long list of values: a GROUP of 10,000 / 100,000 members
// (points), and a SPLINE of 10,000 / 100,000 control points. Each drawing is made by the host and written as DXF
// text in memory, outside the time; the time is that of reading the text into a fresh database.
//   dxf_group_members_100k_vs_10k    the read at 100,000 members over 10 times the read at 10,000
//   dxf_spline_controls_100k_vs_10k  the same for control points
// Both are growth ratios: near 1 when reading costs the same per member and per control point at any length.
// BM_DxfReadGroup and BM_DxfReadSpline give the read time at each length.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "bench_ratio.h"
#include "db/blocktable.h"
#include "db/database.h"
#include "db/dictionary.h"
#include "db/group.h"
#include "db/open.h"
#include "db/point.h"
#include "db/spline.h"
#include "dxf/dxfreader.h"
#include "dxf/dxfwriter.h"

namespace {

constexpr int kSmall = 10000, kLarge = 100000;
// Reads of the small drawings take milliseconds, so a ratio is the median of more rounds than most.
constexpr int kRounds = 9;

// The DXF text of a drawing that `fill` makes in model space.
std::string drawingText(const std::function<void(AcDbDatabase&, AcDbBlockTableRecord&)>& fill) {
  AcDbDatabase db(true);
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  {
    AcDbObjectPointer<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
    fill(db, *space);
  }
  std::string text;
  korvel::dxf::writeDatabase(db, text);
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  return text;
}

// Points on a line, all of them members of one group.
std::string groupDrawing(int members) {
  return drawingText([members](AcDbDatabase& db, AcDbBlockTableRecord& space) {
    AcDbObjectIdArray ids;
    for (int k = 0; k < members; ++k) {
      auto* point = new AcDbPoint(AcGePoint3d(k, 0, 0));
      AcDbObjectId id;
      space.appendAcDbEntity(id, point);
      point->close();
      ids.append(id);
    }
    AcDbDictionary* groups = nullptr;
    db.getGroupDictionary(groups, AcDb::kForWrite);
    auto* group = new AcDbGroup(L"survey points");
    AcDbObjectId groupId;
    groups->setAt(L"SURVEY", group, groupId);
    group->append(ids);
    group->close();
    groups->close();
  });
}

// A cubic spline winding along x through that many control points, on clamped uniform knots.
std::string splineDrawing(int controls) {
  return drawingText([controls](AcDbDatabase&, AcDbBlockTableRecord& space) {
    constexpr int kDegree = 3;
    AcGePoint3dArray points;
    for (int k = 0; k < controls; ++k) points.append(AcGePoint3d(k, 10.0 * std::sin(0.1 * k), 0));
    AcGeDoubleArray knots;
    for (int k = 0; k <= kDegree; ++k) knots.append(0.0);
    for (int k = 1; k < controls - kDegree; ++k) knots.append(k);
    for (int k = 0; k <= kDegree; ++k) knots.append(controls - kDegree);
    auto* spline = new AcDbSpline(kDegree, false, false, false, points, knots, AcGeDoubleArray());
    space.appendAcDbEntity(spline);
    spline->close();
  });
}

// The seconds of reading the text into a fresh database (its making and its end stay outside).
double readSeconds(const std::string& text) {
  auto db = std::make_unique<AcDbDatabase>(false, true);
  std::wstring error;
  Acad::ErrorStatus status = Acad::eOk;
  const double seconds = korvel::bench::Seconds([&] { status = korvel::dxf::readDatabase(*db, text, error); });
  if (status != Acad::eOk) std::abort();
  return seconds;
}

void BM_DxfReadGroup(benchmark::State& state) {
  const std::string text = groupDrawing(static_cast<int>(state.range(0)));
  for (auto _ : state) state.SetIterationTime(readSeconds(text));
}
BENCHMARK(BM_DxfReadGroup)->Arg(kSmall)->Arg(kLarge)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_DxfReadSpline(benchmark::State& state) {
  const std::string text = splineDrawing(static_cast<int>(state.range(0)));
  for (auto _ : state) state.SetIterationTime(readSeconds(text));
}
BENCHMARK(BM_DxfReadSpline)->Arg(kSmall)->Arg(kLarge)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_DxfListsSideBySide(benchmark::State& state) {
  const double scale = static_cast<double>(kLarge) / kSmall;
  const std::string smallGroup = groupDrawing(kSmall), largeGroup = groupDrawing(kLarge);
  const std::string smallSpline = splineDrawing(kSmall), largeSpline = splineDrawing(kLarge);
  for (auto _ : state) {
    korvel::bench::ReportGrowth(
        "dxf_group_members_100k_vs_10k", [&] { return readSeconds(smallGroup); },
        [&] { return readSeconds(largeGroup); }, scale, kRounds);
    korvel::bench::ReportGrowth(
        "dxf_spline_controls_100k_vs_10k", [&] { return readSeconds(smallSpline); },
        [&] { return readSeconds(largeSpline); }, scale, kRounds);
  }
}
BENCHMARK(BM_DxfListsSideBySide)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
