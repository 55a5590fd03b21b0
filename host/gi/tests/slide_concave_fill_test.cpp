// A concave filled outline reaches a slide as convex fill records that cover
// exactly its area: no more, no less, nothing twice.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "db/blocktable.h"
#include "db/database.h"
#include "db/hatch.h"
#include "db/open.h"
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

// Strictly inside a counter-clockwise convex fill.
bool strictlyInside(const SlideFill& fill, double x, double y) {
  const auto& v = fill.vertices;
  for (std::size_t i = 0; i < v.size(); ++i) {
    const SlidePoint &p = v[i], &q = v[(i + 1) % v.size()];
    if ((q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x) <= 0.0) return false;
  }
  return true;
}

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
  struct Probe {
    double x, y;
    int times;
  };
  for (const Probe& probe : {Probe{35.3, 35.7, 0}, Probe{50.3, 45.9, 0}, Probe{21.3, 21.9, 0}, Probe{11.3, 7.1, 1},
                             Probe{55.7, 5.3, 1}, Probe{5.3, 55.7, 1}, Probe{19.1, 18.3, 1}, Probe{17.9, 3.1, 1}}) {
    int times = 0;
    for (const SlideFill& fill : fills) times += strictlyInside(fill, probe.x, probe.y) ? 1 : 0;
    EXPECT_EQ(times, probe.times) << probe.x << "," << probe.y;
  }
  EXPECT_FALSE(view.slide().encode().empty());
}

TEST(SlideConcaveFill, ClockwiseConcaveOutlineToo) {
  SlideView view({0, 0}, {100, 100}, 101, 101);
  view.addFill({{0, 0}, {0, 60}, {20, 60}, {20, 20}, {60, 20}, {60, 0}}, 1);
  long covered = 0;
  for (const auto& record : view.slide().records) covered += twiceArea(std::get<SlideFill>(record).vertices);
  EXPECT_EQ(covered, 2 * 2000);
}

TEST(SlideConcaveFill, LShapedSolidHatchOfADrawing) {
  AcDbDatabase db;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  {
    auto* hatch = new AcDbHatch();
    ASSERT_EQ(hatch->appendLoop(AcDbHatch::kExternal,
                                AcGePoint2dArray{{60, 0}, {60, 20}, {20, 20}, {20, 60}, {0, 60}, {0, 0}},
                                AcGeDoubleArray()),
              Acad::eOk);
    AcDbObjectPointer<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
    AcDbObjectId id;
    ASSERT_EQ(space->appendAcDbEntity(id, hatch), Acad::eOk);
    hatch->close();
  }
  const gi::Slide slide = gi::drawingSlide(db, {0, 0}, {100, 100}, 101, 101);
  long covered = 0;
  for (const auto& record : slide.records) covered += twiceArea(std::get<SlideFill>(record).vertices);
  EXPECT_EQ(covered, 2 * 2000);
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

}  // namespace
