// TRIM through acedCommand as the modules send it: a set of cutting edges
// and points that pick the parts to cut, or one outline and one point.
#include <gtest/gtest.h>

#include "command_fixtures.h"
#include "ed/dialoginput.h"
#include "db/arc.h"
#include "db/circle.h"
#include "db/regapp.h"
#include "ed/selset.h"
#include "ed/ssget.h"
#include "session.h"

namespace {

using Trim = DrawingSession;

AcGePoint3d start(AcDbObjectId id) { return AcDbObjectPointer<AcDbLine>(id, AcDb::kForRead)->startPoint(); }
AcGePoint3d end(AcDbObjectId id) { return AcDbObjectPointer<AcDbLine>(id, AcDb::kForRead)->endPoint(); }

TEST_F(Trim, CrossingOpenedByFourPicks) {
  // Two horizontal and two vertical lines cross in a 10 x 10 square; each
  // pick cuts the side of the square it lies on.
  AcDbObjectId h0 = addLine({-50, 0, 0}, {50, 0, 0}), h1 = addLine({-50, 10, 0}, {50, 10, 0});
  AcDbObjectId v0 = addLine({0, -50, 0}, {0, 50, 0}), v1 = addLine({10, -50, 0}, {10, 50, 0});
  ads_name ss;
  ASSERT_EQ(acedSSGet(L"X", nullptr, nullptr, nullptr, ss), RTNORM);
  ads_point t1 = {5, 0, 0}, t3 = {5, 10, 0}, t2 = {0, 5, 0}, t4 = {10, 5, 0};
  korvel::setSysVarShort(L"CMDECHO", 0);
  ASSERT_EQ(acedCommand(RTSTR, L"TRIM", RTPICKS, ss, RTSTR, L"", RTPOINT, t1, RTPOINT, t3, RTPOINT, t2, RTPOINT, t4,
                        RTSTR, L"", 0),
            RTNORM);
  acedSSFree(ss);
  // Each line keeps its id for the part before the square ...
  EXPECT_EQ(end(h0), AcGePoint3d(0, 0, 0));
  EXPECT_EQ(end(h1), AcGePoint3d(0, 10, 0));
  EXPECT_EQ(end(v0), AcGePoint3d(0, 0, 0));
  EXPECT_EQ(end(v1), AcGePoint3d(10, 0, 0));
  // ... and the parts after it are new lines, in the order cut.
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, acdbHostApplicationServices()->workingDatabase()->modelSpaceId(), AcDb::kForRead),
            Acad::eOk);
  AcDbObjectIdArray ids = space->entityIds();
  space->close();
  ASSERT_EQ(ids.length(), 8);
  EXPECT_EQ(start(ids[4]), AcGePoint3d(10, 0, 0));
  EXPECT_EQ(start(ids[5]), AcGePoint3d(10, 10, 0));
  EXPECT_EQ(start(ids[6]), AcGePoint3d(0, 10, 0));
  EXPECT_EQ(start(ids[7]), AcGePoint3d(10, 10, 0));
}

TEST_F(Trim, CircleInsideOutlineBecomesArcKeepingIdAndRecords) {
  AcDbObjectId outline = addPolyline({{-100, 0, 0}, {100, 0, 0}}, false);
  AcDbObjectId circle = korvel::appendEntity(new AcDbCircle({0, 0, 0}, AcGeVector3d::kZAxis, 20.0));
  acdbRegApp(L"TESTAPP");
  {
    AcDbObjectPointer<AcDbEntity> c(circle, AcDb::kForWrite);
    resbuf* xd = acutBuildList(AcDb::kDxfRegAppName, L"TESTAPP", AcDb::kDxfXdAsciiString, L"kept", 0);
    c->setXData(xd);
    acutRelRb(xd);
  }
  ads_name edge;
  nameOf(outline, edge);
  ads_point pick = {0, 20, 0};
  korvel::setSysVarShort(L"CMDECHO", 0);
  ASSERT_EQ(acedCommand(RTSTR, L"TRIM", RTENAME, edge, RTSTR, L"", RTPOINT, pick, RTSTR, L"", 0), RTNORM);
  AcDbObjectPointer<AcDbArc> arc(circle, AcDb::kForRead);
  ASSERT_TRUE(arc);
  EXPECT_NEAR(arc->startAngle(), std::numbers::pi, 1e-12);
  EXPECT_NEAR(arc->endAngle(), 0.0, 1e-12);
  resbuf* xd = arc->xData(L"TESTAPP");
  ASSERT_NE(xd, nullptr);
  acutRelRb(xd);
}

TEST_F(Trim, PickWithoutEdgeChangesNothing) {
  AcDbObjectId lineId = addLine({0, 0, 0}, {10, 0, 0});
  AcDbObjectId other = addLine({0, 5, 0}, {10, 5, 0});
  script(L"TRIM\n0,5\n\n5,0\n\n");
  line().runCommandLoop();
  EXPECT_FALSE(line().failed());
  EXPECT_EQ(end(lineId), AcGePoint3d(10, 0, 0));
  EXPECT_EQ(lastEntity(), other);
  EXPECT_NE(output.find(L"对象未与剪切边相交。"), std::wstring::npos);
}

// A line on a locked layer cuts another as an edge, but is left whole when
// picked to be trimmed: a line says so, and the script's run ends there.
TEST_F(Trim, ALineOnALockedLayerIsLeftWhole) {
  const korvel::DialogConnection dialogs;
  const AcDbObjectId locked = addLine({-50, 0, 0}, {50, 0, 0});
  const AcDbObjectId crossing = addLine({0, -50, 0}, {0, 50, 0});
  putOnLockedLayer({locked}, L"道路");
  script(L"TRIM\nALL\n\n0,5\n5,0\n\n");
  line().runCommandLoop();
  EXPECT_EQ(end(crossing), AcGePoint3d(0, 0, 0));
  EXPECT_EQ(start(locked), AcGePoint3d(-50, 0, 0));
  EXPECT_EQ(end(locked), AcGePoint3d(50, 0, 0));
  EXPECT_EQ(lastEntity(), crossing);
  EXPECT_NE(output.find(L"\n1 个在锁定的图层上。"), std::wstring::npos) << output;
  EXPECT_EQ(line().failure(), L"1 个在锁定的图层上。");
}

}  // namespace
