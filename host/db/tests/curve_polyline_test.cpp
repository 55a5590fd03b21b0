#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "db/arc.h"
#include "db/database.h"
#include "db/line.h"
#include "db/open.h"
#include "db/polyline.h"
#include "db/polyline2d.h"
#include "db/polyline3d.h"
#include "db/tests/drawing_test.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

std::unique_ptr<AcDbPolyline> make(std::initializer_list<AcGePolyVertex2d> vertices, bool closed) {
  auto pl = std::make_unique<AcDbPolyline>();
  for (const AcGePolyVertex2d& v : vertices) pl->addVertexAt(pl->numVerts(), v.point, v.bulge);
  pl->setClosed(closed);
  return pl;
}

struct AreaCase {
  const char* name;
  std::unique_ptr<AcDbPolyline> pl;
  double area;
};

TEST(CurvePolyline, AreasWithBulges) {
  AreaCase cases[] = {
      // A half circle of radius 5 on the right side, outwards: 100 + π·5²/2.
      {"square, one side bulged out", make({{{0, 0}, 0}, {{10, 0}, 1}, {{10, 10}, 0}, {{0, 10}, 0}}, true),
       100 + 12.5 * kPi},
      // The same half circle turned inwards takes it away.
      {"square, one side bulged in", make({{{0, 0}, 0}, {{10, 0}, -1}, {{10, 10}, 0}, {{0, 10}, 0}}, true),
       100 - 12.5 * kPi},
      // Clockwise outline: the same area.
      {"square clockwise", make({{{0, 0}, 0}, {{0, 10}, 0}, {{10, 10}, 0}, {{10, 0}, 0}}, true), 100},
      // Open: closed by a straight chord.
      {"open corner", make({{{0, 0}, 0}, {{10, 0}, 0}, {{10, 10}, 0}}, false), 50},
      // Two half circles make the whole circle of radius 5.
      {"circle of two bulges", make({{{0, 0}, 1}, {{10, 0}, 1}}, true), 25 * kPi},
      // A quarter arc (bulge tan 22.5°) over the side of 10: radius 10/√2, and the segment
      // between arc and chord is r²/2·(π/2 − 1) = 25·(π/2 − 1).
      {"square, one side a quarter arc out",
       make({{{0, 0}, 0}, {{10, 0}, std::tan(kPi / 8)}, {{10, 10}, 0}, {{0, 10}, 0}}, true),
       100 + 25 * (kPi / 2 - 1)},
      {"square, one side a quarter arc in",
       make({{{0, 0}, 0}, {{10, 0}, -std::tan(kPi / 8)}, {{10, 10}, 0}, {{0, 10}, 0}}, true),
       100 - 25 * (kPi / 2 - 1)},
      // Three quarters of a circle (bulge tan 67.5°): the segment is r²/2·(3π/2 + 1).
      {"square, one side three quarters of a circle out",
       make({{{0, 0}, 0}, {{10, 0}, std::tan(3 * kPi / 8)}, {{10, 10}, 0}, {{0, 10}, 0}}, true),
       100 + 25 * (3 * kPi / 2 + 1)},
  };
  for (AreaCase& c : cases) {
    SCOPED_TRACE(c.name);
    double area = 0;
    ASSERT_EQ(c.pl->getArea(area), Acad::eOk);
    EXPECT_NEAR(area, c.area, 1e-9);
  }
}

