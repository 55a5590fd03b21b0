#include "base/ArxHatch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "base/ArxEntity.h"
#include "base/ArxSystemVar.h"
#include "base/tests/drawing_fixture.h"
#include "db/arc.h"
#include "db/circle.h"
#include "db/database.h"
#include "db/ellipse.h"
#include "db/entname.h"
#include "db/hatch.h"
#include "db/line.h"
#include "db/open.h"
#include "db/polyline.h"
#include "ed/printf.h"
#include "ge/circarc2d.h"
#include "ge/ellipArc2d.h"
#include "ge/lineseg2d.h"
#include "win/module.h"

namespace {

struct Hatches : DrawingFixture {
  std::wstring output;
  korvel::OutputSink previous;
  void SetUp() override {
    DrawingFixture::SetUp();
    korvelSetInstallFolder(std::filesystem::path(KORVEL_INSTALL_IMAGE).wstring());
    previous = korvel::setOutputSink([this](const std::wstring& text) { output += text; });
  }
  void TearDown() override {
    korvel::setOutputSink(previous);
    DrawingFixture::TearDown();
  }

  // A closed rectangle, its first side bulged by `bulge`.
  AcDbObjectId rectangle(double x, double y, double w, double h, double bulge = 0.0) {
    auto* pline = new AcDbPolyline();
    pline->addVertexAt(0, AcGePoint2d(x, y), bulge);
    pline->addVertexAt(1, AcGePoint2d(x + w, y));
    pline->addVertexAt(2, AcGePoint2d(x + w, y + h));
    pline->addVertexAt(3, AcGePoint2d(x, y + h));
    pline->setClosed(true);
    return add(pline);
  }
  static AcDbObjectId newest() {
    ads_name name;
    AcDbObjectId id;
    if (acdbEntLast(name) == RTNORM) acdbGetObjectId(id, name);
    return id;
  }
  static int echo() {
    int value = -1;
    ArxSystemVar::Arx_getSysVar(L"CMDECHO", value);
    return value;
  }
};

double hatchArea(AcDbObjectId id) {
  double area = -1;
  EXPECT_EQ(ArxHatch::Arx_CalAreaOfHatch(id, area), 1);
  return area;
}

TEST_F(Hatches, CommandRouteFillsWithIslandsAndPutsTheEchoBack) {
  ArxSystemVar::Arx_setSysVar(L"CMDECHO", 1);
  AcArray<AcDbObjectId> boundaries;
  boundaries.append(rectangle(0, 0, 10, 10));
  boundaries.append(rectangle(4, 4, 2, 2));
  AcDbObjectId hatch;
  ASSERT_EQ(ArxHatch::Arx_HatchEntArrUseColor(boundaries, 3, hatch), 1);
  EXPECT_EQ(hatch, newest());
  EXPECT_EQ(echo(), 1);
  EXPECT_NEAR(hatchArea(hatch), 96, 1e-9);
  AcDbObjectPointer<AcDbHatch> h(hatch, AcDb::kForRead);
  ASSERT_TRUE(h);
  EXPECT_TRUE(h->isSolidFill());
  EXPECT_EQ(h->colorIndex(), 3);
  // The command's prompts were not echoed.
  EXPECT_EQ(output.find(L"选择对象"), std::wstring::npos);

  AcDbObjectId one;
  ASSERT_EQ(ArxHatch::Arx_HatchEntUseColor2(rectangle(20, 0, 10, 20), 5, one), 1);
  EXPECT_NEAR(hatchArea(one), 200, 1e-9);
}

TEST_F(Hatches, CommandRouteThatMakesNothingTakesNoOlderHatch) {
  AcDbObjectId older;
  ASSERT_EQ(ArxHatch::Arx_HatchEntUseColor2(rectangle(0, 0, 10, 10), 1, older), 1);
  AcDbObjectId open = add(new AcDbLine(AcGePoint3d(20, 0, 0), AcGePoint3d(30, 0, 0)));
  AcArray<AcDbObjectId> boundaries;
  boundaries.append(open);
  // The line is newer than the hatch; erase it so that the older hatch is the newest entity.
  AcDbObjectId hatch;
  EXPECT_EQ(ArxHatch::Arx_HatchEntArrUseColor(boundaries, 2, hatch), 0);
  EXPECT_TRUE(hatch.isNull());
  ArxEntity::Arx_EraseEntity(open);
  EXPECT_EQ(ArxHatch::Arx_HatchEntUseColor2(open, 2, hatch), 0);
  AcDbObjectPointer<AcDbHatch> h(older, AcDb::kForRead);
  EXPECT_EQ(h->colorIndex(), 1);

  ArxSystemVar::Arx_setSysVar(L"CMDECHO", 1);
  EXPECT_EQ(ArxHatch::Arx_HatchEntArrUseColor(AcArray<AcDbObjectId>(), 2, hatch), 0);
  EXPECT_EQ(ArxHatch::Arx_HatchEntUseColor2(AcDbObjectId(), 2, hatch), 0);
  EXPECT_EQ(echo(), 1);
}

TEST_F(Hatches, SolidAndPatternFillsBuiltAsHatches) {
  AcDbObjectId square = rectangle(0, 0, 10, 10);
  AcDbObjectId solid;
  ASSERT_EQ(ArxHatch::Arx_HatchEntUseColor(square, 4, solid), 1);
  EXPECT_NEAR(hatchArea(solid), 100, 1e-9);

  AcDbObjectId pattern;
  ASSERT_EQ(ArxHatch::Arx_HatchEntUsePattern(square, L"AR-CONC", 2.0, 0.5, pattern), 1);
  AcDbObjectPointer<AcDbHatch> h(pattern, AcDb::kForRead);
  ASSERT_TRUE(h);
  EXPECT_EQ(h->colorIndex(), 7);
  EXPECT_STREQ(h->patternName(), L"AR-CONC");
  EXPECT_DOUBLE_EQ(h->patternScale(), 2.0);
  EXPECT_DOUBLE_EQ(h->patternAngle(), 0.5);
  EXPECT_TRUE(h->associative());
  h.close();
  CString name;
  ASSERT_EQ(ArxHatch::Arx_GetHatchPatternName(pattern, name), 1);
  EXPECT_EQ(name, CString(L"AR-CONC"));
  ASSERT_EQ(ArxHatch::Arx_SetHatchScale(pattern, 3.0), 1);
  AcDbObjectPointer<AcDbHatch> again(pattern, AcDb::kForRead);
  EXPECT_DOUBLE_EQ(again->patternScale(), 3.0);
  again.close();

  AcDbObjectId coloured;
  ASSERT_EQ(ArxHatch::Arx_HatchEntUsePattern(square, L"LINE", 1, 1.0, 0.0, coloured), 1);
  AcDbObjectPointer<AcDbHatch> c(coloured, AcDb::kForRead);
  EXPECT_EQ(c->colorIndex(), 1);
}

TEST_F(Hatches, PatternRefusedOrUnnamedMakesNothing) {
  AcArray<AcDbObjectId> boundaries;
  boundaries.append(rectangle(0, 0, 100000, 100000));
  AcDbObjectId before = newest();
  AcDbObjectId hatch;
  EXPECT_EQ(ArxHatch::Arx_HatchEntUsePattern(boundaries, L"LINE", 0.01, 0.0, hatch), 0);
  EXPECT_TRUE(hatch.isNull());
  EXPECT_EQ(newest(), before);
  EXPECT_NE(output.find(L"\n实体的填充比例不正确!"), std::wstring::npos);
  output.clear();
  EXPECT_EQ(ArxHatch::Arx_HatchEntUsePattern(boundaries, L"", 1.0, 0.0, hatch), 0);
  EXPECT_EQ(ArxHatch::Arx_HatchEntUsePattern(boundaries[0], L"NO-SUCH", 1.0, 0.0, hatch), 0);
  EXPECT_EQ(newest(), before);
  EXPECT_TRUE(output.empty());
}

TEST_F(Hatches, AreaFallsBackToTheBoundaryObjects) {
  // A loop with no area, associated with a 10 × 20 rectangle.
  auto* h = new AcDbHatch();
  AcGePoint2dArray flat;
  flat.append(AcGePoint2d(0, 0));
  flat.append(AcGePoint2d(5, 0));
  flat.append(AcGePoint2d(10, 0));
  h->appendLoop(AcDbHatch::kExternal, flat, AcGeDoubleArray());
  AcDbObjectIdArray ids;
  ids.append(rectangle(0, 0, 10, 20));
  h->setAssocObjIdsAt(0, ids);
  AcDbObjectId id = add(h);
  EXPECT_NEAR(hatchArea(id), 200, 1e-9);
  double area = 5;
  EXPECT_EQ(ArxHatch::Arx_CalAreaOfHatch(ids[0], area), 0);
  EXPECT_EQ(area, 0);
}

TEST_F(Hatches, BoundariesRebuiltAsEntities) {
  AcDbObjectId hatch;
  ASSERT_EQ(ArxHatch::Arx_HatchEntUseColor(rectangle(0, 0, 10, 10, 0.5), 1, hatch), 1);
  AcArray<AcDbObjectId> ids;
  ASSERT_EQ(ArxHatch::Arx_GetBoundOfHatch(hatch, ids), 1);
  ASSERT_EQ(ids.length(), 1);
  AcDbObjectPointer<AcDbPolyline> pline(ids[0], AcDb::kForRead);
  ASSERT_TRUE(pline);
  EXPECT_FALSE(pline->isClosed());
  EXPECT_EQ(pline->numVerts(), 4u);
  double bulge = 0;
  pline->getBulgeAt(0, bulge);
  EXPECT_NEAR(bulge, 0.5, 1e-9);
  EXPECT_EQ(pline->linetypeName(), L"Continuous");
  pline.close();

  // Edge loops: a full circle; two lines and a clockwise arc; a counter-clockwise half ellipse.
  auto* edgesHatch = new AcDbHatch();
  AcGeCircArc2d circle(AcGePoint2d(50, 50), 5);
  AcGeLineSeg2d down(AcGePoint2d(0, 10), AcGePoint2d(0, 0)), across(AcGePoint2d(0, 0), AcGePoint2d(10, 0));
  AcGeCircArc2d cw(AcGePoint2d(10, 0), AcGePoint2d(0, 10), -std::tan(M_PI / 8));
  AcGeEllipArc2d half(AcGePoint2d(100, 0), AcGeVector2d::kXAxis, AcGeVector2d::kYAxis, 10, 5, 0, M_PI);
  AcGeVoidPointerArray one, three, ell;
  AcGeIntArray oneT, threeT, ellT;
  one.append(&circle);
  oneT.append(AcDbHatch::kCirArc);
  three.append(&down);
  three.append(&across);
  three.append(&cw);
  threeT.append(AcDbHatch::kLine);
  threeT.append(AcDbHatch::kLine);
  threeT.append(AcDbHatch::kCirArc);
  ell.append(&half);
  ellT.append(AcDbHatch::kEllArc);
  edgesHatch->appendLoop(AcDbHatch::kExternal, one, oneT);
  edgesHatch->appendLoop(AcDbHatch::kExternal, three, threeT);
  edgesHatch->appendLoop(AcDbHatch::kExternal, ell, ellT);
  AcDbObjectId edgesId = add(edgesHatch);
  ASSERT_EQ(ArxHatch::Arx_GetBoundOfHatch(edgesId, ids), 1);
  ASSERT_EQ(ids.length(), 5);
  EXPECT_TRUE(AcDbObjectPointer<AcDbCircle>(ids[0], AcDb::kForRead));
  EXPECT_TRUE(AcDbObjectPointer<AcDbLine>(ids[1], AcDb::kForRead));
  EXPECT_TRUE(AcDbObjectPointer<AcDbLine>(ids[2], AcDb::kForRead));
  AcDbObjectPointer<AcDbArc> arc(ids[3], AcDb::kForRead);
  ASSERT_TRUE(arc);
  // Clockwise from (10, 0) to (0, 10) about (10, 10): the counter-clockwise arc from its end to its start.
  EXPECT_NEAR(arc->radius(), 10, 1e-9);
  EXPECT_NEAR(arc->startAngle(), M_PI, 1e-9);
  EXPECT_NEAR(arc->endAngle(), 1.5 * M_PI, 1e-9);
  AcDbObjectPointer<AcDbEllipse> ellipse(ids[4], AcDb::kForRead);
  ASSERT_TRUE(ellipse);
  EXPECT_TRUE(ellipse->majorAxis().isEqualTo(AcGeVector3d(10, 0, 0)));
  EXPECT_DOUBLE_EQ(ellipse->radiusRatio(), 0.5);
  EXPECT_DOUBLE_EQ(ellipse->startAngle(), 0.0);
  EXPECT_DOUBLE_EQ(ellipse->endAngle(), M_PI);
  EXPECT_EQ(ArxHatch::Arx_GetBoundOfHatch(ids[0], ids), 0);
  EXPECT_TRUE(ids.isEmpty());
}

}  // namespace
