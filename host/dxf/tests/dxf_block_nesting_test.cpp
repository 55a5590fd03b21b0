// Blocks nested in blocks, as drawings of other programs (or damaged ones)
// hold them, read from a drawing file: a block that contains itself,
// directly or through another, is named in one line, and is measured,
// picked and intersected with its reference closing the loop showing
// nothing; blocks nested tens of thousands deep are read, measured and
// picked without a call stack as deep; a grid of references (MINSERT) is
// measured and met in every copy, and a damaged one that claims 65535 x
// 65535 copies is measured and met within the bound of a walk.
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

// A grid of TILE, its line from (0, 0) to (1, 1), at (5, 6) in 3 columns 10
// apart and 2 rows 20 apart: its last copy's line runs from (25, 26), and a
// line across it meets it there; the grid measured whole, and met, where
// model space holds it and inside a block placed at (100, 0). A grid that
// claims 65535 x 65535 copies is measured by its corner copies, and a walk
// meeting it stops at its bound, having met the first copy.
TEST(DxfBlockNesting, AGridIsMeasuredAndMetInEveryCopy) {
  const auto grid = [](int columns, int rows) {
    return pairs({{0, "INSERT"}, {8, "0"}, {2, "TILE"}, {10, "5"}, {20, "6"}, {30, "0"},
                  {70, std::to_string(columns)}, {71, std::to_string(rows)}, {44, "10"}, {45, "20"}});
  };
  const std::string tile = block("TILE", line(0, 0, 1, 1));
  struct Case {
    const char* what;
    std::string text;
    AcGePoint3d hi;       // the extents' top corner; the lower one (5, 6) moved as the grid is
    double x;             // of the grid's place
    AcGePoint3d across;   // a line from here up 2 meets the grid at its middle
    Acad::ErrorStatus met;
  };
  const Case cases[] = {
      {"3 by 2", drawing(tile, grid(3, 2)), {26, 27, 0}, 0, {25.5, 25.5, 0}, Acad::eOk},
      {"3 by 2 in a block", drawing(tile + block("HOLDER", grid(3, 2)), insert("HOLDER", 100, 0)), {126, 27, 0}, 100,
       {125.5, 25.5, 0}, Acad::eOk},
      {"65535 by 65535", drawing(tile, grid(65535, 65535)), {655346, 1310687, 0}, 0, {5.5, 5.5, 0},
       Acad::eOutOfRange},
      {"65535 by 65535 in a block", drawing(tile + block("HOLDER", grid(65535, 65535)), insert("HOLDER", 100, 0)),
       {655446, 1310687, 0}, 100, {105.5, 5.5, 0}, Acad::eOutOfRange},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto db = read(c.text);
    const auto* reference = AcDbBlockReference::cast(modelEntity(*db, 0));
    ASSERT_NE(reference, nullptr);
    AcDbExtents extents;
    ASSERT_EQ(reference->getGeomExtents(extents), Acad::eOk);
    EXPECT_TRUE(extents.minPoint().isEqualTo(AcGePoint3d(5 + c.x, 6, 0))) << extents.minPoint().x;
    EXPECT_TRUE(extents.maxPoint().isEqualTo(c.hi)) << extents.maxPoint().x << "," << extents.maxPoint().y;
    const AcDbLine across(c.across, c.across + AcGeVector3d(0, 2, 0));
    AcGePoint3dArray points;
    EXPECT_EQ(reference->intersectWith(&across, AcDb::kOnBothOperands, points), c.met);
    ASSERT_EQ(points.length(), 1);
    EXPECT_TRUE(points[0].isEqualTo(c.across + AcGeVector3d(0, 1, 0)));
  }
}

}  // namespace