TEST(CurvePolyline, OffsetsToBothSides) {
  // A straight run along +x, then a counter-clockwise half circle about (10, 5).
  auto pl = make({{{0, 0}, 0}, {{10, 0}, 1}, {{10, 10}, 0}}, false);
  struct {
    double distance;
    AcGePoint2d v0, v1, v2;
    double radius;
  } cases[] = {
      {1.0, {0, -1}, {10, -1}, {10, 11}, 6.0},  // right of travel: the arc grows
      {-1.0, {0, 1}, {10, 1}, {10, 9}, 4.0},    // left: it shrinks
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.distance);
    AcDbVoidPtrArray out;
    ASSERT_EQ(pl->getOffsetCurves(c.distance, out), Acad::eOk);
    ASSERT_EQ(out.length(), 1);
    std::unique_ptr<AcDbPolyline> off(static_cast<AcDbPolyline*>(out[0]));
    ASSERT_EQ(off->numVerts(), 3u);
    AcGePoint2d p;
    off->getPointAt(0, p);
    EXPECT_TRUE(p.isEqualTo(c.v0));
    off->getPointAt(1, p);
    EXPECT_TRUE(p.isEqualTo(c.v1));
    off->getPointAt(2, p);
    EXPECT_TRUE(p.isEqualTo(c.v2, AcGeTol(1e-9, 1e-9)));
    AcGeCircArc2d arc;
    ASSERT_EQ(off->getArcSegAt(1, arc), Acad::eOk);
    EXPECT_NEAR(arc.radius(), c.radius, 1e-9);
    double end = 0, length = 0;
    off->getEndParam(end);
    off->getDistAtParam(end, length);
    EXPECT_NEAR(length, 10 + c.radius * kPi, 1e-8);
  }
}

TEST(CurvePolyline, ExplodesIntoLinesAndArcs) {
  auto pl = make({{{0, 0}, 0}, {{10, 0}, -1}, {{10, 10}, 0}}, false);
  pl->setElevation(2.0);
  AcDbVoidPtrArray parts;
  ASSERT_EQ(pl->explode(parts), Acad::eOk);
  ASSERT_EQ(parts.length(), 2);
  std::unique_ptr<AcDbLine> line(AcDbLine::cast(static_cast<AcDbEntity*>(parts[0])));
  std::unique_ptr<AcDbArc> arc(AcDbArc::cast(static_cast<AcDbEntity*>(parts[1])));
  ASSERT_TRUE(line && arc);
  EXPECT_TRUE(line->endPoint().isEqualTo(AcGePoint3d(10, 0, 2)));
  // A clockwise half circle from (10, 0) to (10, 10) bulges to the left: through (5, 5).
  EXPECT_TRUE(arc->center().isEqualTo(AcGePoint3d(10, 5, 2)));
  EXPECT_NEAR(arc->startAngle(), kPi / 2, 1e-12);
  EXPECT_NEAR(arc->endAngle(), 3 * kPi / 2, 1e-12);
}

// Vertex widths are kept only once a vertex has one: the first vertex, the
// one inserted before the others and a width set later must all keep theirs.
TEST(CurvePolyline, WidthsGivenToAnyVertexAreKept) {
  AcDbPolyline pl;
  pl.addVertexAt(0, AcGePoint2d(0, 0), 0.0, 1.0, 2.0);
  pl.addVertexAt(1, AcGePoint2d(10, 0));
  pl.addVertexAt(0, AcGePoint2d(-10, 0), 0.0, 3.0, 3.0);
  AcDbPolyline later;
  later.addVertexAt(0, AcGePoint2d(0, 0));
  later.addVertexAt(1, AcGePoint2d(10, 0));
  ASSERT_EQ(later.setWidthsAt(1, 0.5, 0.25), Acad::eOk);
  struct Case {
    const AcDbPolyline& pl;
    unsigned int index;
    double start, end;
  };
  for (const Case& c : {Case{pl, 0, 3.0, 3.0}, Case{pl, 1, 1.0, 2.0}, Case{pl, 2, 0.0, 0.0}, Case{later, 0, 0.0, 0.0},
                        Case{later, 1, 0.5, 0.25}}) {
    double start = -1.0, end = -1.0;
    ASSERT_EQ(c.pl.getWidthsAt(c.index, start, end), Acad::eOk);
    EXPECT_EQ(start, c.start) << c.index;
    EXPECT_EQ(end, c.end) << c.index;
  }
}

