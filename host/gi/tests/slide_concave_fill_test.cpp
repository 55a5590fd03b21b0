// A concave filled outline, and a fill with holes, reach a slide as convex
// fill records that cover exactly its area: no more, no less, nothing twice.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include "db/blocktable.h"
#include "db/database.h"
#include "db/hatch.h"
#include "db/open.h"
#include "db/polyline.h"
#include "gi/drawing_slide.h"
#include "gi/slide_view.h"

using gi::SlideFill;
using gi::SlidePoint;
using gi::SlideView;

namespace {

long twiceArea(const std::vector<SlidePoint>& v) {
  long twice = 0;
  for (std::size_t i = 0; i < v.size(); ++i) {
    const SlidePoint &p = v[i], &q = v[(i + 1) % v.size()];
    twice += static_cast<long>(p.x) * q.y - static_cast<long>(q.x) * p.y;
  }
  return twice;
}

// Strictly inside a convex fill, whichever way it runs.
bool strictlyInside(const SlideFill& fill, double x, double y) {
  const auto& v = fill.vertices;
  int left = 0, right = 0;
  for (std::size_t i = 0; i < v.size(); ++i) {
    const SlidePoint &p = v[i], &q = v[(i + 1) % v.size()];
    const double turn = (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x);
    left += turn > 0.0, right += turn < 0.0;
  }
  return left == static_cast<int>(v.size()) || right == static_cast<int>(v.size());
}

struct Probe {
  double x, y;
  int times;
};

// How many of the fills hold the point.
int timesCovered(const std::vector<SlideFill>& fills, const Probe& probe) {
  int times = 0;
  for (const SlideFill& fill : fills) times += strictlyInside(fill, probe.x, probe.y) ? 1 : 0;
  return times;
}

void append(AcDbDatabase& db, AcDbEntity* entity) {
  AcDbObjectPointer<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
  AcDbObjectId id;
  ASSERT_EQ(space->appendAcDbEntity(id, entity), Acad::eOk);
  entity->close();
}

// A solid hatch of the loops, the first its outer one.
AcDbHatch* solidHatch(const std::vector<AcGePoint2dArray>& loops) {
  auto* hatch = new AcDbHatch();
  for (size_t k = 0; k < loops.size(); ++k)
    EXPECT_EQ(hatch->appendLoop(k == 0 ? AcDbHatch::kExternal : AcDbHatch::kDefault, loops[k], AcGeDoubleArray()),
              Acad::eOk);
  return hatch;
}

AcGePoint2dArray square(double from, double to) { return {{from, from}, {to, from}, {to, to}, {from, to}}; }

TEST(SlideConcaveFill, LShapeIsCoveredExactlyOnce) {
  // An L whose first vertex does not see the whole of it: a fan from there
  // would also fill the notch around (35, 35).
  SlideView view({0, 0}, {100, 100}, 101, 101);
  view.addFill({{60, 0}, {60, 20}, {20, 20}, {20, 60}, {0, 60}, {0, 0}}, 3);
  long covered = 0;
  std::vector<SlideFill> fills;
  for (const auto& record : view.slide().records) {
    const auto& fill = std::get<SlideFill>(record);
    EXPECT_EQ(fill.colour, 3);
    EXPECT_GE(fill.vertices.size(), 3u);
    EXPECT_LE(fill.vertices.size(), gi::kMaxFillVertices);
    EXPECT_GT(twiceArea(fill.vertices), 0) << "counter-clockwise, with area";
    covered += twiceArea(fill.vertices);
    fills.push_back(fill);
  }
  EXPECT_EQ(covered, 2 * (60 * 20 + 20 * 40));
  for (const Probe& probe : {Probe{35.3, 35.7, 0}, Probe{50.3, 45.9, 0}, Probe{21.3, 21.9, 0}, Probe{11.3, 7.1, 1},
                             Probe{55.7, 5.3, 1}, Probe{5.3, 55.7, 1}, Probe{19.1, 18.3, 1}, Probe{17.9, 3.1, 1}})
    EXPECT_EQ(timesCovered(fills, probe), probe.times) << probe.x << "," << probe.y;
  EXPECT_FALSE(view.slide().encode().empty());
}

TEST(SlideConcaveFill, ClockwiseConcaveOutlineToo) {
  SlideView view({0, 0}, {100, 100}, 101, 101);
  view.addFill({{0, 0}, {0, 60}, {20, 60}, {20, 20}, {60, 20}, {60, 0}}, 1);
  long covered = 0;
  for (const auto& record : view.slide().records) covered += twiceArea(std::get<SlideFill>(record).vertices);
  EXPECT_EQ(covered, 2 * 2000);
}

// A drawing's fills on a slide of the window from (0, 0) to (100, 100), a pixel a unit: each covers the pixels
// it should as many times as it should, and a hatch's fills sum to its area. A solid hatch with a hole is filled as
// the ring between its loops (its outlines alone were drawn), and an island in the hole is filled again; a
// polyline 10 wide fills the wedge at the outer corner of each bend, whichever way it turns.
TEST(SlideConcaveFill, DrawingsFillTheirSlidesExactly) {
  const struct {
    const char* what;
    std::function<AcDbEntity*()> entity;
    long twiceArea;  // 0: not summed (a polyline's wedges overlap its bands inside its bends)
    std::vector<Probe> probes;
  } cases[] = {
      {"an L-shaped solid hatch",
       [] { return solidHatch({{{60, 0}, {60, 20}, {20, 20}, {20, 60}, {0, 60}, {0, 0}}}); }, 2 * 2000,
       {{35.3, 35.7, 0}, {11.3, 7.1, 1}}},
      {"a solid hatch with a hole", [] { return solidHatch({square(10, 90), square(30, 70)}); },
       2 * (80 * 80 - 40 * 40), {{20.3, 50.7, 1}, {50.3, 50.7, 0}, {95.3, 50.7, 0}, {50.3, 80.1, 1}}},
      {"a solid hatch with a hole and an island in it",
       [] { return solidHatch({square(10, 90), square(30, 70), square(45, 55)}); },
       2 * (80 * 80 - 40 * 40 + 10 * 10), {{20.3, 50.7, 1}, {40.3, 50.7, 0}, {50.3, 50.7, 1}}},
      {"a polyline 10 wide turning left, then right",
       [] {
         auto* polyline = new AcDbPolyline();
         const AcGePoint2d vertices[] = {{10, 20}, {60, 20}, {60, 70}, {90, 70}};
         for (const AcGePoint2d& p : vertices) polyline->addVertexAt(polyline->numVerts(), p);
         polyline->setConstantWidth(10);
         return polyline;
       },
       0, {{61.3, 17.6, 1}, {58.7, 72.4, 1}, {30.3, 20.7, 1}, {30.3, 30.7, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    AcDbDatabase db;
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    append(db, c.entity());
    const gi::Slide slide = gi::drawingSlide(db, {0, 0}, {100, 100}, 101, 101);
    std::vector<SlideFill> fills;
    long covered = 0;
    for (const auto& record : slide.records) {
      const auto* fill = std::get_if<SlideFill>(&record);
      ASSERT_NE(fill, nullptr) << "a fill covers it all";
      covered += twiceArea(fill->vertices);
      fills.push_back(*fill);
    }
    if (c.twiceArea != 0) {
      EXPECT_EQ(covered, c.twiceArea);
    }
    for (const Probe& probe : c.probes) EXPECT_EQ(timesCovered(fills, probe), probe.times) << probe.x << "," << probe.y;
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  }
}

}  // namespace
