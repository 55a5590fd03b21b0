// Blocks that each insert the one below twice show twice as many copies at
// each level: 20 levels show 2^20 copies of the bottom block's line and
// marker. A reference to the top block is measured, found by a pick, a
// window and its space's bounds, and crossed by lines with work far below a
// copy of each entity it shows (counted by the copies of the marker made),
// and with the answers a walk through every copy gives.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "db/blockref.h"
#include "db/line.h"
#include "db/tests/drawing_test.h"
#include "db/tests/test_entity.h"

namespace {

constexpr int kLevels = 20;
// An eighth of the marker copies the reference shows: work below it does not follow the copies.
constexpr long kFewCopies = (1L << kLevels) / 8;

// The copies of the marker made since it was made.
class CopiesMade {
 public:
  long count() const { return TestMarker::transforms - start_; }

 private:
  long start_ = TestMarker::transforms;
};

// B0 holds a line from (0, 0) to (1, 1) and a marker at the origin; each
// block above holds the one below at (0, 0) and at (1, 0), so that B<k>
// spans 0 to k + 1 in x and 0 to 1 in y; model space holds B20 at the origin.
struct DoublingBlocks : DrawingTest {
  AcDbObjectId reference;

  void SetUp() override {
    DrawingTest::SetUp();
    AcDbObjectId below = newBlock(db, L"B0");
    append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)), below);
    append(new TestMarker(), below);
    for (int level = 1; level <= kLevels; ++level) {
      const AcDbObjectId block = newBlock(db, (L"B" + std::to_wstring(level)).c_str());
      append(new AcDbBlockReference(AcGePoint3d(0, 0, 0), below), block);
      append(new AcDbBlockReference(AcGePoint3d(1, 0, 0), below), block);
      below = block;
    }
    reference = append(new AcDbBlockReference(AcGePoint3d(0, 0, 0), below));
  }

  std::vector<AcDbObjectId> found(const AcGePoint3d& corner1, const AcGePoint3d& corner2) {
    std::vector<AcDbObjectId> ids;
    for (const AcDbIndexedEntity& hit : db.entitiesMeetingBox(db.modelSpaceId(), corner1, corner2)) {
      ids.push_back(hit.id);
      EXPECT_TRUE(hit.extents.minPoint().isEqualTo(AcGePoint3d(0, 0, 0)));
      EXPECT_TRUE(hit.extents.maxPoint().isEqualTo(AcGePoint3d(kLevels + 1, 1, 0)));
    }
    return ids;
  }
};

TEST_F(DoublingBlocks, AReferenceIsMeasuredByEachBlockOnce) {
  AcDbObjectPointer<AcDbBlockReference> shown(reference, AcDb::kForRead);
  ASSERT_EQ(shown.openStatus(), Acad::eOk);
  const CopiesMade copies;
  AcDbExtents extents;
  ASSERT_EQ(shown->getGeomExtents(extents), Acad::eOk);
  EXPECT_LT(copies.count(), kFewCopies);
  EXPECT_TRUE(extents.minPoint().isEqualTo(AcGePoint3d(0, 0, 0))) << extents.minPoint().x;
  EXPECT_TRUE(extents.maxPoint().isEqualTo(AcGePoint3d(kLevels + 1, 1, 0))) << extents.maxPoint().x;
}

// A pick on its line, a window around it and the bounds of model space (what
// ZOOM E shows), each asked of the spatial index once it is made.
TEST_F(DoublingBlocks, AReferenceIsPickedWindowedAndZoomedTo) {
  EXPECT_TRUE(found({-5, -5, 0}, {-4, -4, 0}).empty());
  const std::vector<AcDbObjectId> alone{reference};
  {
    const CopiesMade copies;
    EXPECT_EQ(found({0.45, 0.45, 0}, {0.55, 0.55, 0}), alone);
    EXPECT_LT(copies.count(), kFewCopies);
  }
  {
    const CopiesMade copies;
    EXPECT_EQ(found({-1, -1, 0}, {kLevels + 2, 2, 0}), alone);
    EXPECT_LT(copies.count(), kFewCopies);
  }
  const CopiesMade copies;
  AcGePoint3d lower, upper;
  ASSERT_TRUE(db.spaceBounds(db.modelSpaceId(), lower, upper));
  EXPECT_LT(copies.count(), kFewCopies);
  EXPECT_TRUE(lower.isEqualTo(AcGePoint3d(0, 0, 0)));
  EXPECT_TRUE(upper.isEqualTo(AcGePoint3d(kLevels + 1, 1, 0)));
}

// Each copy of the line lies n (0 to 20) to the right of the bottom block's.
// A line across x = 0.5 meets one copy, and the search goes only into blocks
// whose boxes reach it; a line along y = 0.5 meets every copy, and the search
// stops at its budget with points that are all on copies, and says so. The
// search finds the boxes in the drawing's spatial index, made first, as
// reading a drawing makes it.
TEST_F(DoublingBlocks, AReferenceIsCrossedByALine) {
  EXPECT_TRUE(found({-5, -5, 0}, {-4, -4, 0}).empty());
  AcDbObjectPointer<AcDbBlockReference> shown(reference, AcDb::kForRead);
  ASSERT_EQ(shown.openStatus(), Acad::eOk);
  {
    const AcDbLine across(AcGePoint3d(0.5, -1, 0), AcGePoint3d(0.5, 2, 0));
    const CopiesMade copies;
    AcGePoint3dArray points;
    EXPECT_EQ(shown->intersectWith(&across, AcDb::kOnBothOperands, points), Acad::eOk);
    EXPECT_LT(copies.count(), kFewCopies);
    ASSERT_EQ(points.length(), 1);
    EXPECT_TRUE(points[0].isEqualTo(AcGePoint3d(0.5, 0.5, 0)));
  }
  const AcDbLine along(AcGePoint3d(-1, 0.5, 0), AcGePoint3d(kLevels + 2, 0.5, 0));
  const CopiesMade copies;
  AcGePoint3dArray points;
  EXPECT_EQ(shown->intersectWith(&along, AcDb::kOnBothOperands, points), Acad::eOutOfRange);
  EXPECT_LT(copies.count(), kFewCopies);
  ASSERT_FALSE(points.isEmpty());
  for (const AcGePoint3d& p : points) {
    const double n = std::round(p.x - 0.5);
    EXPECT_TRUE(n >= 0 && n <= kLevels && p.isEqualTo(AcGePoint3d(n + 0.5, 0.5, 0))) << p.x << "," << p.y;
  }
}

}  // namespace
