/*
 * Compares the boxes acdbQuickBounds gives with the extents getGeomExtents gives, first entity by
 * entity and then through a whole drawing. The entity tests build shapes with the free helpers and
 * need the quick box to contain the extents, not to equal them. The LoadedDrawing tests fill the
 * fixture's database, save it to a file, read that into a second database and query it for hits
 * and bounds, which must match the extents exactly. Their expected answers come from everyExtents,
 * which opens the entities of model space one after another instead of querying.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "db/attribute.h"
#include "db/blockref.h"
#include "db/circle.h"
#include "db/hatch.h"
#include "db/line.h"
#include "db/polyline.h"
#include "db/solid.h"
#include "db/quick_bounds.h"
#include "db/spline.h"
#include "db/tests/drawing_test.h"
#include "db/text.h"
#include "ge/circarc2d.h"
#include "ge/ellipArc2d.h"
#include "ge/lineseg2d.h"
#include "ge/nurbCurve2d.h"
#include "rx/text_codec.h"
#include "testing/temp_folder.h"

namespace {

using P = AcGePoint3d;
using V = AcGeVector3d;

// Compares with plain equality and no tolerance, so a query passes only if it returns the very
// doubles getGeomExtents computes, not a slightly wider box.
bool same(const AcDbExtents& a, const AcDbExtents& b) {
  const P &a0 = a.minPoint(), &a1 = a.maxPoint(), &b0 = b.minPoint(), &b1 = b.maxPoint();
  return a0.x == b0.x && a0.y == b0.y && a0.z == b0.z && a1.x == b1.x && a1.y == b1.y && a1.z == b1.z;
}

// The comparisons are inclusive, so a quick box equal to the extents passes. Nothing here limits
// how much larger it may be.
bool holds(const AcDbExtents& outer, const AcDbExtents& inner) {
  return outer.minPoint().x <= inner.minPoint().x && outer.minPoint().y <= inner.minPoint().y &&
         outer.minPoint().z <= inner.minPoint().z && outer.maxPoint().x >= inner.maxPoint().x &&
         outer.maxPoint().y >= inner.maxPoint().y && outer.maxPoint().z >= inner.maxPoint().z;
}

// A vertex's bulge shapes the segment that starts there, so the last one counts only when the
// outline is closed. The bulge is the tangent of a quarter of the arc's angle: 1 is a half circle,
// 0 a straight side. The caller owns the result until it is appended to a block.
AcDbPolyline* outline(std::initializer_list<AcGePolyVertex2d> vertices, bool closed) {
  auto* pline = new AcDbPolyline();
  unsigned k = 0;
  for (const AcGePolyVertex2d& v : vertices) pline->addVertexAt(k++, v.point, v.bulge);
  pline->setClosed(closed);
  return pline;
}

// Points and bulges go in as parallel arrays, entry k of both describing one vertex. The callers
// list each corner once and do not repeat the first to close the loop.
AcDbHatch* polylineHatch(std::initializer_list<AcGePolyVertex2d> vertices) {
  auto* hatch = new AcDbHatch();
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  for (const AcGePolyVertex2d& v : vertices) {
    points.append(v.point);
    bulges.append(v.bulge);
  }
  hatch->appendLoop(AcDbHatch::kExternal | AcDbHatch::kPolyline, points, bulges);
  return hatch;
}

// A loop of a line, a circular arc each way round, half an ellipse and a spline.
AcDbHatch* edgeHatch() {
  auto* hatch = new AcDbHatch();
  AcGeVoidPointerArray edges;
  AcGeIntArray types;
  auto add = [&](AcGeCurve2d* curve, int type) {
    edges.append(curve);
    types.append(type);
  };
  add(new AcGeLineSeg2d(AcGePoint2d(0, 0), AcGePoint2d(10, 0)), AcDbHatch::kLine);
  // Runs from (10, 0) through (13, 3) to (10, 6), so the loop reaches x = 13 where no end point
  // does. A box of end points alone would miss it.
  add(new AcGeCircArc2d(AcGePoint2d(10, 3), 3, -AcGe::kHalfPi, AcGe::kHalfPi), AcDbHatch::kCirArc);
  // The last argument makes this arc clockwise: its half turn from (9, 8) to (5, 8) passes below
  // the centre through (7, 6), where a counterclockwise one would pass through (7, 10).
  add(new AcGeCircArc2d(AcGePoint2d(7, 8), 2, 0, AcGe::kPi, AcGeVector2d::kXAxis, true), AcDbHatch::kCirArc);
  // The upper half of the ellipse, from (5, 8) over (3, 9) to (1, 8).
  add(new AcGeEllipArc2d(AcGePoint2d(3, 8), AcGeVector2d::kXAxis, AcGeVector2d::kYAxis, 2, 1, 0, AcGe::kPi),
      AcDbHatch::kEllArc);
  AcGePoint2dArray control;
  for (const AcGePoint2d& p : {AcGePoint2d(1, 8), AcGePoint2d(-3, 6), AcGePoint2d(2, 3), AcGePoint2d(0, 0)})
    control.append(p);
  // Degree 3 with four control points needs 3 + 4 + 1 = 8 knots; the repeated end knots make the
  // curve start at (1, 8) and end at (0, 0). The control points reach x = -3 but the curve only
  // about -0.6, so a box around them is valid yet loose.
  add(new AcGeNurbCurve2d(3, AcGeKnotVector(AcGeDoubleArray({0, 0, 0, 0, 1, 1, 1, 1})), control), AcDbHatch::kSpline);
  hatch->appendLoop(AcDbHatch::kExternal, edges, types);
  // The curves are still this function's to free once the loop has been appended. The cast is
  // needed because the array holds void pointers, and deleting through one is undefined.
  for (void* edge : edges) delete static_cast<AcGeCurve2d*>(edge);
  return hatch;
}

AcDbSpline* fitSpline() {
  AcGePoint3dArray fit;
  // The points advance 5 in x and 0.5 in z while y swings, so between them the curve can pass
  // outside the box of the points themselves.
  for (int k = 0; k < 7; ++k) fit.append(P(5.0 * k, 3.0 * std::sin(k * 1.3), 0.5 * k));
  return new AcDbSpline(fit);
}

AcDbSpline* rationalSpline() {
  AcGePoint3dArray control;
  for (const P& p : {P(0, 0, 0), P(4, 9, 1), P(8, -6, 0), P(12, 2, -2), P(15, 0, 0)}) control.append(p);
  // Five control points of degree 3 need nine knots; the inner one at 0.5 splits the curve into
  // two spans.
  AcGeDoubleArray knots({0, 0, 0, 0, 0.5, 1, 1, 1, 1});
  // The weights are all positive, which keeps the curve inside the hull of its control points; the
  // 3 pulls it towards (4, 9, 1).
  AcGeDoubleArray weights({1, 3, 0.5, 2, 1});
  return new AcDbSpline(3, true, false, false, control, knots, weights);
}

// The factory hands over a new entity on each call and the caller must free it. The name only
// labels failures.
struct Case {
  const char* name;
  std::function<AcDbEntity*()> make;
};

// Lines, circles, polylines, hatches and splines, in their plane or turned
// out of it: the quick box holds the extents that follow their curves.
TEST(QuickBounds, HoldTheExtentsOfEveryKind) {
  // The bulges cover the different arc sizes: 0.4142 is a quarter circle, -1 a half circle to the
  // other side, and 2.5 about 273 degrees, where the arc reaches far past its chord.
  const Case cases[] = {
      {"line", [] { return new AcDbLine(P(3, -2, 1), P(-7.25, 4, 1)); }},
      {"circle", [] { return new AcDbCircle(P(2, 3, 0), AcGeVector3d::kZAxis, 1.75); }},
      {"circle tilted, far away",
       [] { return new AcDbCircle(P(512345.678, 3456789.123, 7), AcGeVector3d(0.3, -0.5, 0.8).normal(), 12.5); }},
      {"square", [] { return outline({{{0, 0}, 0}, {{4, 0}, 0}, {{4, 3}, 0}, {{0, 3}, 0}}, true); }},
      {"bulges", [] { return outline({{{0, 0}, 0.4142}, {{4, 0}, -1}, {{4, 3}, 2.5}, {{0, 3}, 0.1}}, true); }},
      {"open, last bulge unused", [] { return outline({{{0, 0}, 1}, {{10, 0}, 0}, {{10, 10}, 3}}, false); }},
      {"tilted", [] {
         // Vertices and elevation are measured in the polyline's own plane. With the normal
         // leaning, each world coordinate mixes several of them, so a box taken in the plane does
         // not serve as the world box.
         auto* p = outline({{{1, 2}, 0.7}, {{6, -1}, 0}, {{3, 5}, -0.3}}, true);
         p->setNormal(AcGeVector3d(0.3, -0.5, 0.8).normal());
         p->setElevation(12.5);
         return p;
       }},
      {"far away", [] { return outline({{{1e6, 2e6}, 0.5}, {{1e6 + 3, 2e6}, 0.5}}, true); }},
      {"hatch of bulges", [] { return polylineHatch({{{0, 0}, 0.3}, {{8, 0}, -2}, {{8, 5}, 0}, {{0, 5}, 0.9}}); }},
      {"hatch of edges", [] { return edgeHatch(); }},
      {"hatch tilted", [] {
         AcDbHatch* h = edgeHatch();
         h->setNormal(AcGeVector3d(-0.6, 0.2, 0.7).normal());
         h->setElevation(-4);
         return h;
       }},
      {"spline through points", [] { return fitSpline(); }},
      {"rational spline", [] { return rationalSpline(); }},
  };
  for (const Case& c : cases) {
    std::unique_ptr<AcDbEntity> entity(c.make());
    AcDbExtents exact, quick;
    // Both calls must succeed before the boxes are compared, since a failed one leaves nothing
    // meaningful to compare.
    ASSERT_EQ(entity->getGeomExtents(exact), Acad::eOk) << c.name;
    ASSERT_TRUE(acdbQuickBounds(*entity, quick)) << c.name;
    EXPECT_TRUE(holds(quick, exact)) << c.name;
  }
}

// False is the answer for an entity without a quick box. A text gets it because of its kind, and a
// polyline with one vertex because it has no segment to bound.
TEST(QuickBounds, OtherKindsHaveNone) {
  AcDbText text(P(0, 0, 0), L"香樟", AcDbObjectId(), 2.5, 0.0);
  AcDbPolyline single;
  single.addVertexAt(0, AcGePoint2d(1, 1));
  AcDbExtents box;
  EXPECT_FALSE(acdbQuickBounds(text, box));
  EXPECT_FALSE(acdbQuickBounds(single, box));
}

// A drawing read from a file is indexed under quick boxes; every query must
// still answer as a look at each entity's extents does, with those extents.
struct LoadedDrawing : DrawingTest {
  // Record and table are closed before the content goes in, because append is given the block's id
  // rather than the open record. The database takes over the entities in the list.
  AcDbObjectId define(const wchar_t* name, std::initializer_list<AcDbEntity*> content) {
    AcDbBlockTable* table = nullptr;
    EXPECT_EQ(db.getBlockTable(table, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbBlockTableRecord();
    record->setName(name);
    AcDbObjectId id;
    EXPECT_EQ(table->add(id, record), Acad::eOk);
    record->close();
    table->close();
    for (AcDbEntity* e : content) append(e, id);
    return id;
  }
  AcDbObjectId insert(AcDbObjectId block, const P& at, double rotation, const AcGeScale3d& scale,
                      const wchar_t* attribute = nullptr) {
    auto* ref = new AcDbBlockReference(at, block);
    EXPECT_EQ(ref->setRotation(rotation), Acad::eOk);
    EXPECT_EQ(ref->setScaleFactors(scale), Acad::eOk);
    const AcDbObjectId id = append(ref);
    if (attribute) {
      AcDbObjectPointer<AcDbBlockReference> open(id, AcDb::kForWrite);
      // The position is in the drawing's coordinates, so the attribute sits 6 below the insertion
      // point however the reference is turned or scaled. It can lie outside the block's content,
      // and the reference's box must take it in too.
      auto* text = new AcDbAttribute(at + AcGeVector3d(0, -6, 0), attribute, L"名称");
      text->setHeight(1.5);
      EXPECT_EQ(open->appendAttribute(text), Acad::eOk);
      text->close();
    }
    return id;
  }

  // The drawing: blocks of curves, of lines and circles, of a text and a
  // thick solid, of a polyline out of the world's plane, and one holding a
  // reference to another, under turned, scaled, mirrored and unevenly scaled
  // references, with and without attributes; and polylines, hatches and
  // splines of their own.
  void draw() {
    // The leaf comes first because the tree's content refers to it by id.
    const AcDbObjectId leaf = define(L"叶", {outline({{{0, 0}, 0.8}, {{3, 0}, 0.8}}, true), fitSpline()});
    const AcDbObjectId tree = define(L"树", {new AcDbCircle(P(0, 0, 0), V::kZAxis, 0.5), edgeHatch(),
                                            new AcDbBlockReference(P(4, 0, 0), leaf)});
    const AcDbObjectId car = define(L"车", {new AcDbLine(P(0, 0, 0), P(4, 1, 0)),
                                           new AcDbCircle(P(1, 1, 0), V::kZAxis, 0.6),
                                           outline({{{0, 0}, 0}, {{4, 0}, 1.2}, {{4, 2}, 0}}, true)});
    // A solid takes its last two corners in zigzag order, so these four points make a 2 by 1
    // rectangle.
    auto* solid = new AcDbSolid(P(0, 0, 0), P(2, 0, 0), P(0, 1, 0), P(2, 1, 0));
    solid->setThickness(3);
    const AcDbObjectId sign = define(L"牌", {new AcDbText(P(0, 0, 0), L"入口", AcDbObjectId(), 1.0, 0.2), solid});
    AcDbPolyline* tilted = outline({{{0, 0}, 0.5}, {{3, 1}, 0}}, true);
    tilted->setNormal(V(0.3, 0.1, 0.9).normal());
    const AcDbObjectId leaning = define(L"斜", {tilted});
    const AcDbObjectId blocks[] = {leaf, tree, car, sign, leaning};
    for (int k = 0; k < 60; ++k) {
      const P at(25.0 * (k % 8), 30.0 * (k / 8), 0);
      // The remainder by 5 picks both block and scale, but remainders 3 and 5 by 7 override the
      // scale. For k = 12 the car stands at (100, 30), mirrored at full size instead of shrunk to
      // 0.4.
      const double scale = k % 5 == 4 ? 2.5 : k % 5 == 2 ? 0.4 : 1.0;
      const AcGeScale3d factors =
          k % 7 == 3 ? AcGeScale3d(2, 1, 1) : k % 7 == 5 ? AcGeScale3d(-1, 1, 1) : AcGeScale3d(scale);
      insert(blocks[k % 5], at, 0.37 * k, factors, k % 4 ? nullptr : L"香樟");
      append(outline({{{at.x + 8, at.y}, 0.6}, {{at.x + 14, at.y + 2}, -1.5}, {{at.x + 10, at.y + 9}, 0}}, true));
      if (k % 6 == 0)
        append(polylineHatch({{{at.x, at.y + 12}, 0.4}, {{at.x + 9, at.y + 12}, 0}, {{at.x + 5, at.y + 20}, 0}}));
      // The spline has fixed coordinates, so seven of them lie exactly on each other near the
      // origin, and a query there must return them all in order.
      if (k % 9 == 0) append(rationalSpline());
    }
  }

  // Reads the drawing saved into a database of its own.
  std::unique_ptr<AcDbDatabase> reread(const TempFolder& folder) {
    const std::wstring path = korvelFromUtf8(folder.file("loaded.dxf"));
    EXPECT_EQ(db.saveAs(path.c_str(), false), Acad::eOk);
    // The first argument leaves out the default drawing, as readDwgFile expects of a database it
    // is to fill.
    auto loaded = std::make_unique<AcDbDatabase>(false, true);
    EXPECT_EQ(loaded->readDwgFile(path.c_str()), Acad::eOk);
    return loaded;
  }

  // Each entity of model space with its extents, in order.
  static std::vector<AcDbIndexedEntity> everyExtents(AcDbDatabase& in) {
    // Entities without extents are skipped. The order is that of the block's list, which is also
    // the order the queries have to answer in.
    std::vector<AcDbIndexedEntity> all;
    AcDbObjectPointer<AcDbBlockTableRecord> space(in.modelSpaceId(), AcDb::kForRead);
    for (const AcDbObjectId& id : space->entityIds()) {
      AcDbEntityPointer ent(id, AcDb::kForRead);
      AcDbExtents e;
      if (ent && ent->getGeomExtents(e) == Acad::eOk) all.push_back({id, e});
    }
    return all;
  }
};

// Only x and y count, touching is meeting, and the corners may come in any order.
bool meets(const AcDbExtents& e, const P& a, const P& b) {
  return e.minPoint().x <= std::max(a.x, b.x) && e.maxPoint().x >= std::min(a.x, b.x) &&
         e.minPoint().y <= std::max(a.y, b.y) && e.maxPoint().y >= std::min(a.y, b.y);
}

TEST_F(LoadedDrawing, PicksAndWindowsFindWhatTheExtentsMeet) {
  draw();
  const TempFolder folder("korvel-quick");
  std::unique_ptr<AcDbDatabase> loaded = reread(folder);
  const std::vector<AcDbIndexedEntity> all = everyExtents(*loaded);
  // Small boxes over the whole drawing, as picks, then larger windows.
  for (double size : {0.4, 3.0, 17.0}) {
    // The steps are longer than the boxes and differ in x and y, so the boxes sample the drawing
    // without tiling it. The smallest size alone makes about 21,000 queries.
    for (double x = -12; x < 200; x += size * 1.7 + 0.9) {
      for (double y = -14; y < 240; y += size * 1.3 + 1.1) {
        const P a(x, y, 0), b(x + size, y + size, 0);
        std::vector<AcDbIndexedEntity> expected;
        for (const AcDbIndexedEntity& e : all)
          if (meets(e.extents, a, b)) expected.push_back(e);
        const std::vector<AcDbIndexedEntity> hits = loaded->entitiesMeetingBox(loaded->modelSpaceId(), a, b);
        // Stops on a different count, because the loop below indexes both lists by the hits'
        // length.
        ASSERT_EQ(hits.size(), expected.size()) << "box at " << x << ", " << y << " of " << size;
        for (size_t k = 0; k < hits.size(); ++k) {
          EXPECT_EQ(hits[k].id, expected[k].id);
          // The hit must carry the true extents even if a quick box was what found it.
          EXPECT_TRUE(same(hits[k].extents, expected[k].extents));
        }
      }
    }
  }
}

TEST_F(LoadedDrawing, BoundsAreThoseOfTheExtents) {
  draw();
  const TempFolder folder("korvel-quick");
  std::unique_ptr<AcDbDatabase> loaded = reread(folder);
  AcDbExtents expected;
  for (const AcDbIndexedEntity& e : everyExtents(*loaded)) expected.addExt(e.extents);
  P lower, upper;
  ASSERT_TRUE(loaded->spaceBounds(loaded->modelSpaceId(), lower, upper));
  // Exact again: bounds taken from the looser quick boxes would fail here. Only x and y are
  // compared.
  EXPECT_EQ(lower.x, expected.minPoint().x);
  EXPECT_EQ(lower.y, expected.minPoint().y);
  EXPECT_EQ(upper.x, expected.maxPoint().x);
  EXPECT_EQ(upper.y, expected.maxPoint().y);
}

// A block changed after the drawing is read moves its references' boxes.
TEST_F(LoadedDrawing, AChangedBlockMovesTheQuickBoxesOfItsReferences) {
  draw();
  const TempFolder folder("korvel-quick");
  std::unique_ptr<AcDbDatabase> loaded = reread(folder);
  acdbHostApplicationServices()->setWorkingDatabase(loaded.get());
  P lower, upper;
  // The result is not used. Asking before the change means that a box kept from this query would
  // show up as a wrong answer later.
  ASSERT_TRUE(loaded->spaceBounds(loaded->modelSpaceId(), lower, upper));
  // Looked up by name, since the ids handed out while drawing belong to the other database.
  AcDbObjectId leaf;
  {
    AcDbBlockTable* table = nullptr;
    ASSERT_EQ(loaded->getBlockTable(table, AcDb::kForRead), Acad::eOk);
    ASSERT_EQ(table->getAt(L"叶", leaf), Acad::eOk);
    table->close();
  }
  // The first reference stands unturned at the origin, so its box now reaches y = 500. The window
  // below starts at y = 400, well above the last row at y = 210.
  append(new AcDbLine(P(0, 0, 0), P(0, 500, 0)), leaf);
  const std::vector<AcDbIndexedEntity> all = everyExtents(*loaded);
  const P a(-50, 400, 0), b(250, 700, 0);
  size_t expected = 0;
  for (const AcDbIndexedEntity& e : all) expected += meets(e.extents, a, b) ? 1 : 0;
  // Without this, an index that finds nothing would agree with a scan that finds nothing.
  ASSERT_GT(expected, 0u);
  EXPECT_EQ(loaded->entitiesMeetingBox(loaded->modelSpaceId(), a, b).size(), expected);
  // The loaded database is destroyed when the test returns, so the working database must stop
  // pointing at it first.
  acdbHostApplicationServices()->setWorkingDatabase(&db);
}

}  // namespace
