/*
 * GoogleTest checks for the functions that create, read, edit and measure polylines in a drawing
 * database. Small builders make lightweight, 2D and 3D polylines in memory; a test adds them to
 * the drawing, passes the resulting ids to the functions and compares what comes back. Most tests
 * run a table of cases through one loop, so a rule shows as a row with its expected return value
 * and data. Output arrays are often preloaded with marker values, to tell a function that empties
 * them from one that leaves them alone. Edits are checked by reading the entity back through the
 * readers for any kind, so the setter tests depend on those readers working.
 */
#include "base/ArxPolyline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "base/ArxEntity.h"
#include "base/ArxLayer.h"
#include "base/ArxPoint.h"
#include "base/tests/drawing_fixture.h"
#include "db/blocktable.h"
#include "db/curve.h"
#include "db/line.h"
#include "db/open.h"
#include "db/point.h"
#include "db/polyline.h"
#include "db/polyline2d.h"
#include "db/polyline3d.h"
#include "db/text.h"
#include "win/module.h"

namespace {

using P = AcGePoint3d;
using Points = AcArray<P>;
using Doubles = AcArray<double>;

// The z of the points is not used, since lightweight vertices are 2D; height comes from the
// elevation argument alone. Vertices beyond the end of the bulge list get bulge 0, and the width
// applies to both ends of each segment. The caller receives a new entity that is not in a drawing
// yet, so its normal or widths can still be changed before it is added.
AcDbPolyline* lightweight(const Points& points, const Doubles& bulges = {}, double elevation = 0.0,
                          bool closed = false, double width = 0.0) {
  auto* polyline = new AcDbPolyline();
  for (int i = 0; i < points.length(); ++i)
    polyline->addVertexAt(static_cast<unsigned int>(i), {points[i].x, points[i].y},
                          i < bulges.length() ? bulges[i] : 0.0, width, width);
  polyline->setElevation(elevation);
  polyline->setClosed(closed);
  return polyline;
}

// Here the points go in as 3D positions and the constructor's elevation argument stays 0. The
// bulge array is passed by address and lives at least until the constructor returns, even when it
// is the default argument.
AcDb2dPolyline* polyline2d(const Points& points, const Doubles& bulges = {}, double width = 0.0) {
  return new AcDb2dPolyline(AcDb::k2dSimplePoly, points, 0.0, false, width, width, &bulges);
}

AcDb3dPolyline* polyline3d(const Points& points) { return new AcDb3dPolyline(AcDb::k3dSimplePoly, points); }

// The lengths are compared first because the loop indexes both arrays with the same i. Coordinates
// match within the default geometry tolerance, which the mirrored and rotated cases need because
// their results are computed.
bool near(const Points& actual, const Points& expected) {
  if (actual.length() != expected.length()) return false;
  for (int i = 0; i < actual.length(); ++i)
    if (!actual[i].isEqualTo(expected[i], AcGeTol())) return false;
  return true;
}

// On a mismatch only the actual points are printed, for example "got (0,0,0) (4,0,0)"; the
// expected ones are found from the row name in the trace.
testing::AssertionResult samePoints(const Points& actual, const Points& expected) {
  if (near(actual, expected)) return testing::AssertionSuccess();
  testing::AssertionResult failure = testing::AssertionFailure();
  failure << "got";
  for (const P& p : actual) failure << " (" << p.x << "," << p.y << "," << p.z << ")";
  return failure;
}

// Legs of 4 and 3 meeting at a right angle. Expected values elsewhere are worked out from these
// numbers, such as the length 2π + 3 and the box from (0,0) to (4,3), so changing a point means
// recalculating them.
const Points kTriangle{{0, 0, 0}, {4, 0, 0}, {4, 3, 0}};

class ArxPolylineTest : public DrawingFixture {};

// ---- Creation ----

struct Made {
  bool closed;
  const wchar_t* layer;
  const wchar_t* linetype;
  // Rows that pass no colour expect 256, the AutoCAD index for ByLayer.
  int colorIndex;
  // One value stands for both the start and the end width at each vertex.
  double width;
  // Needs an entry for each of the three vertices, because the check indexes it directly.
  Doubles bulges;
};

// A failed ASSERT leaves only this helper, so the caller's loop goes on to its redraw check and
// the next row. The vertex count is asserted because the loop below reads exactly three vertices.
// The polyline stays open for reading until the helper returns.
void expectPolyline(AcDbObjectId id, const Made& made) {
  AcDbObjectPointer<AcDbPolyline> polyline(id);
  ASSERT_TRUE(polyline);
  ASSERT_EQ(polyline->numVerts(), 3u);
  EXPECT_EQ(polyline->isClosed(), made.closed);
  // The 3D creators are given points at z = 5, so this fails if a creator takes the elevation from
  // its points.
  EXPECT_EQ(polyline->elevation(), 0.0);
  EXPECT_EQ(polyline->colorIndex(), made.colorIndex);
  EXPECT_EQ(CString(polyline->layerName().c_str()), CString(made.layer));
  // Linetype names are compared without regard to case, while the layer name above must match
  // exactly.
  EXPECT_EQ(CString(polyline->linetypeName().c_str()).CompareNoCase(made.linetype), 0) << polyline->linetypeName().c_str();
  for (unsigned int i = 0; i < 3; ++i) {
    P point;
    double bulge = 0, start = 0, end = 0;
    polyline->getPointAt(i, point);
    polyline->getBulgeAt(i, bulge);
    polyline->getWidthsAt(i, start, end);
    EXPECT_TRUE(point.isEqualTo(kTriangle[static_cast<int>(i)], AcGeTol())) << i;
    EXPECT_EQ(bulge, made.bulges[static_cast<int>(i)]) << i;
    EXPECT_EQ(start, made.width) << i;
    EXPECT_EQ(end, made.width) << i;
  }
}

TEST_F(ArxPolylineTest, CreatorsSetTheirPropertiesAndDrawAtOnce) {
  // The empty wide literal joins with the macro's string literal and makes the whole path a wide
  // string, so the macro has to expand to a literal and not to a variable.
  korvelSetInstallFolder(L"" KORVEL_INSTALL_IMAGE);
  AcDbObjectId layer, dashed;
  // The layer and linetype must exist before the rows run, because the creators refer to them by
  // name. The last row shows what happens to names that do not exist.
  ASSERT_EQ(ArxLayer::Arx_CreateLayer(L"道路", layer), 1);
  ASSERT_EQ(ArxEntity::Arx_GetLineType(L"DASHED", dashed), 1);
  // Points at z = 5: the polylines still lie at elevation 0.
  Points raised;
  AcArray<AcGePoint2d> flat;
  for (const P& p : kTriangle) {
    raised.append(P(p.x, p.y, 5));
    flat.append(AcGePoint2d(p.x, p.y));
  }
  // One bulge for three points: the first segment bulges, the others are straight.
  const Doubles one{0.5};
  const Doubles firstOnly{0.5, 0, 0};
  struct Case {
    const char* name;
    // Wrapping the call lets creators that return an id and creators that fill one in share a
    // single table.
    std::function<AcDbObjectId()> create;
    Made made;
  };
  // Adapts the creators that return 1 and hand the id back through a reference. The id starts out
  // null, so a creator that reports success without setting it is caught by the null check in the
  // loop.
  const auto byInt = [](const std::function<int(AcDbObjectId&)>& create) {
    AcDbObjectId id = AcDbObjectId::kNull;
    EXPECT_EQ(create(id), 1);
    return id;
  };
  const Case cases[] = {
      {"3D points", [&] { return ArxPolyline::Arx_CreatePolyine(raised, one); },
       {false, L"0", L"Continuous", 256, 0, firstOnly}},
      {"2D points", [&] { return ArxPolyline::Arx_CreatePolyine(flat, one); },
       {false, L"0", L"Continuous", 256, 0, firstOnly}},
      {"closed", [&] { return ArxPolyline::Arx_CreateClosePolyine(raised, one); },
       {true, L"0", L"Continuous", 256, 0, firstOnly}},
      {"width and layer",
       [&] { return byInt([&](AcDbObjectId& id) { return ArxPolyline::Arx_CreatePolyine(flat, one, 1.5, L"道路", 1, id); }); },
       {true, L"道路", L"Continuous", 256, 1.5, firstOnly}},
      {"colour, linetype and layer",
       [&] {
         // The 1 after the bulges is the colour index and 2.0 is the width. This overload has no
         // closed flag, and the result is expected to be open.
         return byInt(
             [&](AcDbObjectId& id) { return ArxPolyline::Arx_CreatePolyine(flat, one, 1, 2.0, L"DASHED", L"道路", id); });
       },
       {false, L"道路", L"DASHED", 1, 2.0, firstOnly}},
      {"colour, linetype, layer and closed",
       [&] {
         // The number just before the id is the closed flag here; 5 is the colour and 0.5 the
         // width.
         return byInt([&](AcDbObjectId& id) {
           return ArxPolyline::Arx_CreatePolyine(flat, one, 5, 0.5, L"DASHED", L"道路", 1, id);
         });
       },
       {true, L"道路", L"DASHED", 5, 0.5, firstOnly}},
      {"one bulge for every segment",
       [&] { return byInt([&](AcDbObjectId& id) { return ArxPolyline::Arx_CreatePolyine(flat, 0.25, 1.0, L"道路", 0, id); }); },
       {false, L"道路", L"ByLayer", 256, 1.0, {0.25, 0.25, 0.25}}},
      {"missing linetype and layer",
       [&] {
         // Unknown names do not make the call fail: it still returns 1, and the polyline falls
         // back to layer 0 and linetype ByLayer, while colour 3 and width 1.0 are applied as
         // given.
         return byInt([&](AcDbObjectId& id) {
           return ArxPolyline::Arx_CreatePolyine(flat, one, 3, 1.0, L"NOSUCH", L"无此图层", 0, id);
         });
       },
       {false, L"0", L"ByLayer", 3, 1.0, firstOnly}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The result is dropped on purpose: this clears redraws recorded earlier, so the check at the
    // end of the loop sees only those caused by this creation.
    db_.takeRedraws();
    const AcDbObjectId id = c.create();
    ASSERT_FALSE(id.isNull());
    expectPolyline(id, c.made);
    EXPECT_TRUE(db_.takeRedraws().contains(id));
  }
}

TEST_F(ArxPolylineTest, CreatorsWithoutADrawingGiveTheNullIdAndDrawNothing) {
  const AcArray<AcGePoint2d> flat{{0, 0}, {1, 0}};
  // From here on there is no working database for the creators to add to. db_ itself still exists,
  // so its model space id and its redraw list can be used below.
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  EXPECT_TRUE(ArxPolyline::Arx_CreatePolyine(kTriangle, {}).isNull());
  EXPECT_TRUE(ArxPolyline::Arx_CreatePolyine(flat, {}).isNull());
  EXPECT_TRUE(ArxPolyline::Arx_CreateClosePolyine(kTriangle, {}).isNull());
  // The id starts as a real, non-null one, so finding it null afterwards proves that the failing
  // creator reset it. It has to be loaded again before each call, because the previous call has
  // just cleared it.
  AcDbObjectId id = db_.modelSpaceId();
  EXPECT_EQ(ArxPolyline::Arx_CreatePolyine(flat, {}, 1.0, L"0", 0, id), 0);
  EXPECT_TRUE(id.isNull());
  id = db_.modelSpaceId();
  EXPECT_EQ(ArxPolyline::Arx_CreatePolyine(flat, {}, 1, 1.0, L"Continuous", L"0", id), 0);
  EXPECT_TRUE(id.isNull());
  id = db_.modelSpaceId();
  EXPECT_EQ(ArxPolyline::Arx_CreatePolyine(flat, {}, 1, 1.0, L"Continuous", L"0", 1, id), 0);
  EXPECT_TRUE(id.isNull());
  id = db_.modelSpaceId();
  EXPECT_EQ(ArxPolyline::Arx_CreatePolyine(flat, 0.5, 1.0, L"0", 1, id), 0);
  EXPECT_TRUE(id.isNull());
  EXPECT_TRUE(ArxPoint::Arx_CreatePoint({1, 1, 0}, 0).isNull());
  EXPECT_TRUE(db_.takeRedraws().isEmpty());
}

TEST_F(ArxPolylineTest, PointsAreAlwaysGreen) {
  // Whatever colour is passed, the point comes out with index 3, so the argument has no effect on
  // the result.
  for (int ignored : {0, 1, 256}) {
    const AcDbObjectId id = ArxPoint::Arx_CreatePoint({1, 2, 3}, ignored);
    AcDbObjectPointer<AcDbPoint> point(id);
    ASSERT_TRUE(point);
    EXPECT_EQ(point->colorIndex(), 3);
    EXPECT_EQ(point->position(), P(1, 2, 3));
  }
}

// ---- Reading vertices ----

TEST_F(ArxPolylineTest, VertexReadersTakeTheirKindsOnly) {
  // The z of 2 is what the reader should return. The builder drops it from the points and takes it
  // from the elevation of 2.0 on the next line, so a match shows that the reader adds the
  // elevation back.
  const Points lw{{0, 0, 2}, {4, 0, 2}, {4, 3, 2}};
  const AcDbObjectId light = add(lightweight(lw, {0, 1, 0}, 2.0, true));
  // With one vertex there is no segment: the readers still fill in the vertex, and its bulge where
  // asked, but return 0.
  const AcDbObjectId single = add(lightweight({{7, 7, 0}}));
  const Points flat{{0, 0, 0}, {5, 0, 0}, {5, 5, 0}};
  const AcDbObjectId old2d = add(polyline2d(flat, {0.5, 0, 0}));
  const Points space{{0, 0, 0}, {1, 1, 1}, {2, 0, 3}};
  const AcDbObjectId old3d = add(polyline3d(space));
  const AcDbObjectId line = add(new AcDbLine({0, 0, 0}, {1, 0, 0}));
  const AcDbObjectId gone = erased(lightweight(kTriangle));
  // Facing down (as other programs write mirrored outlines), a polyline's own x axis is the world's -x and its
  // arcs turn the other way seen from above: a counter-clockwise arc of its own is a clockwise one in the world.
  auto* mirrored = lightweight({{-4, 0, 0}, {0, 0, 0}, {0, 3, 0}}, {0.5, 0, 0}, 2.0);
  mirrored->setNormal({0, 0, -1});
  const AcDbObjectId lightDown = add(mirrored);
  // With the normal at (0,0,-1), an own point (x, y) at elevation e lies at (-x, y, -e) in the
  // world. So (-4, 0) at elevation 2 becomes (4, 0, -2), and (0, 3) becomes (0, 3, -2).
  const Points lightDownWorld{{4, 0, -2}, {0, 0, -2}, {0, 3, -2}};
  auto* mirrored2d = polyline2d(flat, {0.5, 0, 0});
  mirrored2d->setNormal({0, 0, -1});
  const AcDbObjectId old2dDown = add(mirrored2d);
  // The same mirroring at elevation 0: (5, 5) becomes (-5, 5, 0).
  const Points flatDownWorld{{0, 0, 0}, {-5, 0, 0}, {-5, 5, 0}};
  using Reader = std::function<int(AcDbObjectId, Points&, Doubles&)>;
  // The readers are overloaded with and without a bulge array, so each lambda fixes the overload
  // and gives both forms the same signature.
  const Reader lwB = [](AcDbObjectId id, Points& p, Doubles& b) { return ArxPolyline::Arx_TakePolylinePtArr(id, p, b); };
  const Reader v2dB = [](AcDbObjectId id, Points& p, Doubles& b) {
    return ArxPolyline::Arx_Take2dPolylinePtArr(id, p, b);
  };
  const Reader allB = [](AcDbObjectId id, Points& p, Doubles& b) { return ArxPolyline::Arx_TakeAllPLinePtArr(id, p, b); };
  // The point-only readers leave the bulges alone: the test empties them.
  const Reader lwP = [](AcDbObjectId id, Points& p, Doubles& b) {
    b.removeAll();
    return ArxPolyline::Arx_TakePolylinePtArr(id, p);
  };
  const Reader v2dP = [](AcDbObjectId id, Points& p, Doubles& b) {
    b.removeAll();
    return ArxPolyline::Arx_Take2dPolylinePtArr(id, p);
  };
  const Reader v3dP = [](AcDbObjectId id, Points& p, Doubles& b) {
    b.removeAll();
    return ArxPolyline::Arx_Take3dPolylinePtArr(id, p);
  };
  const Reader allP = [](AcDbObjectId id, Points& p, Doubles& b) {
    b.removeAll();
    return ArxPolyline::Arx_TakeAllPLinePtArr(id, p);
  };
  struct Case {
    const char* name;
    Reader read;
    AcDbObjectId id;
    int result;
    Points points;
    Doubles bulges;
  };
  // Result 1 needs the right kind of polyline and at least two vertices. A wrong kind, an erased
  // entity or a null id gives 0 and empties the arrays. The readers of any kind accept a 3D
  // polyline only when no bulges are asked for. For a polyline facing down, the bulge changes sign
  // along with the mirrored points: 0.5 stored is read as -0.5.
  const Case cases[] = {
      {"lightweight with bulges", lwB, light, 1, lw, {0, 1, 0}},
      {"one vertex", lwB, single, 0, {{7, 7, 0}}, {0}},
      {"lightweight reader on a 2D polyline", lwB, old2d, 0, {}, {}},
      {"lightweight reader on an erased polyline", lwB, gone, 0, {}, {}},
      {"2D with bulges", v2dB, old2d, 1, flat, {0.5, 0, 0}},
      {"2D reader on a lightweight polyline", v2dB, light, 0, {}, {}},
      {"any with bulges, lightweight", allB, light, 1, lw, {0, 1, 0}},
      {"any with bulges, 2D", allB, old2d, 1, flat, {0.5, 0, 0}},
      {"any with bulges, lightweight facing down", allB, lightDown, 1, lightDownWorld, {-0.5, 0, 0}},
      {"any with bulges, 2D facing down", allB, old2dDown, 1, flatDownWorld, {-0.5, 0, 0}},
      {"any points, 2D facing down", allP, old2dDown, 1, flatDownWorld, {}},
      {"any with bulges, 3D", allB, old3d, 0, {}, {}},
      {"any with bulges, line", allB, line, 0, {}, {}},
      {"any with bulges, null", allB, AcDbObjectId::kNull, 0, {}, {}},
      {"lightweight points", lwP, light, 1, lw, {}},
      {"2D points", v2dP, old2d, 1, flat, {}},
      {"3D points", v3dP, old3d, 1, space, {}},
      {"3D reader on a 2D polyline", v3dP, old2d, 0, {}, {}},
      {"any points, lightweight", allP, light, 1, lw, {}},
      {"any points, 2D", allP, old2d, 1, flat, {}},
      {"any points, 3D", allP, old3d, 1, space, {}},
      {"any points, one vertex", allP, single, 0, {{7, 7, 0}}, {}},
      {"any points, erased", allP, gone, 0, {}, {}},
      {"any points, line", allP, line, 0, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both arrays start with a junk entry, so a reader that appends to old contents, or fails
    // without clearing them, does not match the row.
    Points points{{9, 9, 9}};
    Doubles bulges{9};
    EXPECT_EQ(c.read(c.id, points, bulges), c.result);
    EXPECT_TRUE(samePoints(points, c.points));
    EXPECT_EQ(bulges, c.bulges);
  }
}

// ---- Reading widths ----

TEST_F(ArxPolylineTest, WidthReaders) {
  // The third vertex keeps the builder's width of 0, which is the last entry in the expected {1,
  // 3, 0} and {2, 4, 0}.
  auto* withWidths = lightweight(kTriangle);
  withWidths->setWidthsAt(0, 1, 2);
  withWidths->setWidthsAt(1, 3, 4);
  const AcDbObjectId light = add(withWidths);
  auto* tapered = new AcDb2dPolyline();
  // The last two numbers are the start and end widths; the 0 before them is the bulge.
  tapered->appendVertex(new AcDb2dVertex({0, 0, 0}, 0, 5, 6));
  tapered->appendVertex(new AcDb2dVertex({1, 0, 0}, 0, 7, 8));
  const AcDbObjectId old2d = add(tapered);
  // This one-vertex polyline separates the two families of 2D functions: the Take reader returns 1
  // for it and the Get reader returns 0, though both hand back its widths.
  auto* lone = new AcDb2dPolyline();
  lone->appendVertex(new AcDb2dVertex({0, 0, 0}, 0, 1, 1));
  const AcDbObjectId single2d = add(lone);
  const AcDbObjectId old3d = add(polyline3d(kTriangle));
  const AcDbObjectId line = add(new AcDbLine({0, 0, 0}, {1, 0, 0}));
  using Reader = int (*)(AcDbObjectId, Doubles&, Doubles&);
  // A marker for arrays that were not written. Given an entity that is neither lightweight nor 2D,
  // the width readers of any kind leave the arrays as they were, while those for one kind empty
  // them.
  const Doubles untouched{-1};
  struct Case {
    const char* name;
    Reader read;
    AcDbObjectId id;
    int result;
    Doubles starts, ends;
  };
  const Case cases[] = {
      {"lightweight", ArxPolyline::Arx_TakePolylineWidthArr, light, 1, {1, 3, 0}, {2, 4, 0}},
      {"lightweight, get", ArxPolyline::Arx_GetPLWidth, light, 1, {1, 3, 0}, {2, 4, 0}},
      {"lightweight reader on a line", ArxPolyline::Arx_TakePolylineWidthArr, line, 0, {}, {}},
      {"lightweight get on a 2D polyline", ArxPolyline::Arx_GetPLWidth, old2d, 0, {}, {}},
      {"2D", ArxPolyline::Arx_Take2dPolylineWidthArr, old2d, 1, {5, 7}, {6, 8}},
      {"2D of one vertex", ArxPolyline::Arx_Take2dPolylineWidthArr, single2d, 1, {1}, {1}},
      {"2D, get", ArxPolyline::Arx_Get2dPLWidth, old2d, 1, {5, 7}, {6, 8}},
      {"2D get of one vertex", ArxPolyline::Arx_Get2dPLWidth, single2d, 0, {1}, {1}},
      {"any, lightweight", ArxPolyline::Arx_TakeAllPLineWidthArr, light, 1, {1, 3, 0}, {2, 4, 0}},
      {"any, 2D", ArxPolyline::Arx_TakeAllPLineWidthArr, old2d, 1, {5, 7}, {6, 8}},
      {"any on a line", ArxPolyline::Arx_TakeAllPLineWidthArr, line, 0, untouched, untouched},
      {"any on a 3D polyline", ArxPolyline::Arx_TakeAllPLineWidthArr, old3d, 0, untouched, untouched},
      {"any on the null id", ArxPolyline::Arx_TakeAllPLineWidthArr, AcDbObjectId::kNull, 0, untouched, untouched},
      {"get any, lightweight", ArxPolyline::Arx_GetAllPLWidth, light, 1, {1, 3, 0}, {2, 4, 0}},
      {"get any, 2D of one vertex", ArxPolyline::Arx_GetAllPLWidth, single2d, 0, {1}, {1}},
      {"get any on a line", ArxPolyline::Arx_GetAllPLWidth, line, 0, untouched, untouched},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Doubles starts = untouched, ends = untouched;
    EXPECT_EQ(c.read(c.id, starts, ends), c.result);
    EXPECT_EQ(starts, c.starts);
    EXPECT_EQ(ends, c.ends);
  }
}

// ---- Changing vertices and bulges ----

TEST_F(ArxPolylineTest, VertexAndBulgeSetters) {
  const Points flat{{0, 0, 0}, {5, 0, 0}, {5, 5, 0}};
  const Points space{{0, 0, 0}, {1, 1, 1}, {2, 0, 3}};
  using Make = std::function<AcDbObjectId()>;
  // The rows hold factories and not ids because each row changes its entity; a shared one would
  // carry the edits of one row into the next.
  const Make makeLight = [&] { return add(lightweight(kTriangle)); };
  const Make make2d = [&] { return add(polyline2d(flat)); };
  const Make make3d = [&] { return add(polyline3d(space)); };
  const Make makeLine = [&] { return add(new AcDbLine({0, 0, 0}, {1, 0, 0})); };
  const Make makeErased = [&] { return erased(lightweight(kTriangle)); };
  // Facing down, with the world points and bulges seen from above that the readers give.
  const Make makeLightDown = [&] {
    // The x values are negated beforehand, so in the world this polyline reads back as (0,0),
    // (4,0), (4,3), the same as kTriangle. The 2D one below is not, so its world points have x =
    // -5.
    auto* polyline = lightweight({{0, 0, 0}, {-4, 0, 0}, {-4, 3, 0}});
    polyline->setNormal({0, 0, -1});
    return add(polyline);
  };
  const Make make2dDown = [&] {
    auto* polyline = polyline2d(flat);
    polyline->setNormal({0, 0, -1});
    return add(polyline);
  };
  // The z of 5 shows how each kind treats height: a lightweight polyline keeps its elevation and
  // reads back (8, 9, 0), while 2D and 3D vertices take the whole point.
  const P to(8, 9, 5);
  // The writers on an entity held open for write, as a command that opens all it changes first calls them.
  const auto heldOpen = [](std::function<int(AcDbEntity*)> write) {
    // The writer is captured by value because heldOpen's parameter is gone by the time the row
    // runs.
    return [write](AcDbObjectId id) {
      // The entity is closed when this pointer goes out of scope, before the loop opens it again
      // by id to read the result.
      AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForWrite);
      return entity ? write(entity.object()) : 0;
    };
  };
  struct Case {
    const char* name;
    Make make;
    std::function<int(AcDbObjectId)> set;
    int result;
    Points points;   // afterwards, by the reader of any kind
    Doubles bulges;  // afterwards, for lightweight and 2D polylines
  };
  // Setting a point or bulge at an index outside the vertices returns 1 and changes nothing,
  // whereas a wrong kind returns 0. Inserting is stricter and places the new vertex after the
  // given index: on three vertices, 0 makes it the second, 2 appends it and 3 is refused with 0.
  // Points and bulges are given as seen in the world, so on a polyline facing down (8, 9) is
  // stored with x = -8 yet reads back as (8, 9), and a bulge of -0.3 reads back as -0.3.
  const Case cases[] = {
      {"lightweight point", makeLight, [&](AcDbObjectId id) { return ArxPolyline::Arx_SetPLPoint(id, 1, to); }, 1,
       {{0, 0, 0}, {8, 9, 0}, {4, 3, 0}}, {0, 0, 0}},
      {"lightweight point before the first", makeLight,
       [&](AcDbObjectId id) { return ArxPolyline::Arx_SetPLPoint(id, -1, to); }, 1, kTriangle, {0, 0, 0}},
      {"lightweight point past the last", makeLight,
       [&](AcDbObjectId id) { return ArxPolyline::Arx_SetPLPoint(id, 3, to); }, 1, kTriangle, {0, 0, 0}},
      {"lightweight point on a 2D polyline", make2d,
       [&](AcDbObjectId id) { return ArxPolyline::Arx_SetPLPoint(id, 1, to); }, 0, flat, {0, 0, 0}},
      {"lightweight point on an erased polyline", makeErased,
       [&](AcDbObjectId id) { return ArxPolyline::Arx_SetPLPoint(id, 1, to); }, 0, {}, {}},
      {"2D point", make2d, [&](AcDbObjectId id) { return ArxPolyline::Arx_Set2dPLPoint(id, 2, to); }, 1,
       {{0, 0, 0}, {5, 0, 0}, to}, {0, 0, 0}},
      {"2D point past the last", make2d, [&](AcDbObjectId id) { return ArxPolyline::Arx_Set2dPLPoint(id, 3, to); },
       1, flat, {0, 0, 0}},
      {"3D point", make3d, [&](AcDbObjectId id) { return ArxPolyline::Arx_Set3dPLPoint(id, 0, to); }, 1,
       {to, {1, 1, 1}, {2, 0, 3}}, {}},
      {"3D point on a lightweight polyline", makeLight,
       [&](AcDbObjectId id) { return ArxPolyline::Arx_Set3dPLPoint(id, 0, to); }, 0, kTriangle, {0, 0, 0}},
      {"any point, lightweight", makeLight, [&](AcDbObjectId id) { return ArxPolyline::Arx_SetAllPLPoint(id, 0, to); },
       1, {{8, 9, 0}, {4, 0, 0}, {4, 3, 0}}, {0, 0, 0}},
      {"any point, 2D", make2d, [&](AcDbObjectId id) { return ArxPolyline::Arx_SetAllPLPoint(id, 0, to); }, 1,
       {to, {5, 0, 0}, {5, 5, 0}}, {0, 0, 0}},
      {"any point, 3D", make3d, [&](AcDbObjectId id) { return ArxPolyline::Arx_SetAllPLPoint(id, 2, to); }, 1,
       {{0, 0, 0}, {1, 1, 1}, to}, {}},
      {"any point, line", makeLine, [&](AcDbObjectId id) { return ArxPolyline::Arx_SetAllPLPoint(id, 0, to); }, 0, {},
       {}},
      {"lightweight bulge", makeLight, [](AcDbObjectId id) { return ArxPolyline::Arx_SetPLBugle(id, 0, 0.5); }, 1,
       kTriangle, {0.5, 0, 0}},
      {"lightweight bulge before the first", makeLight,
       [](AcDbObjectId id) { return ArxPolyline::Arx_SetPLBugle(id, -1, 0.5); }, 1, kTriangle, {0, 0, 0}},
      {"lightweight bulge past the last", makeLight,
       [](AcDbObjectId id) { return ArxPolyline::Arx_SetPLBugle(id, 3, 0.5); }, 1, kTriangle, {0, 0, 0}},
      {"2D bulge", make2d, [](AcDbObjectId id) { return ArxPolyline::Arx_Set2dPLBugle(id, 1, -0.3); }, 1, flat,
       {0, -0.3, 0}},
      {"any bulge, lightweight", makeLight, [](AcDbObjectId id) { return ArxPolyline::Arx_SetAllPLBugle(id, 2, 1); },
       1, kTriangle, {0, 0, 1}},
      {"any bulge, 2D", make2d, [](AcDbObjectId id) { return ArxPolyline::Arx_SetAllPLBugle(id, 0, 1); }, 1, flat,
       {1, 0, 0}},
      {"any bulge, 3D", make3d, [](AcDbObjectId id) { return ArxPolyline::Arx_SetAllPLBugle(id, 0, 1); }, 0, space,
       {}},
      {"any point, lightweight facing down", makeLightDown,
       [&](AcDbObjectId id) { return ArxPolyline::Arx_SetAllPLPoint(id, 1, to); }, 1,
       {{0, 0, 0}, {8, 9, 0}, {4, 3, 0}}, {0, 0, 0}},
      {"any point, 2D facing down", make2dDown,
       [&](AcDbObjectId id) { return ArxPolyline::Arx_SetAllPLPoint(id, 2, to); }, 1, {{0, 0, 0}, {-5, 0, 0}, to},
       {0, 0, 0}},
      {"any point held open, lightweight facing down", makeLightDown,
       heldOpen([&](AcDbEntity* e) { return ArxPolyline::Arx_SetAllPLPoint(e, 1, to); }), 1,
       {{0, 0, 0}, {8, 9, 0}, {4, 3, 0}}, {0, 0, 0}},
      {"any point held open, 3D", make3d,
       heldOpen([&](AcDbEntity* e) { return ArxPolyline::Arx_SetAllPLPoint(e, 1, to); }), 1,
       {{0, 0, 0}, to, {2, 0, 3}}, {}},
      {"any point held open, line", makeLine,
       heldOpen([&](AcDbEntity* e) { return ArxPolyline::Arx_SetAllPLPoint(e, 0, to); }), 0, {}, {}},
      {"any bulge held open, 2D facing down", make2dDown,
       heldOpen([](AcDbEntity* e) { return ArxPolyline::Arx_SetAllPLBugle(e, 1, -0.3); }), 1,
       {{0, 0, 0}, {-5, 0, 0}, {-5, 5, 0}}, {0, -0.3, 0}},
      {"any bulge held open, 3D", make3d,
       heldOpen([](AcDbEntity* e) { return ArxPolyline::Arx_SetAllPLBugle(e, 0, 1); }), 0, space, {}},
      {"vertex inserted, lightweight facing down", makeLightDown,
       heldOpen([&](AcDbEntity* e) { return ArxPolyline::Arx_InsertPLVertex(e, 0, to, 0, 0); }), 1,
       {{0, 0, 0}, {8, 9, 0}, {4, 0, 0}, {4, 3, 0}}, {0, 0, 0, 0}},
      {"vertex inserted after the last, 2D facing down", make2dDown,
       heldOpen([&](AcDbEntity* e) { return ArxPolyline::Arx_InsertPLVertex(e, 2, to, 0, 0); }), 1,
       {{0, 0, 0}, {-5, 0, 0}, {-5, 5, 0}, to}, {0, 0, 0, 0}},
      {"vertex inserted past the last", makeLight,
       heldOpen([&](AcDbEntity* e) { return ArxPolyline::Arx_InsertPLVertex(e, 3, to, 0, 0); }), 0, kTriangle,
       {0, 0, 0}},
      {"vertex inserted, 3D", make3d,
       heldOpen([&](AcDbEntity* e) { return ArxPolyline::Arx_InsertPLVertex(e, 0, to, 0, 0); }), 0, space, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AcDbObjectId id = c.make();
    EXPECT_EQ(c.set(id), c.result);
    // Two reads are needed because the reader with bulges refuses 3D polylines and empties its
    // arrays. Its points go to a separate array so that they cannot wipe those from the first
    // read.
    Points points, unused;
    Doubles bulges;
    ArxPolyline::Arx_TakeAllPLinePtArr(id, points);
    ArxPolyline::Arx_TakeAllPLinePtArr(id, unused, bulges);
    EXPECT_TRUE(samePoints(points, c.points));
    EXPECT_EQ(bulges, c.bulges);
  }
}

TEST_F(ArxPolylineTest, BulgeSetOnAPolylineFacingDownTurnsSoSeenFromAbove) {
  // The segment from (0,0) to (4,0) in the world, of a polyline facing down: a half circle turning
  // counter-clockwise seen from above passes below it, through (2,-2).
  auto* light = lightweight({{0, 0, 0}, {-4, 0, 0}});
  // Seen from this side the polyline's own arcs turn the other way, so the setter has to store the
  // opposite sign for the arc to pass below the segment.
  light->setNormal({0, 0, -1});
  auto* old = polyline2d({{0, 0, 0}, {-4, 0, 0}});
  old->setNormal({0, 0, -1});
  for (const AcDbObjectId id : {add(light), add(old)}) {
    // A bulge is the tangent of a quarter of the arc's angle, so 1 means 180°. Over the chord of 4
    // that gives radius 2 around (2, 0).
    EXPECT_EQ(ArxPolyline::Arx_SetAllPLBugle(id, 0, 1), 1);
    // Opening as the common curve class lets one check serve both kinds of polyline.
    AcDbObjectPointer<AcDbCurve> curve(id);
    ASSERT_TRUE(curve);
    P middle;
    // A polyline's parameter grows by 1 per segment, so 0.5 is the middle of the first arc.
    ASSERT_EQ(curve->getPointAtParam(0.5, middle), Acad::eOk);
    EXPECT_TRUE(middle.isEqualTo({2, -2, 0}, AcGeTol())) << middle.x << "," << middle.y << "," << middle.z;
  }
}

// ---- Changing widths ----

TEST_F(ArxPolylineTest, WidthSetters) {
  // Both kinds start with width 9 on every vertex, so that what a rule leaves alone shows.
  using Make = std::function<AcDbObjectId()>;
  const Make makeLight = [&] { return add(lightweight(kTriangle, {}, 0.0, false, 9)); };
  const Make make2d = [&] { return add(polyline2d(kTriangle, {}, 9)); };
  const Make make3d = [&] { return add(polyline3d(kTriangle)); };
  const Make makeLine = [&] { return add(new AcDbLine({0, 0, 0}, {1, 0, 0})); };
  const Doubles nines{9, 9, 9};
  struct Case {
    const char* name;
    Make make;
    std::function<int(AcDbObjectId)> change;
    int result;
    Doubles starts, ends;
  };
  // A single list gives vertex i its entry i as start width and entry i + 1 as end width. When it
  // runs out, starts repeat the last entry and ends become 0: {2, 3} on three vertices gives
  // starts 2, 3, 3 and ends 3, 0, 0, and an empty list gives zeros. With two lists, a lightweight
  // vertex changes only if both have an entry for it, while a 2D vertex takes whichever it finds:
  // {1, 2, 3} with {4, 5} leaves the third vertex at 9 and 9, or at 3 and 9.
  const Case cases[] = {
      {"lightweight constant", makeLight, [](AcDbObjectId id) { return ArxPolyline::Arx_ChangePLWidth(id, 2.5); }, 1,
       {2.5, 2.5, 2.5}, {2.5, 2.5, 2.5}},
      {"2D constant", make2d, [](AcDbObjectId id) { return ArxPolyline::Arx_Change2dPLWidth(id, 2.5); }, 1,
       {2.5, 2.5, 2.5}, {2.5, 2.5, 2.5}},
      {"any constant, lightweight", makeLight, [](AcDbObjectId id) { return ArxPolyline::Arx_ChangeAllPLWidth(id, 1); },
       1, {1, 1, 1}, {1, 1, 1}},
      {"any constant, 2D", make2d, [](AcDbObjectId id) { return ArxPolyline::Arx_ChangeAllPLWidth(id, 1); }, 1,
       {1, 1, 1}, {1, 1, 1}},
      {"lightweight constant on a 2D polyline", make2d,
       [](AcDbObjectId id) { return ArxPolyline::Arx_ChangePLWidth(id, 1); }, 0, nines, nines},
      {"lightweight tapering, short list", makeLight,
       [](AcDbObjectId id) { return ArxPolyline::Arx_ChangePLWidth(id, Doubles{2, 3}); }, 1, {2, 3, 3}, {3, 0, 0}},
      {"2D tapering, short list", make2d,
       [](AcDbObjectId id) { return ArxPolyline::Arx_Change2dPLWidth(id, Doubles{2, 3}); }, 1, {2, 3, 3}, {3, 0, 0}},
      {"lightweight tapering, long list", makeLight,
       [](AcDbObjectId id) { return ArxPolyline::Arx_ChangePLWidth(id, Doubles{1, 2, 3, 4}); }, 1, {1, 2, 3},
       {2, 3, 4}},
      {"lightweight tapering, empty list", makeLight,
       [](AcDbObjectId id) { return ArxPolyline::Arx_ChangePLWidth(id, Doubles{}); }, 1, {0, 0, 0}, {0, 0, 0}},
      {"any tapering, 2D", make2d,
       [](AcDbObjectId id) { return ArxPolyline::Arx_ChangeAllPLWidth(id, Doubles{1, 2, 3}); }, 1, {1, 2, 3},
       {2, 3, 0}},
      {"lightweight pairs need both lists", makeLight,
       [](AcDbObjectId id) { return ArxPolyline::Arx_ChangePLWidth(id, Doubles{1, 2, 3}, Doubles{4, 5}); }, 1,
       {1, 2, 9}, {4, 5, 9}},
      {"2D pairs take each list on its own", make2d,
       [](AcDbObjectId id) { return ArxPolyline::Arx_Change2dPLWidth(id, Doubles{1, 2, 3}, Doubles{4, 5}); }, 1,
       {1, 2, 3}, {4, 5, 9}},
      {"any pairs, lightweight", makeLight,
       [](AcDbObjectId id) { return ArxPolyline::Arx_ChangeAllPLWidth(id, Doubles{1, 2, 3}, Doubles{4, 5, 6}); }, 1,
       {1, 2, 3}, {4, 5, 6}},
      {"any on a 3D polyline", make3d, [](AcDbObjectId id) { return ArxPolyline::Arx_ChangeAllPLWidth(id, 1); }, 0, {},
       {}},
      {"any on a line", makeLine,
       [](AcDbObjectId id) { return ArxPolyline::Arx_ChangeAllPLWidth(id, Doubles{1}, Doubles{1}); }, 0, {}, {}},
      {"any on the null id", [] { return AcDbObjectId(); },
       [](AcDbObjectId id) { return ArxPolyline::Arx_ChangeAllPLWidth(id, Doubles{1}); }, 0, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AcDbObjectId id = c.make();
    EXPECT_EQ(c.change(id), c.result);
    // These must start empty: for a 3D polyline, a line or a null id the reader leaves them
    // untouched, and the rows expect empty lists there.
    Doubles starts, ends;
    ArxPolyline::Arx_TakeAllPLineWidthArr(id, starts, ends);
    EXPECT_EQ(starts, c.starts);
    EXPECT_EQ(ends, c.ends);
  }
}

// ---- Measuring ----

TEST_F(ArxPolylineTest, LengthOfAnyCurve) {
  // The closing side counts too: four sides of 10 give 40, where an open polyline would give 30.
  const AcDbObjectId square = add(lightweight({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, {}, 0.0, true));
  // A half circle over the chord of 4, then a straight 3.
  const AcDbObjectId bulged = add(lightweight(kTriangle, {1, 0}));
  const AcDbObjectId line = add(new AcDbLine({0, 0, 0}, {6, 8, 0}));
  const AcDbObjectId text = add(new AcDbText({0, 0, 0}, L"树"));
  struct Case {
    const char* name;
    AcDbObjectId id;
    int result;
    double length;
  };
  const Case cases[] = {{"closed square", square, 1, 40},
                        {"half circle and a straight", bulged, 1, 2 * std::numbers::pi + 3},
                        {"line", line, 1, 10},
                        {"text", text, 0, 0},
                        {"null id", AcDbObjectId::kNull, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starting at -1 shows that the function writes 0 to the length when it fails, as the text and
    // null id rows expect.
    double length = -1;
    EXPECT_EQ(ArxPolyline::Arx_getPLineDist(c.id, length), c.result);
    EXPECT_NEAR(length, c.length, 1e-9);
  }
}

TEST_F(ArxPolylineTest, BoxOfTheVerticesInTheCurrentUcs) {
  // The first segment bulges below y = 0; only the vertices count.
  const AcDbObjectId arcs = add(lightweight(kTriangle, {1, 0, 0}));
  const AcDbObjectId single = add(lightweight({{1, 1, 0}}));
  const AcDbObjectId line = add(new AcDbLine({0, 0, 0}, {1, 0, 0}));
  P low, high;
  ASSERT_EQ(ArxPolyline::Arx_getPLinePointOfLBRT(arcs, low, high), 1);
  EXPECT_TRUE(samePoints({low, high}, {{0, 0, 0}, {4, 3, 0}}));
  // Turned by 45°: the box's corners along the turned axes, given in world coordinates.
  const double c = std::sqrt(0.5);
  // The arguments are the origin and the x, y and z axes of the new system, with x along the
  // world's diagonal.
  ASSERT_TRUE(acedSetCurrentUCS(AcGeMatrix3d().setCoordSystem({0, 0, 0}, {c, c, 0}, {-c, c, 0}, {0, 0, 1})));
  ASSERT_EQ(ArxPolyline::Arx_getPLinePointOfLBRT(arcs, low, high), 1);
  // Along the turned axes the vertices are (0, 0), (4c, -4c) and (7c, -c), so the box runs from
  // (0, -4c) to (7c, 0). Since c² is 0.5, turning these corners back gives (2, -2) and (3.5, 3.5)
  // in the world. Neither corner is a vertex of the polyline.
  EXPECT_TRUE(samePoints({low, high}, {{2, -2, 0}, {3.5, 3.5, 0}}));
  for (AcDbObjectId id : {single, line, AcDbObjectId::kNull}) {
    // Unlike the length function, this one leaves its outputs alone when it fails, so both marker
    // points must survive. A single vertex counts as a failure here, as do a line and the null id.
    P a(7, 7, 7), b(8, 8, 8);
    EXPECT_EQ(ArxPolyline::Arx_getPLinePointOfLBRT(id, a, b), 0);
    EXPECT_EQ(a, P(7, 7, 7));
    EXPECT_EQ(b, P(8, 8, 8));
  }
}

}  // namespace
