/*
 * Runs the cutting and trimming functions on small drawings built in memory and compares the
 * resulting geometry with values worked out by hand. The tests make a drawing, add a closed
 * boundary and one or more source entities, call the function under test and turn the resulting
 * ids into short texts that can be compared as strings. Intercepting is expected to hand back new
 * entities for the parts inside the boundary, while trimming changes or erases the source and
 * leaves the parts outside. The working database and the current UCS are global, so drawings must
 * not overlap in time and a test that moves the UCS sets it back.
 */
#include "base/ArxPartSave.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/ArxEntity.h"
#include "base/ArxJudgeClass.h"
#include "base/ArxPolyline.h"
#include "db/arc.h"
#include "db/blockref.h"
#include "db/blocktable.h"
#include "db/circle.h"
#include "db/database.h"
#include "db/line.h"
#include "db/open.h"
#include "db/point.h"
#include "db/polyline.h"
#include "db/polyline2d.h"
#include "db/text.h"
#include "ed/display.h"
#include "ed/ucs.h"

namespace {

using P = AcGePoint3d;
using Outline = std::vector<std::pair<P, double>>;  // vertices with the bulge of the segment they start

// Gives three decimals without trailing zeros: 27.6393 becomes "27.639", and 100 goes from
// "100.000" through "100." to "100". The zeros stop at the decimal point, so those of a whole
// number survive.
std::string num(double v) {
  char buf[32];
  // Values that would round to zero are replaced by a plain 0, since a tiny negative one would
  // otherwise print as "-0" and fail the comparison.
  std::snprintf(buf, sizeof buf, "%.3f", std::fabs(v) < 5e-4 ? 0.0 : v);
  std::string s(buf);
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}
// Leaves out z, so a wrong elevation would not show in any expected text.
std::string pt(const P& p) { return "(" + num(p.x) + "," + num(p.y) + ")"; }

// A compact text for an entity: its kind and geometry.
std::string describe(AcDbObjectId id) {
  AcDbEntityPointer e(id, AcDb::kForRead);
  // An id that cannot be opened, such as that of an erased entity, gives "?" instead of stopping
  // the test.
  if (!e) return "?";
  if (auto* line = AcDbLine::cast(e.object())) return "LINE " + pt(line->startPoint()) + pt(line->endPoint());
  if (auto* pl = AcDbPolyline::cast(e.object())) {
    std::string s = pl->isClosed() ? "CLOSED" : "PLINE";
    for (unsigned i = 0; i < pl->numVerts(); ++i) {
      P p;
      double b = 0;
      pl->getPointAt(i, p);
      pl->getBulgeAt(i, b);
      // A bulge belongs to the segment that starts at its vertex. The last vertex's bulge is never
      // printed, so for a closed polyline the text does not tell whether the closing segment is an
      // arc.
      s += " " + pt(p) + (i + 1 < pl->numVerts() && std::fabs(b) > 1e-9 ? "b" + num(b) : "");
    }
    return s;
  }
  if (auto* c = AcDbCircle::cast(e.object())) return "CIRCLE " + pt(c->center()) + " r" + num(c->radius());
  // The angles are not part of the text, so two arcs that differ only in extent read the same; the
  // trimming test checks the angles on their own for this reason.
  if (auto* a = AcDbArc::cast(e.object())) return "ARC " + pt(a->center()) + " r" + num(a->radius());
  if (AcDbBlockReference::cast(e.object())) return "INSERT";
  if (AcDbText::cast(e.object())) return "TEXT";
  if (auto* p = AcDbPoint::cast(e.object())) return "POINT " + pt(p->position());
  return "OTHER";
}

// Keeps the order of the ids, so the comparisons also fix the order in which pieces are returned.
std::vector<std::string> describe(const AcArray<AcDbObjectId>& ids) {
  std::vector<std::string> out;
  for (AcDbObjectId id : ids) out.push_back(describe(id));
  return out;
}

// The square 0..100 and the same with a notch from x = 40 to 60 cut down from the top to y = 40.
const Outline kSquare{{{0, 0, 0}, 0}, {{100, 0, 0}, 0}, {{100, 100, 0}, 0}, {{0, 100, 0}, 0}};
// A line along y = 70 can meet this outline at x = 0, 40, 60 and 100. From x = 20 to 80 it meets
// it twice, and from x = -10 to 80 three times.
const Outline kNotched{{{0, 0, 0}, 0},    {{100, 0, 0}, 0},  {{100, 100, 0}, 0}, {{60, 100, 0}, 0},
                       {{60, 40, 0}, 0}, {{40, 40, 0}, 0},  {{40, 100, 0}, 0},  {{0, 100, 0}, 0}};

// The square with its right side bulging out to x = 125 and its left side bulging in to x = 25.
const Outline kArched{{{0, 0, 0}, 0}, {{100, 0, 0}, 0.5}, {{100, 100, 0}, 0}, {{0, 100, 0}, -0.5}};

// Holds a database that is the host's working database for as long as the object lives. Copying is
// ruled out because the host keeps the address of this very member.
struct Drawing {
  AcDbDatabase db;
  Drawing() {
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    // The UCS outlives a drawing, so each one starts again from the world axes.
    acedSetCurrentUCS(AcGeMatrix3d());
  }
  // The body runs before the member db is destroyed, so the host is not left pointing at a dead
  // database.
  ~Drawing() { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }
  Drawing(const Drawing&) = delete;
  Drawing& operator=(const Drawing&) = delete;

