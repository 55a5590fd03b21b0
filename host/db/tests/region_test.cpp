/*
 * Builds planar regions from curves and checks them through booleans, copying, exploding and
 * transforming, mostly by areas that can be worked out by hand. Input goes through the fixture's
 * curves and results come back through make, and both are put on one list that the fixture frees
 * at the end. The entities never enter a database, so that list is their only owner.
 */
#include "db/region.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "db/arc.h"
#include "db/circle.h"
#include "db/line.h"
#include "db/polyline.h"
#include "db/text.h"

namespace {

// Owns the curves handed to the region builder and the regions it makes.
class Regions : public testing::Test {
 protected:
  ~Regions() override {
    // Each pointer must be on the list just once, or it would be deleted twice. A region emptied
    // by a boolean is still an object and is freed here too.
    for (AcDbEntity* e : owned_) delete e;
  }
  // Returns the pointer with its own type, so a call can wrap a new entity or a cast in place.
  template <typename T>
  T* keep(T* entity) {
    owned_.push_back(entity);
    return entity;
  }
  AcDbVoidPtrArray curves(std::initializer_list<AcDbEntity*> list) {
    AcDbVoidPtrArray out;
    for (AcDbEntity* e : list) out.append(keep(e));
    return out;
  }
  // Checks the status but collects whatever was made in either case, so a refused call cannot leak
  // regions.
  std::vector<AcDbRegion*> make(const AcDbVoidPtrArray& input, Acad::ErrorStatus expected = Acad::eOk) {
    AcDbVoidPtrArray made;
    EXPECT_EQ(AcDbRegion::createFromCurves(input, made), expected);
    std::vector<AcDbRegion*> out;
    for (int i = 0; i < made.length(); ++i) out.push_back(keep(static_cast<AcDbRegion*>(made[i])));
    return out;
  }
  static AcDbPolyline* rectangle(double x0, double y0, double x1, double y1) {
    auto* p = new AcDbPolyline;
    p->addVertexAt(0, {x0, y0});
    p->addVertexAt(1, {x1, y0});
    p->addVertexAt(2, {x1, y1});
    p->addVertexAt(3, {x0, y1});
    p->setClosed(true);
    return p;
  }
  static double area(const AcDbRegion* region) {
    // Starts at a value no area can have, so a call that sets nothing cannot pass as a result.
    double a = -1;
    EXPECT_EQ(region->getArea(a), Acad::eOk);
    return a;
  }
  std::vector<AcDbEntity*> owned_;
};

TEST_F(Regions, ClosedCurvesAndJoinedRunsMakeOneRegionEach) {
  auto* slot = new AcDbPolyline;  // a 4 × 2 slot with round ends: two straight sides and two half circles
  slot->addVertexAt(0, {0, 0}, 0.0);
  slot->addVertexAt(1, {4, 0}, 1.0);
  slot->addVertexAt(2, {4, 2}, 0.0);
  slot->addVertexAt(3, {0, 2}, 1.0);
  slot->setClosed(true);
  std::vector<AcDbRegion*> regions = make(curves({
      new AcDbLine({10, 0, 0}, {12, 0, 0}),
      new AcDbCircle({30, 0, 0}, AcGeVector3d::kZAxis, 1),
      new AcDbArc({11, 0, 0}, 1, 0, M_PI),  // closes the line into a half disc, joined the other way round
      slot,
  }));
  ASSERT_EQ(regions.size(), 3u);
  // Regions follow the order in which their first curve was given, so the half disc leads although
  // its arc comes third. The slot's area is 4 × 2 plus two half circles of radius 1.
  EXPECT_NEAR(area(regions[0]), M_PI / 2, 1e-12);
  EXPECT_NEAR(area(regions[1]), M_PI, 1e-12);
  EXPECT_NEAR(area(regions[2]), 8 + M_PI, 1e-12);
}

// One unusable input refuses the whole call: a chain that does not close, an entity that is no
// curve, circles in parallel planes at z = 0 and z = 1, and an empty list.
TEST_F(Regions, RefusedInput) {
  make(curves({new AcDbLine({0, 0, 0}, {1, 0, 0}), new AcDbLine({1, 0, 0}, {1, 1, 0})}), Acad::eInvalidInput);
  make(curves({new AcDbText({0, 0, 0}, L"x")}), Acad::eInvalidInput);
  make(curves({new AcDbCircle({0, 0, 0}, AcGeVector3d::kZAxis, 1), new AcDbCircle({5, 0, 1}, AcGeVector3d::kZAxis, 1)}),
       Acad::eInvalidInput);
  make(AcDbVoidPtrArray(), Acad::eInvalidInput);
}

TEST_F(Regions, BooleansLeaveTheOtherEmpty) {
  std::vector<AcDbRegion*> r = make(curves({rectangle(0, 0, 4, 4), rectangle(1, 1, 3, 3), rectangle(3, 3, 5, 5)}));
  ASSERT_EQ(r.size(), 3u);
  ASSERT_EQ(r[0]->booleanOper(AcDb::kBoolSubtract, r[1]), Acad::eOk);
  EXPECT_TRUE(r[1]->isNull());
  EXPECT_NEAR(area(r[0]), 12, 1e-12);
  // The outer square and the hole cut into it.
  EXPECT_EQ(r[0]->planarRegion().loops().size(), 2u);
  ASSERT_EQ(r[0]->booleanOper(AcDb::kBoolUnite, r[2]), Acad::eOk);
  // The third square has area 4 and overlaps the first in the unit square from (3, 3) to (4, 4),
  // so uniting adds 3.
  EXPECT_NEAR(area(r[0]), 12 + 3, 1e-12);
  EXPECT_EQ(r[0]->booleanOper(AcDb::kBoolUnite, r[0]), Acad::eInvalidInput);
}

TEST_F(Regions, CloneKeepsTheLoopsAndExplodeGivesCurvesBack) {
  std::vector<AcDbRegion*> r = make(curves({rectangle(0, 0, 4, 4), new AcDbCircle({4, 4, 0}, AcGeVector3d::kZAxis, 1),
                                            new AcDbCircle({20, 0, 0}, AcGeVector3d::kZAxis, 2)}));
  ASSERT_EQ(r.size(), 3u);
  r[0]->setColorIndex(3);
  ASSERT_EQ(r[0]->booleanOper(AcDb::kBoolSubtract, r[1]), Acad::eOk);
  ASSERT_EQ(r[0]->booleanOper(AcDb::kBoolUnite, r[2]), Acad::eOk);
  auto* copy = keep(static_cast<AcDbRegion*>(r[0]->clone()));
  ASSERT_NE(copy, nullptr);
  // The square's 16, less the quarter of the unit circle that lies inside its corner, plus the
  // separate circle of radius 2.
  EXPECT_NEAR(area(copy), 16 - M_PI / 4 + 4 * M_PI, 1e-9);

  AcDbVoidPtrArray pieces;
  ASSERT_EQ(copy->explode(pieces), Acad::eOk);
  int lines = 0, arcs = 0, circles = 0;
  for (int i = 0; i < pieces.length(); ++i) {
    auto* e = keep(static_cast<AcDbEntity*>(pieces[i]));
    // The colour was set on the original before cloning, so it has to survive both the clone and
    // the explode.
    EXPECT_EQ(e->colorIndex(), 3);
    lines += AcDbLine::cast(e) ? 1 : 0;
    arcs += AcDbArc::cast(e) ? 1 : 0;
    // The untouched circle must come back whole, not as arcs.
    if (auto* c = AcDbCircle::cast(e)) {
      ++circles;
      EXPECT_EQ(c->center(), AcGePoint3d(20, 0, 0));
      EXPECT_DOUBLE_EQ(c->radius(), 2);
    }
  }
  EXPECT_EQ(lines, 4);  // the bite leaves the two sides at the corner shortened, with the arc between
  EXPECT_EQ(arcs, 1);
  EXPECT_EQ(circles, 1);
}

TEST_F(Regions, MovesTurnsAndMirrorsInThePlane) {
  std::vector<AcDbRegion*> r = make(curves({rectangle(0, 0, 2, 1)}));
  ASSERT_EQ(r.size(), 1u);
  ASSERT_EQ(r[0]->transformBy(AcGeMatrix3d::translation({10, 0, 5})), Acad::eOk);
  EXPECT_DOUBLE_EQ(r[0]->elevation(), 5);
  AcDbExtents box;
  ASSERT_EQ(r[0]->getGeomExtents(box), Acad::eOk);
  EXPECT_EQ(box.minPoint(), AcGePoint3d(10, 0, 5));
  ASSERT_EQ(r[0]->transformBy(AcGeMatrix3d::mirroring(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 1, 0))), Acad::eOk);
  // Mirroring reverses the direction of the loops, and the area must stay positive all the same.
  EXPECT_NEAR(area(r[0]), 2, 1e-12);
  // Doubling x alone is not a rigid move, and the region refuses it.
  EXPECT_EQ(r[0]->transformBy(AcGeMatrix3d().setCoordSystem({0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {0, 0, 1})), Acad::eNotApplicable);
}

}  // namespace