TEST(CurvePolyline, SegmentsAndSplits) {
  auto pl = make({{{0, 0}, 0}, {{10, 0}, 1}, {{10, 10}, 0}, {{0, 10}, 0}}, true);
  EXPECT_EQ(pl->segType(0), AcDbPolyline::kLine);
  EXPECT_EQ(pl->segType(1), AcDbPolyline::kArc);
  double param = 0;
  EXPECT_TRUE(pl->onSegAt(1, AcGePoint2d(15, 5), param));
  EXPECT_NEAR(param, 1.5, 1e-12);
  EXPECT_FALSE(pl->onSegAt(0, AcGePoint2d(15, 5), param));
  AcGeDoubleArray cuts;
  cuts.append(1.5);
  cuts.append(3.0);
  AcDbVoidPtrArray pieces;
  ASSERT_EQ(pl->getSplitCurves(cuts, pieces), Acad::eOk);
  ASSERT_EQ(pieces.length(), 2);
  std::unique_ptr<AcDbPolyline> first(static_cast<AcDbPolyline*>(pieces[0]));
  std::unique_ptr<AcDbPolyline> second(static_cast<AcDbPolyline*>(pieces[1]));
  double len1 = 0, len2 = 0, end = 0;
  first->getEndParam(end);
  first->getDistAtParam(end, len1);
  second->getEndParam(end);
  second->getDistAtParam(end, len2);
  EXPECT_NEAR(len1, 2.5 * kPi + 10, 1e-9);  // the rest of the arc and the top side
  EXPECT_NEAR(len2, 20 + 2.5 * kPi, 1e-9);  // left and bottom sides and the arc's first half
  double bulge = 0;
  first->getBulgeAt(0, bulge);
  EXPECT_NEAR(bulge, std::tan(kPi / 8), 1e-12);
}

struct InDrawing : DrawingTest {
  void SetUp() override {
    DrawingTest::SetUp();
    db.registerApp(L"KORVEL_TEST");
  }
};

resbuf* note(const wchar_t* text) {
  return acutBuildList(AcDb::kDxfRegAppName, L"KORVEL_TEST", AcDb::kDxfXdAsciiString, text, 0);
}

TEST_F(InDrawing, ConvertingKeepsIdHandleXdataAndExtensionDictionary) {
  auto pl = make({{{0, 0}, 0}, {{10, 0}, 1}, {{10, 10}, 0}}, true);
  pl->setWidthsAt(0, 0.5, 1.0);
  pl->setElevation(3.0);
  AcDbObjectId id = append(pl.release());
  AcDbHandle handle;
  AcDbObjectId extDict;
  {
    AcDbObjectPointer<AcDbPolyline> lw(id, AcDb::kForWrite);
    ASSERT_EQ(lw.openStatus(), Acad::eOk);
    resbuf* xd = note(L"kept");
    ASSERT_EQ(lw->setXData(xd), Acad::eOk);
    acutRelRb(xd);
    ASSERT_EQ(lw->createExtensionDictionary(), Acad::eOk);
    extDict = lw->extensionDictionary();
    handle = lw->handle();
  }
  db.beginUndoGroup();
  AcDbPolyline* lw = nullptr;
  ASSERT_EQ(acdbOpenObject(lw, id, AcDb::kForWrite), Acad::eOk);
  AcDb2dPolyline* converted = nullptr;
  ASSERT_EQ(lw->convertTo(converted, true), Acad::eOk);
  converted->close();
  lw->close();
  db.endUndoGroup();

  AcDbObjectPointer<AcDb2dPolyline> pl2(id);
  ASSERT_EQ(pl2.openStatus(), Acad::eOk);
  EXPECT_EQ(pl2->handle(), handle);
  EXPECT_EQ(pl2->extensionDictionary(), extDict);
  resbuf* xd = pl2->xData(L"KORVEL_TEST");
  ASSERT_NE(xd, nullptr);
  EXPECT_STREQ(xd->rbnext->resval.rstring, L"kept");
  acutRelRb(xd);
  EXPECT_TRUE(pl2->isClosed());
  EXPECT_DOUBLE_EQ(pl2->elevation(), 3.0);
  std::unique_ptr<AcDbObjectIterator> it(pl2->vertexIterator());
  int count = 0;
  for (; !it->done(); it->step(), ++count) {
    AcDbObjectPointer<AcDb2dVertex> v(it->objectId());
    ASSERT_EQ(v.openStatus(), Acad::eOk);
    EXPECT_EQ(v->ownerId(), id);
    if (count == 1) {
      EXPECT_DOUBLE_EQ(v->bulge(), 1.0);
    }
    if (count == 0) {
      EXPECT_DOUBLE_EQ(v->endWidth(), 1.0);
    }
  }
  EXPECT_EQ(count, 3);
  double area = 0;
  pl2->getArea(area);
  EXPECT_NEAR(area, 50 + 12.5 * kPi, 1e-9);
  pl2.close();

  // Undo brings the lightweight polyline back under the same id.
  ASSERT_TRUE(db.undoLastGroup());
  AcDbObjectPointer<AcDbPolyline> back(id);
  ASSERT_EQ(back.openStatus(), Acad::eOk);
  EXPECT_EQ(back->numVerts(), 3u);
}

