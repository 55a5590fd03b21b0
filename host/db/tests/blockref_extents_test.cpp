/*
 * Checks the box that a block reference reports when its scale differs between axes, and the piece
 * that exploding such a reference gives. In both tests a new block holds one entity and a
 * reference to it stands at (10, 20), so a box or centre left at the block's origin would not
 * pass. The expected values follow the order scale, rotation, insertion point.
 */
#include <gtest/gtest.h>

#include <memory>

#include "db/arc.h"
#include "db/blockref.h"
#include "db/circle.h"
#include "db/ellipse.h"
#include "db/hatch.h"
#include "db/tests/drawing_test.h"

namespace {

struct BlockExtents : DrawingTest {
  // Puts the content alone in a new block. The record and the table are closed before append gets
  // the id, so neither is still open for write when the content goes in.
  AcDbObjectId block(const wchar_t* name, AcDbEntity* content) {
    AcDbBlockTable* blocks = nullptr;
    EXPECT_EQ(db.getBlockTable(blocks, AcDb::kForWrite), Acad::eOk);
    auto* def = new AcDbBlockTableRecord();
    def->setName(name);
    EXPECT_EQ(blocks->add(def), Acad::eOk);
    AcDbObjectId id = def->objectId();
    def->close();
    blocks->close();
    append(content, id);
    return id;
  }
};

AcDbHatch* unitSquareHatch() {
  auto* hatch = new AcDbHatch();
  AcGePoint2dArray v;
  for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(1, 0), AcGePoint2d(1, 1), AcGePoint2d(0, 1)}) v.append(p);
  hatch->appendLoop(AcDbHatch::kExternal, v, AcGeDoubleArray());
  return hatch;
}

struct Insert {
  const char* name;
  int content;  // 0 unit circle, 1 upper half of the unit circle, 2 unit square hatch
  AcGeScale3d scale;
  double rotation;
  AcGePoint2d lo, hi;  // about the insertion point
};

// A circle under an uneven scale is an ellipse, and its box is the ellipse's;
// an entity that cannot take the scale (a hatch) still counts with its own
// box carried through.
TEST_F(BlockExtents, UnevenlyScaledReferencesHaveTheBoxOfTheirTransformedContent) {
  const double half = AcGe::kHalfPi;
  // A quarter turn takes (x, y) to (-y, x). The half circle at scale 2 covers x from -2 to 2 and y
  // from 0 to 1, so turned it covers x from -1 to 0 and y from -2 to 2; the box of the whole
  // circle would reach x = 1.
  const Insert cases[] = {
      {"circle 2x", 0, AcGeScale3d(2, 1, 1), 0, {-2, -1}, {2, 1}},
      {"circle 2x turned", 0, AcGeScale3d(2, 1, 1), half, {-1, -2}, {1, 2}},
      {"circle mirrored", 0, AcGeScale3d(-1, 3, 1), 0, {-1, -3}, {1, 3}},
      {"half circle 2x", 1, AcGeScale3d(2, 1, 1), 0, {-2, 0}, {2, 1}},
      {"half circle 2x turned", 1, AcGeScale3d(2, 1, 1), half, {-1, -2}, {0, 2}},
      {"hatch 3x", 2, AcGeScale3d(3, 1, 1), 0, {0, 0}, {3, 1}},
  };
  const AcGeTol tol(1e-9, 1e-9);
  int n = 0;
  for (const Insert& c : cases) {
    SCOPED_TRACE(c.name);
    // The casts give the branches one common type, which pointers to sibling classes lack.
    AcDbEntity* content = c.content == 0   ? static_cast<AcDbEntity*>(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1))
                          : c.content == 1 ? static_cast<AcDbEntity*>(new AcDbArc(AcGePoint3d(0, 0, 0), 1, 0, AcGe::kPi))
                                           : static_cast<AcDbEntity*>(unitSquareHatch());
    // The cases share one drawing, so the counter gives each block a name of its own.
    AcDbObjectId defId = block((L"B" + std::to_wstring(n++)).c_str(), content);
    auto* ref = new AcDbBlockReference(AcGePoint3d(10, 20, 0), defId);
    ASSERT_EQ(ref->setScaleFactors(c.scale), Acad::eOk);
    EXPECT_EQ(ref->setRotation(c.rotation), Acad::eOk);
    AcDbObjectPointer<AcDbBlockReference> r(append(ref));
    AcDbExtents e;
    ASSERT_EQ(r->getGeomExtents(e), Acad::eOk);
    EXPECT_TRUE(e.minPoint().isEqualTo(AcGePoint3d(10 + c.lo.x, 20 + c.lo.y, 0), tol)) << e.minPoint().x << "," << e.minPoint().y;
    EXPECT_TRUE(e.maxPoint().isEqualTo(AcGePoint3d(10 + c.hi.x, 20 + c.hi.y, 0), tol)) << e.maxPoint().x << "," << e.maxPoint().y;
  }
}

// Explode gives the ellipse the circle became: major axis 2 along X, ratio 1/2.
TEST_F(BlockExtents, ExplodeOfAnUnevenlyScaledCircleGivesAnEllipse) {
  AcDbObjectId defId = block(L"RING", new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1));
  auto* ref = new AcDbBlockReference(AcGePoint3d(10, 20, 0), defId);
  EXPECT_EQ(ref->setScaleFactors(AcGeScale3d(2, 1, 1)), Acad::eOk);
  AcDbObjectPointer<AcDbBlockReference> r(append(ref));
  AcDbVoidPtrArray pieces;
  ASSERT_EQ(r->explode(pieces), Acad::eOk);
  ASSERT_EQ(pieces.length(), 1);
  // Explode hands over new entities that belong to no drawing, so the caller has to delete them.
  std::unique_ptr<AcDbEntity> piece(static_cast<AcDbEntity*>(pieces[0]));
  auto* ellipse = AcDbEllipse::cast(piece.get());
  ASSERT_TRUE(ellipse);
  EXPECT_TRUE(ellipse->center().isEqualTo(AcGePoint3d(10, 20, 0)));
  AcGeVector3d major = ellipse->majorAxis();
  // The major axis may point either way along X and still describe the same ellipse, hence the
  // absolute value.
  EXPECT_NEAR(std::fabs(major.x), 2, 1e-12);
  EXPECT_NEAR(major.y, 0, 1e-12);
  EXPECT_NEAR(ellipse->radiusRatio(), 0.5, 1e-12);
  EXPECT_TRUE(ellipse->isClosed());
}

}  // namespace
