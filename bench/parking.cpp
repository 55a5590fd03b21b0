// The parking commands' heavy paths, as growth ratios (the time of the large case over the time of the small
// one times the work the large case does more; near 1 for linear work). The work of a lot is what it lays:
// the stalls of the geometry, the stalls and fills of the drawn lot (the perimeter weighs less in a large lot,
// so these grow a little faster than its area).
// - the lot layout of DRAWPARK as geometry: 90度前进停车 in a 100 x 60 against a 1000 x 600 rectangle, and
//   45度交叉前进停车 in a concave 40-vertex outline scaled by 10; every candidate stall is tested only against
//   the outline segments its box meets;
// - the lot drawn in a drawing with a solid fill in every stall, 100 x 60 against 1000 x 600 (some 30,000 new
//   entities in the drawing);
// - DISPCARONLINE along a polyline of 100 against 10,000 vertices, a car every 10 (the polyline is walked once
//   for all cars, not once per car).
#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <memory>

#include "base/ArxEntity.h"
#include "bench_ratio.h"
#include "buildings/CDocData.h"
#include "db/database.h"
#include "db/polyline.h"
#include "ed/ucs.h"
#include "parking/CarsAlongCurve.h"
#include "parking/ParkingLot.h"
#include "parking/park_layout.h"

namespace {

AcGePolyVertex2dArray Rectangle(double w, double h) {
  AcGePolyVertex2dArray v;
  for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(w, 0), AcGePoint2d(w, h), AcGePoint2d(0, h)})
    v.append({p, 0.0});
  return v;
}

// A 40-vertex outline, a star of 20 points between radii 0.6 r and r about (r, r).
AcGePolyVertex2dArray Star(double r) {
  AcGePolyVertex2dArray v;
  for (int k = 0; k < 40; ++k) {
    const double a = 2 * M_PI * k / 40, radius = k % 2 ? 0.6 * r : r;
    v.append({AcGePoint2d(r + radius * std::cos(a), r + radius * std::sin(a)), 0.0});
  }
  return v;
}

ParkSettings Square() {
  ParkSettings s;
  s.vehicleClass = L"小型车类Ⅰ";
  s.style = L"90度前进停车";
  s.spacing = 3.3;
  s.bandWidth = 6.5;
  s.aisleWidth = 10;
  return s;
}

ParkSettings Crossed() {
  ParkSettings s;
  s.vehicleClass = L"小型车类Ⅰ";
  s.style = L"45度交叉前进停车";
  s.spacing = 4.7;
  s.bandWidth = 5.8;
  s.aisleWidth = 5;
  return s;
}

struct Drawing {
  std::unique_ptr<AcDbDatabase> db = std::make_unique<AcDbDatabase>(true);
  Drawing() {
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
    acedSetCurrentUCS(AcGeMatrix3d());
  }
  ~Drawing() { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }
  AcDbObjectId Polyline(const AcGePoint2dArray& points, bool closed) {
    auto* pline = new AcDbPolyline;
    for (int k = 0; k < points.length(); ++k) pline->addVertexAt(static_cast<unsigned>(k), points[k]);
    pline->setClosed(closed);
    AcDbObjectId id;
    ArxEntity::Arx_addToModelSpace(pline, id);
    pline->close();
    return id;
  }
};

// DRAWPARK's drawing work: the lot laid, drawn and filled in a fresh drawing; `made` takes the number of
// stalls and fills it drew.
double DrawnLot(double w, double h, int& made) {
  Drawing drawing;
  AcGePoint2dArray corners;
  for (const AcGePolyVertex2d& v : Rectangle(w, h)) corners.append(v.point);
  const AcDbObjectId boundary = drawing.Polyline(corners, true);
  AcArray<AcDbObjectId> ids;
  const double seconds =
      korvel::bench::Seconds([&] { LayoutParkingLot(boundary, AcGePoint3d(w / 2, 0, 0), 4.5, ids); });
  made = ids.length();
  return seconds;
}

// DISPCARONLINE's placement along a zigzag polyline of `vertices` vertices, 10 apart, with a 10 long car at
// 0 degrees every 10.
double CarsAlong(int vertices) {
  Drawing drawing;
  AcGePoint2dArray points;
  for (int k = 0; k < vertices; ++k) points.append(AcGePoint2d(8.0 * k, k % 2 ? 6.0 : 0.0));
  const AcDbObjectId curve = drawing.Polyline(points, false);
  return korvel::bench::Seconds([&] { PlaceCarsAlongCurve(curve, AcGePoint3d(), AcGePoint3d(), 0, 0); });
}

// The stalls of a lot laid as geometry, and the time it takes.
double Planned(const AcGePolyVertex2dArray& boundary, const AcGePoint2d& entrance, const ParkSettings& settings,
               int& stalls) {
  ParkLayout layout;
  const double seconds = korvel::bench::Seconds([&] { layout = PlanParkingLot(boundary, entrance, 4.5, settings); });
  stalls = layout.stallCount;
  return seconds;
}

// The growth ratio of a large lot over a small one, the large one's time divided by the small one's times the
// ratio of what they laid (counted once, before the rounds).
void ReportLotGrowth(const char* name, const std::function<double(int&)>& small,
                     const std::function<double(int&)>& large) {
  int smallWork = 0, largeWork = 0;
  small(smallWork);
  large(largeWork);
  int made = 0;
  korvel::bench::ReportGrowth(name, [&] { return small(made); }, [&] { return large(made); },
                              static_cast<double>(largeWork) / smallWork);
}

void BM_SquareLot(benchmark::State& state) {
  const double scale = static_cast<double>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(PlanParkingLot(Rectangle(100 * scale, 60 * scale), {50 * scale, 0}, 4.5, Square()));
}
BENCHMARK(BM_SquareLot)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  ReportLotGrowth(
      "parking_layout_1000x600_vs_100x60",
      [](int& stalls) { return Planned(Rectangle(100, 60), {50, 0}, Square(), stalls); },
      [](int& stalls) { return Planned(Rectangle(1000, 600), {500, 0}, Square(), stalls); });
  ReportLotGrowth(
      "parking_crossed_star_x10_vs_x1", [](int& stalls) { return Planned(Star(60), {120, 60}, Crossed(), stalls); },
      [](int& stalls) { return Planned(Star(600), {1200, 600}, Crossed(), stalls); });
  CDocData& data = ArchDocData();
  data.m_nParkFillMode = 1;
  ReportLotGrowth(
      "parking_drawn_1000x600_vs_100x60", [](int& made) { return DrawnLot(100, 60, made); },
      [](int& made) { return DrawnLot(1000, 600, made); });
  data.m_carLineNames.Add(CString(KORVEL_INSTALL_IMAGE) + L"/图库/小汽车01.dwg");
  data.m_carLineLengths.append(10);
  data.m_carLineWidths.append(3);
  data.m_carLineGaps.append(0);
  data.m_carLineAngles.append(0);
  // The path, and the cars along it, are 9,999 segments long against 99.
  korvel::bench::ReportGrowth(
      "cars_along_10000_vs_100_vertices", [] { return CarsAlong(100); }, [] { return CarsAlong(10000); }, 9999.0 / 99);
  return 0;
}