  // Appends the entity to the given block, or to model space when the id is null. From then on the
  // database owns the entity, so the caller must not delete it.
  AcDbObjectId add(AcDbEntity* entity, AcDbObjectId space = AcDbObjectId()) {
    AcDbObjectId id;
    if (space.isNull()) {
      EXPECT_EQ(ArxEntity::Arx_addToModelSpace(entity, id), Acad::eOk);
    } else {
      AcDbObjectPointer<AcDbBlockTableRecord> block(space, AcDb::kForWrite);
      EXPECT_EQ(block->appendAcDbEntity(id, entity), Acad::eOk);
    }
    // Appending leaves the entity open for write, and until it is closed the functions under test
    // could not open it by id.
    entity->close();
    return id;
  }
  // Returns a polyline that is not yet in any database; the caller passes it to add. The one width
  // is used at both ends of each segment.
  static AcDbPolyline* lightweight(const Outline& outline, bool closed, double width = 0) {
    auto* pl = new AcDbPolyline();
    for (size_t i = 0; i < outline.size(); ++i)
      pl->addVertexAt(static_cast<unsigned>(i), AcGePoint2d(outline[i].first.x, outline[i].first.y),
                      outline[i].second, width, width);
    pl->setClosed(closed);
    return pl;
  }
  AcDbObjectId boundary(const Outline& outline) { return add(lightweight(outline, true)); }
};

// One row of the cutting table. The entity comes from a function, so it is created only after the
// row's own drawing has become the working database.
struct ClipCase {
  const char* name;
  const Outline* boundary;
  std::function<AcDbEntity*()> make;
  std::vector<std::string> result;
};

AcDbEntity* line(P a, P b) { return new AcDbLine(a, b); }

TEST(PartSave, EachKindIsCutAtTheBoundary) {
  // Expected bulges are the tangent of a quarter of the swept angle, positive when
  // counter-clockwise. The circle about (100,50) keeps its inner half, 180 degrees, so tan(45°) =
  // 1; the one about the corner keeps 90 degrees, so tan(22.5°) = 0.414; the arc pieces of 30
  // degrees give tan(7.5°) = 0.132.
  const ClipCase cases[] = {
      {"line inside", &kSquare, [] { return line({10, 10, 0}, {90, 90, 0}); }, {"LINE (10,10)(90,90)"}},
      {"line leaving", &kSquare, [] { return line({50, 50, 0}, {150, 50, 0}); }, {"LINE (50,50)(100,50)"}},
      {"line entering", &kSquare, [] { return line({150, 50, 0}, {50, 50, 0}); }, {"LINE (100,50)(50,50)"}},
      {"line passing through", &kSquare, [] { return line({-50, 50, 0}, {150, 50, 0}); }, {"LINE (0,50)(100,50)"}},
      // Both ends inside, out through the notch and back: both inside parts are kept.
      {"line across the notch", &kNotched, [] { return line({20, 70, 0}, {80, 70, 0}); },
       {"LINE (20,70)(40,70)", "LINE (60,70)(80,70)"}},
      {"line met three times is copied whole", &kNotched, [] { return line({-10, 70, 0}, {80, 70, 0}); },
       {"LINE (-10,70)(80,70)"}},
      {"polyline in and out", &kSquare,
       [] { return Drawing::lightweight({{{-50, 50, 0}, 0}, {{50, 50, 0}, 0}, {{50, 150, 0}, 0}}, false); },
       {"PLINE (0,50) (50,50) (50,100)"}},
      // An arc about (80,50) of radius 30 from (80,20) round through (110,50) to (80,80) leaves at
      // (100, 50 ∓ 22.361): two pieces of 41.81 degrees each, bulge tan(41.81°/4).
      {"polyline arc crossing", &kSquare,
       [] { return Drawing::lightweight({{{80, 20, 0}, 1}, {{80, 80, 0}, 0}}, false); },
       {"PLINE (80,20)b0.184 (100,27.639)", "PLINE (100,72.361)b0.184 (80,80)"}},
      // Closed, both end vertices outside: only the closing segment runs inside.
      {"closing segment inside", &kSquare,
       [] {
         // The closing segment runs from (120,20) back to (-20,20), so the piece must start at x =
         // 100 and end at x = 0, in the direction of the source.
         return Drawing::lightweight(
             {{{-20, 20, 0}, 0}, {{-20, -20, 0}, 0}, {{120, -20, 0}, 0}, {{120, 20, 0}, 0}}, true);
       },
       {"PLINE (100,20) (0,20)"}},
      // About (90,50), radius 20, from -90 to 90 degrees: out of the square between ±60 degrees.
      {"arc crossing", &kSquare, [] { return new AcDbArc({90, 50, 0}, 20, -M_PI / 2, M_PI / 2); },
       {"PLINE (90,30)b0.132 (100,32.679)", "PLINE (100,67.321)b0.132 (90,70)"}},
      {"arc inside", &kSquare, [] { return new AcDbArc({50, 50, 0}, 20, 0, M_PI); }, {"ARC (50,50) r20"}},
      {"circle crossing twice", &kSquare, [] { return new AcDbCircle({100, 50, 0}, AcGeVector3d::kZAxis, 10); },
       {"PLINE (100,60)b1 (100,40)"}},
      {"circle round a corner", &kSquare,
       [] { return new AcDbCircle({100, 100, 0}, AcGeVector3d::kZAxis, 10); }, {"PLINE (90,100)b0.414 (100,90)"}},
      {"circle crossing four times is copied whole", &kNotched,
       [] { return new AcDbCircle({50, 60, 0}, AcGeVector3d::kZAxis, 15); }, {"CIRCLE (50,60) r15"}},
      {"text across the boundary", &kSquare, [] { return new AcDbText({95, 50, 0}, L"ABCDEF", AcDbObjectId(), 5); },
       {"TEXT"}},
      {"point in the outward arc of the boundary", &kArched, [] { return new AcDbPoint({120, 50, 0}); },
       {"POINT (120,50)"}},
      {"line in the bite of the inward arc", &kArched, [] { return line({5, 50, 0}, {20, 50, 0}); }, {}},
      {"line across the outward arc", &kArched, [] { return line({50, 50, 0}, {150, 50, 0}); },
       {"LINE (50,50)(125,50)"}},
      {"the boundary's twin", &kSquare, [] { return Drawing::lightweight(kSquare, true); }, {}},
  };
  for (const ClipCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh drawing for each row keeps earlier sources and pieces out of the next result.
    Drawing d;
    const AcDbObjectId boundary = d.boundary(*c.boundary);
    const AcDbObjectId source = d.add(c.make());
    const std::string before = describe(source);
    AcArray<AcDbObjectId> ids;
    ids.append(source);
    // The array goes in with the source and comes out with the pieces. The result is 1 even in the
    // rows where nothing is left inside and the array ends up empty.
    ASSERT_EQ(ArxPartSave::Arx_InterceptPark(boundary, ids), 1);
    EXPECT_EQ(describe(ids), c.result);
    EXPECT_EQ(describe(source), before);  // the source stays as it was
    // Even an entity that is kept whole must come back as a copy under a new id.
    EXPECT_FALSE(ids.contains(source));
    EXPECT_FALSE(korvel::displayRecord().meterShown);
  }
}

TEST(PartSave, PiecesKeepPropertiesAndWidths) {
  Drawing d;
  const AcDbObjectId boundary = d.boundary(kSquare);
  // The same path as in the table above, now with width 2 and a colour of its own, so that both
  // can be looked for on the piece.
  AcDbPolyline* wide = Drawing::lightweight({{{-50, 50, 0}, 0}, {{50, 50, 0}, 0}, {{50, 150, 0}, 0}}, false, 2);
  wide->setColorIndex(3);
  const AcDbObjectId source = d.add(wide);
  AcArray<AcDbObjectId> ids;
  ASSERT_EQ(ArxPartSave::InterceptPLine(source, boundary, ids), 1);
  ASSERT_EQ(ids.length(), 1);
  AcDbObjectPointer<AcDbPolyline> piece(ids[0], AcDb::kForRead);
  ASSERT_TRUE(piece);
  EXPECT_EQ(piece->colorIndex(), 3);
  // The last vertex is skipped because no segment of the open piece starts there, so its widths
  // mean nothing.
  for (unsigned i = 0; i + 1 < piece->numVerts(); ++i) {
    double start = 0, end = 0;
    piece->getWidthsAt(i, start, end);
    EXPECT_DOUBLE_EQ(start, 2);
    EXPECT_DOUBLE_EQ(end, 2);
  }
}

TEST(PartSave, OldStylePolylineGivesLightweightPieces) {
  Drawing d;
  const AcDbObjectId boundary = d.boundary(kSquare);
  AcGePoint3dArray vertices;
  vertices.append(P(-50, 50, 0));
  vertices.append(P(50, 50, 0));
  vertices.append(P(50, 150, 0));
  // The source is of the older polyline class, which describe would call "OTHER"; the expected
  // "PLINE" therefore also proves that the piece is a lightweight polyline.
  const AcDbObjectId source = d.add(new AcDb2dPolyline(AcDb::k2dSimplePoly, vertices));
  AcArray<AcDbObjectId> ids;
  ASSERT_EQ(ArxPartSave::InterceptPLine(source, boundary, ids), 1);
  EXPECT_EQ(describe(ids), std::vector<std::string>{"PLINE (0,50) (50,50) (50,100)"});
}

TEST(PartSave, BlockReferenceWholeOrExplodedAndCut) {
  Drawing d;
  const AcDbObjectId boundary = d.boundary(kSquare);
  AcDbObjectId block;
  {
    AcDbBlockTable* blocks = nullptr;
    ASSERT_EQ(d.db.getBlockTable(blocks, AcDb::kForWrite), Acad::eOk);
    auto* def = new AcDbBlockTableRecord();
    def->setName(L"B");
    ASSERT_EQ(blocks->add(def), Acad::eOk);
    block = def->objectId();
    // The definition and the table are closed here because the calls below open the definition
    // again by id, for write.
    def->close();
    blocks->close();
  }
  // Inserted at (10,10), these become a line from (10,10) to (50,10), a circle about (45,20) and a
  // point at (15,15). All lie inside the square, so the reference is expected to stay whole.
  d.add(new AcDbLine({0, 0, 0}, {40, 0, 0}), block);
  d.add(new AcDbCircle({35, 10, 0}, AcGeVector3d::kZAxis, 3), block);
  d.add(new AcDbPoint({5, 5, 0}), block);
  ArxEntity::Arx_ChangeEntLayer(AcDbObjectId(), CString(L"0"));

  const AcDbObjectId inside = d.add(new AcDbBlockReference({10, 10, 0}, block));
  AcArray<AcDbObjectId> ids;
  ASSERT_EQ(ArxPartSave::InterceptBlockRef(inside, boundary, ids), 1);
  EXPECT_EQ(describe(ids), std::vector<std::string>{"INSERT"});

  // At (80,50): the line runs out at x = 100, the circle about (115,60) lies outside, the point inside.
  auto* straddling = new AcDbBlockReference({80, 50, 0}, block);
  const AcDbObjectId across = d.add(straddling);
  {
    AcDbLayerTable* layers = nullptr;
    ASSERT_EQ(d.db.getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbLayerTableRecord();
    record->setName(L"树");
    ASSERT_EQ(layers->add(record), Acad::eOk);
    record->close();
    layers->close();
  }
  ASSERT_EQ(ArxEntity::Arx_ChangeEntLayer(across, CString(L"树")), 1);
  // The array still holds the insert from the first call. The wanted list has only the two new
  // pieces, so the call must replace the contents and not append to them.
  ASSERT_EQ(ArxPartSave::InterceptBlockRef(across, boundary, ids), 1);
  EXPECT_EQ(describe(ids), (std::vector<std::string>{"LINE (80,50)(100,50)", "POINT (85,55)"}));
  // The block's contents were never put on this layer, so the pieces can only have it from the
  // reference they came from.
  for (AcDbObjectId id : ids) {
    CString name;
    ArxEntity::Arx_GetEntLayer(id, name);
    EXPECT_EQ(name, CString(L"树"));
  }
}

// Nothing inside is lost: every point of every entity that lies inside the boundary lies on some entity of
// the result.
TEST(PartSave, NothingInsideTheBoundaryIsLost) {
  Drawing d;
  const AcDbObjectId boundary = d.boundary(kNotched);
  std::vector<AcDbObjectId> sources = {
      d.add(line({20, 70, 0}, {80, 70, 0})),
      d.add(line({-30, 20, 0}, {130, 90, 0})),
      d.add(line({45, 45, 0}, {55, 90, 0})),
      d.add(Drawing::lightweight({{{-20, 50, 0}, 0.5}, {{50, 20, 0}, -0.8}, {{70, 80, 0}, 0}, {{130, 60, 0}, 0}},
                                 false)),
      d.add(Drawing::lightweight({{{30, 30, 0}, 0}, {{70, 30, 0}, 0}, {{70, 120, 0}, 0}, {{30, 120, 0}, 0}}, true)),
      d.add(new AcDbArc({50, 60, 0}, 25, 0.2, 5.5)),
      d.add(new AcDbCircle({0, 0, 0}, AcGeVector3d::kZAxis, 30)),
  };
  AcArray<AcDbObjectId> ids;
  // The array is passed in empty, and the call then finds the entities to cut in the drawing by
  // itself.
  ASSERT_EQ(ArxPartSave::Arx_InterceptPark(boundary, ids), 1);
  for (AcDbObjectId source : sources) {
    AcDbObjectPointer<AcDbCurve> curve(source, AcDb::kForRead);
    ASSERT_TRUE(curve);
    double endParam = 0, length = 0;
    curve->getEndParam(endParam);
    // The distance at the end parameter is the whole length, so the 401 samples, both ends
    // included, are evenly spaced along the curve whatever its parameters are.
    curve->getDistAtParam(endParam, length);
    for (int k = 0; k <= 400; ++k) {
      P p;
      curve->getPointAtDist(length * k / 400, p);
      // Only points judged to be inside with a result of 1 have to be found again; the others are
      // passed over.
      if (ArxJudgeClass::Arx_JudgePointInRegion(p, boundary) != 1) continue;
      bool found = false;
      for (AcDbObjectId id : ids) {
        AcDbObjectPointer<AcDbCurve> piece(id, AcDb::kForRead);
        P on;
        // With false the piece is not extended beyond its ends, so a point on the same line or
        // circle but past the end of the piece does not count as kept.
        if (piece && piece->getClosestPointTo(p, on, false) == Acad::eOk && on.distanceTo(p) < 1e-6) found = true;
      }
      EXPECT_TRUE(found) << describe(source) << " loses " << pt(p);
    }
  }
}

TEST(PartSave, BulgesOfCutParts) {
  Drawing d;
  const AcDbObjectId boundary = d.boundary(kSquare);
  const AcDbObjectId arc = d.add(new AcDbArc({0, 0, 0}, 10, 0, M_PI / 2));
  // Starts at a value no call should return, so a bulge left unwritten would be noticed.
  double bulge = 9;
  // The points span a quarter of the circle, so the size is tan(22.5°) = √2 − 1, about 0.414. The
  // bulge passed in, 0.4, decides only the sign, as the next call shows with -0.4.
  EXPECT_EQ(ArxPartSave::CalPLineBugle({10, 0, 0}, {0, 10, 0}, arc, 0.4, bulge), 1);
  EXPECT_NEAR(bulge, std::sqrt(2.0) - 1, 1e-9);
  EXPECT_EQ(ArxPartSave::CalPLineBugle({10, 0, 0}, {0, 10, 0}, arc, -0.4, bulge), 1);
  EXPECT_NEAR(bulge, 1 - std::sqrt(2.0), 1e-9);
  // Two equal points leave no arc between them: the call returns 0 and sets the bulge to 0.
  EXPECT_EQ(ArxPartSave::CalPLineBugle({10, 0, 0}, {10, 0, 0}, arc, 0.4, bulge), 0);
  EXPECT_EQ(bulge, 0);

  // The circle about (100,50) of radius 10: its inside half runs through (90,50).
  const AcDbObjectId circle = d.add(new AcDbCircle({100, 50, 0}, AcGeVector3d::kZAxis, 10));
  EXPECT_EQ(ArxPartSave::CalCircelBugle({100, 60, 0}, {100, 40, 0}, circle, boundary, bulge), 1);
  EXPECT_NEAR(bulge, 1, 1e-9);
  // With the ends swapped, the inside half through (90,50) is run clockwise, so the same size
  // comes back negative.
  EXPECT_EQ(ArxPartSave::CalCircelBugle({100, 40, 0}, {100, 60, 0}, circle, boundary, bulge), 1);
  EXPECT_NEAR(bulge, -1, 1e-9);
  // The id of an arc is refused here, although its class is close to that of a circle.
  EXPECT_EQ(ArxPartSave::CalCircelBugle({100, 40, 0}, {100, 60, 0}, arc, boundary, bulge), 0);
}

struct TrimCase {
  const char* name;
  std::function<AcDbEntity*()> make;
  std::vector<std::string> after;  // the entity itself (or "erased"), then what was added
};

TEST(PartSave, TrimmingCutsAwayWhatLiesInside) {
  // Each row is checked against the square. Where two outside parts remain, the source itself
  // becomes the first, here (-50,50) to (0,50), and the second is added as a new entity.
  const TrimCase cases[] = {
      {"line inside", [] { return line({10, 10, 0}, {90, 90, 0}); }, {"erased"}},
      {"line leaving", [] { return line({50, 50, 0}, {150, 50, 0}); }, {"LINE (100,50)(150,50)"}},
      {"line entering", [] { return line({150, 50, 0}, {50, 50, 0}); }, {"LINE (150,50)(100,50)"}},
      {"line passing through keeps both outside ends", [] { return line({-50, 50, 0}, {150, 50, 0}); },
       {"LINE (-50,50)(0,50)", "LINE (100,50)(150,50)"}},
      {"line outside", [] { return line({150, 50, 0}, {200, 50, 0}); }, {"LINE (150,50)(200,50)"}},
      {"arc inside", [] { return new AcDbArc({50, 50, 0}, 20, 0, M_PI); }, {"erased"}},
      {"arc out and back", [] { return new AcDbArc({90, 50, 0}, 20, -M_PI / 2, M_PI / 2); }, {"ARC (90,50) r20"}},
      {"circle untouched", [] { return new AcDbCircle({50, 50, 0}, AcGeVector3d::kZAxis, 5); },
       {"CIRCLE (50,50) r5"}},
  };
  for (const TrimCase& c : cases) {
    SCOPED_TRACE(c.name);
    Drawing d;
    const AcDbObjectId boundary = d.boundary(kSquare);
    const AcDbObjectId source = d.add(c.make());
    AcArray<AcDbObjectId> ids;
    ids.append(source);
    ASSERT_EQ(ArxPartSave::Arx_TrimEntity(boundary, ids), 1);
    std::vector<std::string> after;
    // An erased entity cannot be opened this way, so a null pointer here means that trimming
    // removed the source.
    AcDbEntityPointer self(source, AcDb::kForRead);
    after.push_back(self ? describe(source) : "erased");
    self.close();
    // Whatever trimming added sits after the boundary and the source in model space.
    AcDbObjectPointer<AcDbBlockTableRecord> space(d.db.modelSpaceId(), AcDb::kForRead);
    AcDbBlockTableRecordIterator* it = nullptr;
    // The iterator is allocated for the caller, who has to delete it after the loop.
    space->newIterator(it);
    for (int index = 0; !it->done(); it->step(), ++index) {
      AcDbObjectId id;
      it->getEntityId(id);
      if (index >= 2) after.push_back(describe(id));
    }
    delete it;
    EXPECT_EQ(after, c.after);
  }
  // The rows above show an arc only by centre and radius, so one more drawing checks the angles
  // that trimming leaves.
  Drawing d;
  const AcDbObjectId boundary = d.boundary(kSquare);
  // Both ends inside, out beyond x = 100 between -60 and 60 degrees: that outside part is what stays.
  const AcDbObjectId arc = d.add(new AcDbArc({90, 50, 0}, 20, -M_PI / 2, M_PI / 2));
  ASSERT_EQ(ArxPartSave::TrimEntityArc(boundary, arc), 1);
  AcDbObjectPointer<AcDbArc> trimmed(arc, AcDb::kForRead);
  ASSERT_TRUE(trimmed);
  // The circle reaches x = 100 where 90 + 20·cos(a) = 100, at ±60 degrees. The start is expected
  // as 300 degrees, not -60, and the arc runs through zero to 60.
  EXPECT_NEAR(trimmed->startAngle(), 5 * M_PI / 3, 1e-9);
  EXPECT_NEAR(trimmed->endAngle(), M_PI / 3, 1e-9);
}

}  // namespace

namespace {

TEST(PartSave, BoundarySelectsInWorldPlaceWhateverTheUcs) {
  Drawing d;
  // This must follow the drawing's constructor, which sets the UCS back to the world axes. Moved
  // and turned this way, the square's coordinates would pick a different place if they were read
  // in the UCS.
  acedSetCurrentUCS(AcGeMatrix3d::translation({500, -200, 0}) * AcGeMatrix3d::rotation(0.6, AcGeVector3d::kZAxis));
  const AcDbObjectId boundary = d.boundary(kSquare);
  d.add(line({50, 50, 0}, {150, 50, 0}));
  // This line lies wholly outside the square in world coordinates and must not add anything to the
  // result.
  d.add(line({200, 50, 0}, {300, 50, 0}));
  AcArray<AcDbObjectId> ids;
  ASSERT_EQ(ArxPartSave::Arx_InterceptPark(boundary, ids), 1);
  EXPECT_EQ(describe(ids), std::vector<std::string>{"LINE (50,50)(100,50)"});
  // Puts the global UCS back before the last check.
  acedSetCurrentUCS(AcGeMatrix3d());
  // A null boundary gives 0, and the array, which still held the piece from the call above, must
  // come back empty.
  EXPECT_EQ(ArxPartSave::Arx_InterceptPark(AcDbObjectId(), ids), 0);
  EXPECT_TRUE(ids.isEmpty());
}

}  // namespace
