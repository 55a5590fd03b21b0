// OFFSET through acedCommand as the modules send it: distance, entity, side
// point and an empty answer.
#include <gtest/gtest.h>

#include <numbers>

#include "command_fixtures.h"
#include "db/circle.h"
#include "session.h"

namespace {

using Offset = DrawingSession;

int offset(AcDbObjectId id, double distance, const ads_point side) {
  ads_name name;
  nameOf(id, name);
  return acedCommand(RTSTR, L"OFFSET", RTREAL, distance, RTENAME, name, RTPOINT, side, RTSTR, L"", 0);
}

// A square of side 100 whose right side is a half circle bulging out
// (centre (100,50), radius 50), counter-clockwise.
AcDbObjectId squareWithArc() {
  return addPolyline({{0, 0, 0}, {100, 0, 1}, {100, 100, 0}, {0, 100, 0}}, true);
}

TEST_F(Offset, PolylineWithArcToBothSides) {
  struct Case {
    ads_point side;
    // Offset by 10: the straight sides move 10 in or out, the arc keeps its
    // centre with radius 40 or 60, so its ends move along the radius too.
    Vertex expected[4];
  };
  const Case cases[] = {
      {{50, 50, 0}, {{10, 10, 0}, {100, 10, 1}, {100, 90, 0}, {10, 90, 0}}},
      {{50, -30, 0}, {{-10, -10, 0}, {100, -10, 1}, {100, 110, 0}, {-10, 110, 0}}},
      {{170, 50, 0}, {{-10, -10, 0}, {100, -10, 1}, {100, 110, 0}, {-10, 110, 0}}},
  };
  for (const Case& c : cases) {
    AcDbObjectId source = squareWithArc();
    korvel::setSysVarShort(L"CMDECHO", 0);
    ASSERT_EQ(offset(source, 10.0, c.side), RTNORM);
    AcDbObjectId made = lastEntity();
    ASSERT_NE(made, source);
    AcDbObjectPointer<AcDbPolyline> pline(made, AcDb::kForRead);
    ASSERT_TRUE(pline);
    EXPECT_TRUE(pline->isClosed());
    ASSERT_EQ(pline->numVerts(), 4u);
    for (unsigned int i = 0; i < 4; ++i) {
      AcGePoint2d p;
      pline->getPointAt(i, p);
      double bulge = 0;
      pline->getBulgeAt(i, bulge);
      EXPECT_NEAR(p.x, c.expected[i].x, 1e-9) << c.side[0] << "," << c.side[1] << " vertex " << i;
      EXPECT_NEAR(p.y, c.expected[i].y, 1e-9) << c.side[0] << "," << c.side[1] << " vertex " << i;
      EXPECT_NEAR(bulge, c.expected[i].bulge, 1e-9) << c.side[0] << "," << c.side[1] << " vertex " << i;
    }
    double area = 0;
    pline->getArea(area);
    bool inside = c.side[0] == 50 && c.side[1] == 50;
    // Square part plus half circle: 80 x 80 + π·40²/2 inside, 120 x 120 + π·60²/2 outside.
    EXPECT_NEAR(area, inside ? 90 * 80 + std::numbers::pi * 1600 / 2 : 110 * 120 + std::numbers::pi * 3600 / 2, 1e-6);
  }
}

TEST_F(Offset, NothingMadeLeavesTheLastEntity) {
  AcDbObjectId circle = korvel::appendEntity(new AcDbCircle({0, 0, 0}, AcGeVector3d::kZAxis, 5.0));
  ads_point inside = {1, 0, 0};
  korvel::setSysVarShort(L"CMDECHO", 0);
  EXPECT_EQ(offset(circle, 10.0, inside), RTNORM);
  EXPECT_EQ(lastEntity(), circle);
  ads_point outside = {20, 0, 0};
  EXPECT_EQ(offset(circle, 10.0, outside), RTNORM);
  AcDbObjectPointer<AcDbCircle> made(lastEntity(), AcDb::kForRead);
  ASSERT_TRUE(made);
  EXPECT_NEAR(made->radius(), 15.0, 1e-12);
}

TEST_F(Offset, ThroughAPointFromTheCommandLine) {
  addLine({0, 0, 0}, {100, 0, 0});
  script(L"OFFSET\nT\n50,0\n30,-7\n\n");
  line().runCommandLoop();
  EXPECT_FALSE(line().failed());
  AcDbObjectPointer<AcDbLine> made(lastEntity(), AcDb::kForRead);
  ASSERT_TRUE(made);
  EXPECT_NEAR(made->startPoint().y, -7.0, 1e-12);
  EXPECT_NEAR(made->endPoint().y, -7.0, 1e-12);
}

TEST_F(Offset, UndoKeywordTakesBackTheLastCopyOfThisCommandOnly) {
  AcDbObjectId source = squareWithArc();
  script(L"OFFSET\n10\n50,0\n50,50\nU\nU\n\n");
  line().runCommandLoop();
  EXPECT_FALSE(line().failed());
  EXPECT_EQ(lastEntity(), source);
  EXPECT_NE(output.find(L"没有可放弃的操作。"), std::wstring::npos);
}

}  // namespace
