// The smart fills' ray search: 360 rays from the middle of a plan of 2,000 candidates (lines, circles and
// 20-vertex polylines in a square 1,000 across). The plain search opens and intersects every candidate for every
// ray; ours reads the candidates' boxes once and intersects a ray only with the entities whose boxes it crosses,
// nearest first. Reported as the peer-over-ours ratio ray_boundary_speedup: the plain time over ours.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "base/ModelSpaceAppend.h"
#include "bench_ratio.h"
#include "db/circle.h"
#include "db/database.h"
#include "db/line.h"
#include "db/open.h"
#include "db/polyline.h"
#include "db/ray.h"
#include "planting/RayBoundary.h"

namespace {

AcDbObjectId append(AcDbEntity* entity) { return appendToModelSpace(std::unique_ptr<AcDbEntity>(entity)); }

AcDbObjectIdArray plan() {
  AcDbObjectIdArray ids;
  unsigned seed = 12345;
  const auto next = [&] {
    seed = seed * 1103515245u + 12345u;
    return static_cast<double>((seed >> 8) % 100000) / 100000.0;
  };
  for (int k = 0; k < 2000; ++k) {
    const double x = -500 + 1000 * next(), y = -500 + 1000 * next();
    if (std::hypot(x, y) < 30) continue;
    if (k % 3 == 0) {
      ids.append(append(new AcDbLine(AcGePoint3d(x, y, 0), AcGePoint3d(x + 10 * next(), y + 10 * next(), 0))));
    } else if (k % 3 == 1) {
      ids.append(append(new AcDbCircle(AcGePoint3d(x, y, 0), AcGeVector3d::kZAxis, 1 + 4 * next())));
    } else {
      auto* outline = new AcDbPolyline;
      for (unsigned i = 0; i < 20; ++i) outline->addVertexAt(i, AcGePoint2d(x + i * 0.5, y + 3 * next()));
      ids.append(append(outline));
    }
  }
  return ids;
}

// The vertices of 360 rays from the origin, by `search`; the seconds it took.
template <typename Search>
double castAll(Search&& search) {
  const auto start = std::chrono::steady_clock::now();
  AcDbRay ray;
  ray.setBasePoint(AcGePoint3d(0, 0, 0));
  for (int k = 0; k < 360; ++k) {
    const double a = k * 3.1415926 / 180;
    ray.setUnitDir(AcGeVector3d(std::cos(a), std::sin(a), 0));
    benchmark::DoNotOptimize(search(ray));
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The plain search: every candidate opened and intersected for every ray, the nearest hit kept.
AcGePoint3d plainNearest(const AcDbRay& ray, const AcDbObjectIdArray& ids) {
  AcGePoint3d best;
  double nearest = HUGE_VAL;
  for (AcDbObjectId id : ids) {
    AcDbEntityPointer entity(id, AcDb::kForRead);
    if (!entity) continue;
    AcGePoint3dArray points;
    if (ray.intersectWith(entity.object(), AcDb::kOnBothOperands, points) != Acad::eOk) continue;
    for (const AcGePoint3d& p : points)
      if (p.distanceTo(ray.basePoint()) < nearest) nearest = p.distanceTo(ray.basePoint()), best = p;
  }
  return best;
}

double ours(const AcDbObjectIdArray& ids) {
  const auto start = std::chrono::steady_clock::now();
  const RayBoundaryTargets targets(ids);
  const double reading = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return reading + castAll([&](AcDbRay& ray) {
           AcGeVector2d dir(ray.unitDir().x, ray.unitDir().y);
           AcGePoint3d out;
           GetRayBoundaryPoint(&ray, targets, AcGePoint3d(0, 0, 0), dir, 0, out);
           return out;
         });
}

void BM_RayBoundary(benchmark::State& state) {
  AcDbDatabase db;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  const AcDbObjectIdArray ids = plan();
  for (auto _ : state) benchmark::DoNotOptimize(ours(ids));
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}
BENCHMARK(BM_RayBoundary)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  AcDbDatabase db;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  const AcDbObjectIdArray ids = plan();
  korvel::bench::ReportPeerOverOurs(
      "ray_boundary_speedup", [&] { return castAll([&](AcDbRay& ray) { return plainNearest(ray, ids); }); },
      [&] { return ours(ids); });
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  return 0;
}
