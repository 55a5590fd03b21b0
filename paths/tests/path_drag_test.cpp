/*
 * Runs the path jigs against scripted answers and checks the entity each one appends. A test sets
 * the script, calls Init with the sizes and the start point, and lets DoDrag read answers until an
 * empty line or a cancel. The entity is then opened through the jig's resultId and its vertices
 * are compared with the expected ones. Prompts are checked in the output that the session fixture
 * captures.
 */
#include <gtest/gtest.h>

#include <vector>

#include "db/open.h"
#include "paths/AcDbLineDrag.h"
#include "paths/AcDbLineRoad.h"
#include "paths/AcDbStepDrag.h"
#include "paths/AcDbStepRoad.h"
#include "paths/AcDbTravelPorch.h"
#include "paths/AcDbTravelPorchDrag.h"
#include "path_session.h"

namespace {

using Points = std::vector<AcGePoint3d>;

class PathDragTest : public PathSession {
 protected:
  // Drags a straight path from the origin with the script's answers; the
  // vertices of the entity it appended.
  Points dragLine(const std::wstring& answers) {
    // The script has to be in place before DoDrag, which reads its answers from the command line.
    script(answers);
    AcDbLineDrag jig;
    jig.Init(1, 2.0, AcGePoint3d(0, 0, 0));
    jig.DoDrag();
    return verticesOf<AcDbLineRoad>(jig.resultId);
  }
  template <typename Entity>
  Points verticesOf(AcDbObjectId id) {
    AcDbObjectPointer<Entity> road(id, AcDb::kForRead);
    EXPECT_EQ(road.openStatus(), Acad::eOk);
    // The failed open is already reported above. Returning an empty list keeps the test from using
    // a road that was never opened.
    if (road.openStatus() != Acad::eOk) return {};
    const AcGePoint3dArray& v = road->vertices();
    return Points(v.begin(), v.end());
  }
};

void expectPoints(const Points& got, const Points& want) {
  // A difference in length leaves the function here, before the loop could index past the end of
  // want.
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) EXPECT_TRUE(got[i].isEqualTo(want[i], AcGeTol(1e-6, 1e-6))) << "vertex " << i;
}

TEST_F(PathDragTest, PicksBecomeVerticesUntilEnter) {
  // The "drag" lines only move the cursor, so 3,1 and 12,5 do not appear among the vertices.
  expectPoints(dragLine(L"drag 3,1\n10,0\ndrag 12,5\n10,10\n\n"), {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
  EXPECT_NE(output.find(L"下一点[正交<O>回退<U>]:"), std::wstring::npos);
}

TEST_F(PathDragTest, EscKeepsThePathDrawnSoFar) {
  expectPoints(dragLine(L"10,0\n10,10\n20,10\n*cancel*\n"), {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {20, 10, 0}});
}

TEST_F(PathDragTest, RightAngleModeSquaresTheThirdVertex) {
  // The pick 17,4 follows a segment along x, so it is squared to 10,4: the 7 units along the old
  // direction are dropped.
  expectPoints(dragLine(L"O\n10,0\n17,4\n\n"), {{0, 0, 0}, {10, 0, 0}, {10, 4, 0}});
  EXPECT_NE(output.find(L"正交打开。"), std::wstring::npos);
}

TEST_F(PathDragTest, RightAngleModeLeavesTheFirstSegmentFree) {
  // The first segment has no earlier one to be square to, so 7,3 is taken as picked.
  expectPoints(dragLine(L"O\n7,3\n\n"), {{0, 0, 0}, {7, 3, 0}});
}

TEST_F(PathDragTest, UndoTakesBackTheLastVertexButNeverTheStart) {
  // The first U finds only the start point and removes nothing. The second removes 10,10, so 20,0
  // follows 10,0.
  expectPoints(dragLine(L"U\n10,0\n10,10\nU\n20,0\n\n"), {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
}

TEST_F(PathDragTest, WalkwayDragStartsInRightAngleMode) {
  // No O is given before 17,4, yet it becomes 10,4. The O after it switches the mode off, and 20,9
  // is kept as picked.
  script(L"10,0\n17,4\nO\n20,9\n\n");
  AcDbTravelPorchDrag jig;
  jig.Init(1, 3.0, 0.2, AcGePoint3d(0, 0, 0));
  jig.DoDrag();
  expectPoints(verticesOf<AcDbTravelPorch>(jig.resultId), {{0, 0, 0}, {10, 0, 0}, {10, 4, 0}, {20, 9, 0}});
  EXPECT_NE(output.find(L"正交关闭。"), std::wstring::npos);
}

TEST_F(PathDragTest, StepDragGivesTheEntityItsValues) {
  script(L"5,0\n\n");
  AcDbStepDrag jig;
  jig.Init(2, 1, 2, 1, AcGePoint3d(0, 0, 0));
  jig.DoDrag();
  AcDbObjectPointer<AcDbStepRoad> road(jig.resultId, AcDb::kForRead);
  ASSERT_EQ(road.openStatus(), Acad::eOk);
  EXPECT_EQ(road->treadCount(), 2);
  AcGePoint3dArray lefts, rights;
  road->getTreads(lefts, rights);
  // The treads stand at 2, 3 and 5 along the path: two in the first flight, then one after the
  // next landing.
  EXPECT_EQ(lefts.length(), 3);
}

}  // namespace