TEST_F(InDrawing, VerticesAreObjectsOwnedByThePolyline) {
  AcGePoint3dArray pts;
  for (double x : {0.0, 5.0, 10.0}) pts.append(AcGePoint3d(x, x, 0));
  AcDbObjectId id = append(new AcDb3dPolyline(AcDb::k3dSimplePoly, pts));
  AcDbObjectId first;
  {
    AcDbObjectPointer<AcDb3dPolyline> pl(id, AcDb::kForWrite);
    std::unique_ptr<AcDbObjectIterator> it(pl->vertexIterator());
    first = it->objectId();
    AcDbObjectId added;
    auto* v = new AcDb3dPolylineVertex(AcGePoint3d(20, 0, 0));
    ASSERT_EQ(pl->appendVertex(added, v), Acad::eOk);
    v->close();
  }
  {
    AcDbObjectPointer<AcDb3dPolylineVertex> v(first, AcDb::kForWrite);
    ASSERT_EQ(v.openStatus(), Acad::eOk);
    v->setPosition(AcGePoint3d(0, 0, 4));
  }
  AcDbObjectPointer<AcDb3dPolyline> pl(id, AcDb::kForWrite);
  AcGePoint3d start, end;
  pl->getStartPoint(start);
  pl->getEndPoint(end);
  EXPECT_TRUE(start.isEqualTo(AcGePoint3d(0, 0, 4)));
  EXPECT_TRUE(end.isEqualTo(AcGePoint3d(20, 0, 0)));
  ASSERT_EQ(pl->erase(), Acad::eOk);
  EXPECT_TRUE(first.isErased());
}

TEST(CurvePolyline, SplineTypeRunsThroughFitVertices) {
  AcGePoint3dArray pts;
  for (auto [x, y] : {std::pair{0.0, 0.0}, {10.0, 10.0}, {20.0, 0.0}, {30.0, 10.0}}) pts.append(AcGePoint3d(x, y, 0));
  AcDb2dPolyline pl(AcDb::k2dCubicSplinePoly, pts);
  AcGePoint3d start, end;
  pl.getStartPoint(start);
  pl.getEndPoint(end);
  EXPECT_TRUE(start.isEqualTo(AcGePoint3d(0, 0, 0)));
  EXPECT_TRUE(end.isEqualTo(AcGePoint3d(30, 10, 0)));
  EXPECT_EQ(pl.outline().length(), 8 + 1);  // one span, eight segments
  ASSERT_EQ(pl.convertToPolyType(AcDb::k2dSimplePoly), Acad::eOk);
  EXPECT_EQ(pl.outline().length(), 4);
}

}  // namespace
