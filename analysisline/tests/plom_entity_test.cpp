#include <gtest/gtest.h>

#include <cmath>

#include "analysisline/AcDbPLOMLine.h"
#include "analysisline/GetCurveVertices.h"
#include "db/arc.h"
#include "db/circle.h"
#include "db/dwgfiler.h"
#include "db/line.h"
#include "db/open.h"
#include "db/polyline.h"
#include "db/spline.h"
#include "plom_session.h"
#include "rx/text_codec.h"
#include "testing/temp_folder.h"

namespace {

AcDbPLOMLine* Filled() {
  auto* line = new AcDbPLOMLine();
  line->setEntityWidth(4.5);
  line->setLongDash(0.7);
  line->setGap(0.3);
  line->setShortDash(0.2);
  line->setLineWidth(0.1);
  line->setShadowLength(1.25);
  line->setShadowDirection(-30 + 65536 + 60);
  line->setArrowShow(0);
  line->setFillColor(AcCmColor::fromIndex(30));
  line->setFillSolid(0);
  line->setShadowShow(1);
  line->setBorderShow(0);
  line->setVertices(AcGePoint3dArray{{0, 0, 0}, {5, 1, 2}, {9, -3, 0}});
  line->setBulges(AcGeDoubleArray{0.25, -0.5, 0});
  return line;
}

void ExpectSame(const AcDbPLOMLine& a, const AcDbPLOMLine& b) {
  double x = 0, y = 0;
  for (auto get : {&AcDbPLOMLine::entityWidth, &AcDbPLOMLine::longDash, &AcDbPLOMLine::gap, &AcDbPLOMLine::shortDash,
                   &AcDbPLOMLine::lineWidth, &AcDbPLOMLine::shadowLength}) {
    (a.*get)(x);
    (b.*get)(y);
    EXPECT_EQ(x, y);
  }
  int f = 0, g = 0;
  for (auto get : {&AcDbPLOMLine::arrowShow, &AcDbPLOMLine::fillSolid, &AcDbPLOMLine::shadowShow,
                   &AcDbPLOMLine::borderShow}) {
    (a.*get)(f);
    (b.*get)(g);
    EXPECT_EQ(f, g);
  }
  unsigned da = 0, db = 0;
  a.shadowDirection(da);
  b.shadowDirection(db);
  EXPECT_EQ(da, db);
  AcCmColor ca, cb;
  a.fillColor(ca);
  b.fillColor(cb);
  EXPECT_EQ(ca, cb);
  EXPECT_EQ(a.shadowColor(), b.shadowColor());
  EXPECT_EQ(a.outlineColor(), b.outlineColor());
  ASSERT_EQ(a.vertices().length(), b.vertices().length());
  for (int i = 0; i < a.vertices().length(); ++i) EXPECT_EQ(a.vertices()[i], b.vertices()[i]);
  ASSERT_EQ(a.bulges().length(), b.bulges().length());
  for (int i = 0; i < a.bulges().length(); ++i) EXPECT_EQ(a.bulges()[i], b.bulges()[i]);
}

class PlomEntityTest : public PlomSession {};

TEST_F(PlomEntityTest, TheRecordFilesEverythingAfterTheBirthRelease) {
  std::unique_ptr<AcDbPLOMLine> line(Filled());
  unsigned direction = 0;
  line->shadowDirection(direction);
  EXPECT_EQ(direction, 30u);
  AcDbDxfFiler groups;
  AcDbDxfDwgFiler out(groups);
  ASSERT_EQ(line->dwgOutFields(&out), Acad::eOk);
  groups.setMode(AcDbDxfFiler::Mode::kReading);
  groups.rewind();
  AcDbDxfDwgFiler in(groups);
  AcDbPLOMLine back;
  ASSERT_EQ(back.dwgInFields(&in), Acad::eOk);
  ExpectSame(*line, back);
}

TEST_F(PlomEntityTest, ADrawingSavedAndReadBackKeepsTheLineWhole) {
  TempFolder folder;
  const AcDbObjectId id = Add(Filled());
  ASSERT_FALSE(id.isNull());
  const std::string path = folder.file("plom.dxf");
  ASSERT_EQ(db()->saveAs(korvelFromUtf8(path).c_str(), false), Acad::eOk);
  AcDbDatabase read(false);
  ASSERT_EQ(read.readDwgFile(korvelFromUtf8(path).c_str()), Acad::eOk);
  AcDbObjectId readId;
  ASSERT_EQ(read.getAcDbObjectId(readId, false, id.handle()), Acad::eOk);
  AcDbObjectPointer<AcDbPLOMLine> back(readId, AcDb::kForRead);
  ASSERT_EQ(back.openStatus(), Acad::eOk);
  std::unique_ptr<AcDbPLOMLine> want(Filled());
  ExpectSame(*want, *back);
}

TEST_F(PlomEntityTest, GripsMoveEachListedVertexOnce) {
  AcDbPLOMLine line;
  line.setVertices(AcGePoint3dArray{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}});
  AcGePoint3dArray grips;
  AcDbIntArray modes, ids;
  line.getGripPoints(grips, modes, ids);
  EXPECT_EQ(grips.length(), 5);
  ASSERT_EQ(line.moveGripPointsAt(AcDbIntArray{1, 1, 7}, AcGeVector3d(0, 2, 1)), Acad::eOk);
  EXPECT_EQ(line.vertices()[1], AcGePoint3d(1, 2, 1));
  EXPECT_EQ(line.vertices()[0], AcGePoint3d(0, 0, 0));
  EXPECT_EQ(line.vertices()[4], AcGePoint3d(4, 0, 0));
}

