// TRIM cuts splines like any other curve: the picked part between the
// cutting edges goes, the rest stays a spline.
#include <gtest/gtest.h>

#include "command_fixtures.h"
#include "db/spline.h"
#include "ed/sysvars.h"

namespace {

using TrimSpline = DrawingSession;

TEST_F(TrimSpline, LineCutsThePickedEndAway) {
  // A wave from (0, 0) to (30, 0) crossed by the vertical line x = 20.
  AcDbObjectId wave = korvel::appendEntity(
      new AcDbSpline(AcGePoint3dArray{{0, 0, 0}, {10, 5, 0}, {20, -5, 0}, {30, 0, 0}}));
  AcDbObjectId edge = addLine({20, -20, 0}, {20, 20, 0});
  AcGePoint3d crossing, pick;
  {
    AcDbObjectPointer<AcDbSpline> s(wave, AcDb::kForRead);
    AcGePoint3dArray points;
    AcDbObjectPointer<AcDbLine> cut(edge, AcDb::kForRead);
    ASSERT_EQ(s->intersectWith(cut.object(), AcDb::kOnBothOperands, points), Acad::eOk);
    ASSERT_EQ(points.length(), 1);
    crossing = points[0];
    ASSERT_EQ(s->getClosestPointTo(AcGePoint3d(27, 0, 0), pick), Acad::eOk);
  }
  ads_name edgeName;
  nameOf(edge, edgeName);
  ads_point at = {pick.x, pick.y, 0};
  korvel::setSysVarShort(L"CMDECHO", 0);
  ASSERT_EQ(acedCommand(RTSTR, L"TRIM", RTENAME, edgeName, RTSTR, L"", RTPOINT, at, RTSTR, L"", 0), RTNORM);

  AcDbObjectPointer<AcDbSpline> kept(wave, AcDb::kForRead);
  ASSERT_EQ(kept.openStatus(), Acad::eOk) << "the spline keeps its id";
  AcGePoint3d start, end;
  ASSERT_EQ(kept->getStartPoint(start), Acad::eOk);
  ASSERT_EQ(kept->getEndPoint(end), Acad::eOk);
  EXPECT_TRUE(start.isEqualTo(AcGePoint3d(0, 0, 0), AcGeTol(1e-9, 1e-9)));
  EXPECT_TRUE(end.isEqualTo(crossing, AcGeTol(1e-7, 1e-7))) << end.x << "," << end.y;
  EXPECT_FALSE(kept->hasFitData());
  // What stays lies on the old curve: (10, 5) was a fit point.
  AcGePoint3d near;
  ASSERT_EQ(kept->getClosestPointTo(AcGePoint3d(10, 5, 0), near), Acad::eOk);
  EXPECT_LT(near.distanceTo(AcGePoint3d(10, 5, 0)), 1e-9);
  EXPECT_EQ(lastEntity(), edge) << "nothing new was added";
}

}  // namespace
