// PEDIT through acedCommand as the modules send it: entity, "F", "", "".
#include <gtest/gtest.h>

#include "command_fixtures.h"
#include "ed/dialoginput.h"
#include "db/polyline2d.h"
#include "session.h"

namespace {

using Pedit = DrawingSession;

TEST_F(Pedit, FitTurnsTheLightweightPolylineIntoAFitCurveInPlace) {
  AcDbObjectId id = addPolyline({{0, 0, 0}, {10, 10, 0}, {20, 0, 0}}, false);
  AcDbHandle handle = id.handle();
  ads_name name;
  nameOf(id, name);
  korvel::setSysVarShort(L"CMDECHO", 0);
  ASSERT_EQ(acedCommand(RTSTR, L"PEDIT", RTENAME, name, RTSTR, L"F", RTSTR, L"", RTSTR, L"", 0), RTNORM);
  {
    AcDbObjectPointer<AcDb2dPolyline> fit(id, AcDb::kForRead);
    ASSERT_TRUE(fit);
    EXPECT_EQ(fit->polyType(), AcDb::k2dFitCurvePoly);
    EXPECT_EQ(fit->objectId().handle(), handle);
    // The curve still runs from the first vertex to the last through the middle one.
    AcGePoint3d a, b;
    fit->getStartPoint(a);
    fit->getEndPoint(b);
    EXPECT_EQ(a, AcGePoint3d(0, 0, 0));
    EXPECT_EQ(b, AcGePoint3d(20, 0, 0));
  }
  ASSERT_EQ(acedCommand(RTSTR, L"UNDO", RTSTR, L"1", 0), RTNORM);
  AcDbObjectPointer<AcDbPolyline> back(id, AcDb::kForRead);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->numVerts(), 3u);
}

TEST_F(Pedit, NotAPolylineIsRefused) {
  AcDbObjectId id = addLine({0, 0, 0}, {1, 0, 0});
  script(L"PEDIT\n0.5,0\n");
  line().runCommandLoop();
  EXPECT_NE(output.find(L"选定的对象不是多段线。"), std::wstring::npos);
  EXPECT_TRUE(AcDbObjectPointer<AcDbLine>(id, AcDb::kForRead));
}

// A polyline on a locked layer is left open as it was: a line says so, and
// the script's run ends there.
TEST_F(Pedit, APolylineOnALockedLayerIsLeftAsItIs) {
  const korvel::DialogConnection dialogs;
  AcDbObjectId id = addPolyline({{0, 0, 0}, {10, 10, 0}, {20, 0, 0}}, false);
  putOnLockedLayer({id}, L"道路");
  script(L"PEDIT\n5,5\nC\n\n");
  line().runCommandLoop();
  EXPECT_NE(output.find(L"\n1 个在锁定的图层上。"), std::wstring::npos) << output;
  EXPECT_EQ(line().failure(), L"1 个在锁定的图层上。");
  AcDbObjectPointer<AcDbPolyline> kept(id, AcDb::kForRead);
  ASSERT_TRUE(kept);
  EXPECT_FALSE(kept->isClosed());
}

}  // namespace