TEST_F(PlomEntityTest, ATransformMovesTheVerticesAndKeepsTheBulges) {
  std::unique_ptr<AcDbPLOMLine> line(Filled());
  ASSERT_EQ(line->transformBy(AcGeMatrix3d::translation(AcGeVector3d(10, 20, 0))), Acad::eOk);
  EXPECT_EQ(line->vertices()[1], AcGePoint3d(15, 21, 2));
  EXPECT_EQ(line->bulges()[1], -0.5);
}

TEST_F(PlomEntityTest, IsAnalysisLineOnlyForAnalysisLines) {
  const AcDbObjectId line = Add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  const AcDbObjectId plom = Add(Filled());
  const AcDbObjectId erased = Add(Filled());
  {
    AcDbObjectPointer<AcDbEntity> gone(erased, AcDb::kForWrite);
    gone->erase();
  }
  EXPECT_EQ(IsAnalysisLine(line), 0);
  EXPECT_EQ(IsAnalysisLine(plom), 1);
  EXPECT_EQ(IsAnalysisLine(erased), 0);
  EXPECT_EQ(IsAnalysisLine(AcDbObjectId::kNull), 0);
}

TEST_F(PlomEntityTest, MoreVerticesThanTheRecordHoldsAreRefused) {
  AcDbPLOMLine line;
  AcGePoint3dArray many;
  for (int i = 0; i < 65536; ++i) many.append(AcGePoint3d(i, 0, 0));
  EXPECT_EQ(line.setVertices(many), Acad::eInvalidInput);
  EXPECT_TRUE(line.vertices().isEmpty());
}

TEST_F(PlomEntityTest, CurvesBecomeVerticesAndBulges) {
  AcGePoint3dArray vertices;
  AcGeDoubleArray bulges;
  GetCurveVertices(Add(new AcDbLine(AcGePoint3d(1, 2, 0), AcGePoint3d(5, 2, 0))), vertices, bulges);
  ASSERT_EQ(vertices.length(), 2);
  EXPECT_EQ(bulges[0], 0.0);

  const double quarter = std::tan(11.25 * M_PI / 180.0);
  GetCurveVertices(Add(new AcDbArc(AcGePoint3d(0, 0, 0), 10.0, 0.0, M_PI / 2)), vertices, bulges);
  ASSERT_EQ(vertices.length(), 3);
  EXPECT_NEAR(bulges[0], quarter, 1e-9);
  EXPECT_NEAR(bulges[1], quarter, 1e-9);
  EXPECT_EQ(bulges[2], 0.0);
  EXPECT_NEAR(vertices[1].x, 10 * std::cos(M_PI / 4), 1e-9);
  GetCurveVertices(Add(new AcDbArc(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, -1), 10.0, 0.0, M_PI / 2)), vertices,
                   bulges);
  ASSERT_EQ(vertices.length(), 3);
  EXPECT_NEAR(bulges[0], -quarter, 1e-9);

  GetCurveVertices(Add(new AcDbCircle(AcGePoint3d(3, 4, 0), AcGeVector3d::kZAxis, 2.0)), vertices, bulges);
  ASSERT_EQ(vertices.length(), 5);
  EXPECT_EQ(vertices[0], AcGePoint3d(5, 4, 0));
  EXPECT_EQ(vertices[1], AcGePoint3d(3, 6, 0));
  EXPECT_NEAR(bulges[3], std::sqrt(2.0) - 1.0, 1e-12);
  EXPECT_EQ(bulges[4], 0.0);

  auto* square = new AcDbPolyline();
  const AcGePoint2d corners[] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
  for (unsigned i = 0; i < 4; ++i) square->addVertexAt(i, corners[i], i == 1 ? 0.5 : 0.0);
  square->setClosed(true);
  GetCurveVertices(Add(square), vertices, bulges);
  ASSERT_EQ(vertices.length(), 5);
  ASSERT_EQ(bulges.length(), 5);
  EXPECT_EQ(vertices[4], vertices[0]);
  EXPECT_EQ(bulges[1], 0.5);
  EXPECT_EQ(bulges[4], 0.0);

  AcGePoint3dArray fit{{0, 0, 0}, {3, 2, 0}, {6, 0, 0}};
  GetCurveVertices(Add(new AcDbSpline(fit, AcGeVector3d(), AcGeVector3d(), 4, 0.0)), vertices, bulges);
  EXPECT_TRUE(vertices.isEmpty());
  EXPECT_TRUE(bulges.isEmpty());
}

}  // namespace
