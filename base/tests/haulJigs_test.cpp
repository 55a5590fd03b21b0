#include <gtest/gtest.h>

#include <string>

#include "base/haulArc3ptJig.h"
#include "base/haulArcJig.h"
#include "db/arc.h"
#include "db/open.h"
#include "db/polyline.h"
#include "script_fixture.h"

namespace {

using ArcJigs = ScriptFixture;

struct ThreePointCase {
  AcGePoint3d start, second;
  const wchar_t* end;
  double bulge;
};

TEST_F(ArcJigs, ThreePointBulgesBySagitta) {
  const ThreePointCase cases[] = {
      {{-1, 0, 0}, {0, 1.5, 0}, L"1,0", -1.5},
      {{-1, 0, 0}, {0, 0.5, 0}, L"1,0", -0.5},
      {{1, 0, 0}, {0, 1.5, 0}, L"-1,0", 1.5},
      {{1, 0, 0}, {0, 0.5, 0}, L"-1,0", 0.5},
  };
  for (const ThreePointCase& c : cases) {
    script(std::wstring(L"drag 0,-3\n") + c.end + L"\n");
    haulArc3ptJig jig(c.start, c.second);
    jig.DragEndPoint();
    EXPECT_NEAR(jig.GetBulge(), c.bulge, 1e-6) << c.end << " " << c.second.y;
    ASSERT_FALSE(jig.GetEntityId().isNull());
    AcDbObjectPointer<AcDbArc> arc(jig.GetEntityId(), AcDb::kForRead);
    ASSERT_EQ(arc.openStatus(), Acad::eOk);
    // The arc runs through the second point.
    EXPECT_NEAR(arc->center().distanceTo(c.second), arc->radius(), 1e-6);
  }
  EXPECT_NE(output.find(L"\n指定圆弧的端点:1,0"), std::wstring::npos);
}

TEST_F(ArcJigs, ThreePointCentreAndArcAngles) {
  script(L"1,0\n");
  haulArc3ptJig jig({-1, 0, 0}, {0, 1.5, 0});
  jig.DragEndPoint();
  AcDbObjectPointer<AcDbArc> arc(jig.GetEntityId(), AcDb::kForRead);
  ASSERT_EQ(arc.openStatus(), Acad::eOk);
  EXPECT_NEAR(arc->center().y, 0.41667, 1e-5);
  // Clockwise through the top: the arc runs counter-clockwise from the end to the start.
  AcGePoint3d start;
  ASSERT_EQ(arc->getStartPoint(start), Acad::eOk);
  EXPECT_TRUE(start.isEqualTo(AcGePoint3d(1, 0, 0), AcGeTol(1e-6, 1e-6)));
}

TEST_F(ArcJigs, EscAppendsNothing) {
  script(L"drag 1,0\n*cancel*\n");
  haulArc3ptJig threePoint({-1, 0, 0}, {0, 1.5, 0});
  threePoint.DragEndPoint();
  EXPECT_TRUE(threePoint.GetEntityId().isNull());
  script(L"drag 1,1\n*cancel*\n");
  haulArcJig tangent(0.0, {0, 0, 0}, 1);
  tangent.DragEndPoint();
  EXPECT_TRUE(tangent.GetEntityId().isNull());
}

struct TangentCase {
  double angle;
  const wchar_t* end;
  int allowBehind;
  double bulge;
};

TEST_F(ArcJigs, TangentBulges) {
  const TangentCase cases[] = {
      {0.0, L"1,1", 1, 0.41421356},   // a quarter circle turning left
      {0.0, L"0,2", 1, 1.0},          // a half circle
      {0.0, L"-1,1", 1, 2.41421356},  // three quarters
      {0.0, L"1,-1", 1, -0.41421356}, // a quarter turning right
      {0.0, L"5,0", 0, 0.0},          // on the tangent ahead: straight
      {0.0, L"-5,0", 1, 0.0},         // behind, allowed: straight
      {1.57079632695, L"-1,1", 1, 0.41421356},
  };
  for (const TangentCase& c : cases) {
    // The jigs share the last point sampled; a sample elsewhere first makes each end a new point.
    script(std::wstring(L"drag 9,9\n") + c.end + L"\n");
    haulArcJig jig(c.angle, {0, 0, 0}, c.allowBehind);
    jig.DragEndPoint();
    EXPECT_NEAR(jig.GetBulge(), c.bulge, 1e-6) << c.end;
    ASSERT_FALSE(jig.GetEntityId().isNull()) << c.end;
    AcDbObjectPointer<AcDbPolyline> polyline(jig.GetEntityId(), AcDb::kForRead);
    AcGePoint3d end;
    polyline->getPointAt(1, end);
    EXPECT_TRUE(end.isEqualTo(jig.GetEndPoint())) << c.end;
  }
}

TEST_F(ArcJigs, TangentEndBehindTheStartLeavesThePreview) {
  script(L"drag 1,1\n-5,0\n");
  haulArcJig jig(0.0, {0, 0, 0}, 0);
  jig.DragEndPoint();
  EXPECT_NEAR(jig.GetBulge(), 0.41421356, 1e-6);
  AcDbObjectPointer<AcDbPolyline> polyline(jig.GetEntityId(), AcDb::kForRead);
  AcGePoint3d end;
  polyline->getPointAt(1, end);
  EXPECT_TRUE(end.isEqualTo(AcGePoint3d(1, 1, 0)));
}

}  // namespace
