// Blocks nested in blocks, as drawings of other programs (or damaged ones)
// hold them, read from a drawing file: a block that contains itself,
// directly or through another, is named in one line, and is measured,
// picked and intersected with its reference closing the loop showing
// nothing; blocks nested tens of thousands deep are read, measured and
// picked without a call stack as deep.
#include <gtest/gtest.h>

#include <string>

#include "db/block_nesting.h"
#include "db/blockref.h"
#include "db/line.h"
#include "dxf/tests/nested_blocks_dxf.h"

namespace {

using namespace nested_dxf;

TEST(DxfBlockNesting, AReferenceThatClosesALoopShowsNothing) {
  for (const LoopCase& c : loopCases()) {
    SCOPED_TRACE(c.name);
    std::wstring printed;
    auto db = read(c.text(), &printed);
    const std::string named(c.named);
    EXPECT_EQ(printed, L"[dxf] blocks that contain themselves; the reference that closes each loop shows nothing: " +
                           std::wstring(named.begin(), named.end()));
    const auto* reference = AcDbBlockReference::cast(modelEntity(*db, 0));
    ASSERT_NE(reference, nullptr);
    AcDbExtents extents;
    ASSERT_EQ(reference->getGeomExtents(extents), Acad::eOk);
    EXPECT_TRUE(extents.minPoint().isEqualTo(AcGePoint3d(0, 0, 0))) << extents.minPoint().x;
    EXPECT_TRUE(extents.maxPoint().isEqualTo(AcGePoint3d(c.hiX, c.hiY, 0))) << extents.maxPoint().x;
    // Picked where its lines are, and where the loop would have put more, not.
    const auto hits = db->entitiesMeetingBox(db->modelSpaceId(), {0.4, 0.4, 0}, {0.6, 0.6, 0});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].id, reference->objectId());
    EXPECT_TRUE(db->entitiesMeetingBox(db->modelSpaceId(), {20, 0, 0}, {40, 10, 0}).empty());
    AcGePoint3d lower, upper;
    ASSERT_TRUE(db->spaceBounds(db->modelSpaceId(), lower, upper));
    EXPECT_TRUE(upper.isEqualTo(AcGePoint3d(c.hiX, c.hiY, 0)));
    // Crossed by a line through its first line.
    AcDbLine across(AcGePoint3d(0, 1, 0), AcGePoint3d(1, 0, 0));
    AcGePoint3dArray points;
    ASSERT_EQ(reference->intersectWith(&across, AcDb::kOnBothOperands, points), Acad::eOk);
    ASSERT_EQ(points.length(), 1);
    EXPECT_TRUE(points[0].isEqualTo(AcGePoint3d(0.5, 0.5, 0)));
  }
}

// Two blocks holding each other, each with a line after its reference to
// the other: Q a line from (0, 0) to (1, 1), P at (10, 0) and a line from
// (0, 2) to (1, 3); P a line from (0, 0) to (1, 1) and Q at (5, 0). Model
// space shows Q at the origin and P at (0, 100), which shows Q's second line
// at (5, 102) to (6, 103), though the reading indexed P's reference to Q
// before Q's second line: a line across it meets it.
TEST(DxfBlockNesting, ABlockOfALoopShowsAllItHoldsWhicheverWayAWalkComesIn) {
  auto db = read(drawing(block("Q", line(0, 0, 1, 1) + insert("P", 10, 0) + line(0, 2, 1, 3)) +
                             block("P", line(0, 0, 1, 1) + insert("Q", 5, 0)),
                         insert("Q", 0, 0) + insert("P", 0, 100)));
  const auto* reference = AcDbBlockReference::cast(modelEntity(*db, 1));
  ASSERT_NE(reference, nullptr);
  AcDbLine across(AcGePoint3d(4, 102.5, 0), AcGePoint3d(7, 102.5, 0));
  AcGePoint3dArray points;
  ASSERT_EQ(reference->intersectWith(&across, AcDb::kOnBothOperands, points), Acad::eOk);
  ASSERT_EQ(points.length(), 1);
  EXPECT_TRUE(points[0].isEqualTo(AcGePoint3d(5.5, 102.5, 0)));
}

// Blocks nested 60,000 deep, the last holding a line: read, indexed,
// measured and picked, the line placed by every block on the way.
TEST(DxfBlockNesting, BlocksNestedDeepAreWalkedWithoutADeepCallStack) {
  constexpr int kDepth = 60000;
  std::wstring printed;
  auto db = read(deepDrawing(kDepth), &printed);
  EXPECT_EQ(printed, L"");
  const auto* reference = AcDbBlockReference::cast(modelEntity(*db, 0));
  ASSERT_NE(reference, nullptr);
  AcDbExtents extents;
  ASSERT_EQ(reference->getGeomExtents(extents), Acad::eOk);
  EXPECT_TRUE(extents.minPoint().isEqualTo(AcGePoint3d(kDepth - 1, 0, 0))) << extents.minPoint().x;
  EXPECT_TRUE(extents.maxPoint().isEqualTo(AcGePoint3d(kDepth, 1, 0))) << extents.maxPoint().x;
  EXPECT_EQ(db->entitiesMeetingBox(db->modelSpaceId(), {kDepth - 0.5, 0, 0}, {kDepth, 1, 0}).size(), 1u);
  EXPECT_TRUE(korvel::blocksContainingThemselves(*db).empty());
}

}  // namespace
