#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "db/attdef.h"
#include "db/attribute.h"
#include "db/blockref.h"
#include "db/circle.h"
#include "db/database.h"
#include "db/line.h"
#include "db/polyline.h"
#include "db/polyline2d.h"
#include "db/ray.h"
#include "db/xline.h"
#include "rx/text_codec.h"
#include "testing/temp_folder.h"

namespace {

using P = AcGePoint3d;
using Ids = std::vector<AcDbObjectId>;

struct SpatialIndex : ::testing::Test {
  AcDbDatabase db;
  void SetUp() override { acdbHostApplicationServices()->setWorkingDatabase(&db); }
  void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

  static AcDbObjectId append(AcDbObjectId block, AcDbEntity* entity) {
    AcDbObjectPointer<AcDbBlockTableRecord> space(block, AcDb::kForWrite);
    AcDbObjectId id;
    EXPECT_EQ(space->appendAcDbEntity(id, entity), Acad::eOk);
    entity->close();
    return id;
  }
  // Empty block definitions of those names.
  void defineBlocks(std::initializer_list<std::pair<const wchar_t*, AcDbObjectId*>> blocks) {
    AcDbBlockTable* table = nullptr;
    ASSERT_EQ(db.getBlockTable(table, AcDb::kForWrite), Acad::eOk);
    for (auto [name, id] : blocks) {
      auto* record = new AcDbBlockTableRecord();
      record->setName(name);
      ASSERT_EQ(table->add(*id, record), Acad::eOk);
      record->close();
    }
    table->close();
  }
  AcDbObjectId line(const P& a, const P& b) { return append(db.modelSpaceId(), new AcDbLine(a, b)); }
  AcDbObjectId circle(const P& c, double r) {
    return append(db.modelSpaceId(), new AcDbCircle(c, AcGeVector3d::kZAxis, r));
  }
  static void move(AcDbObjectId id, const AcGeVector3d& by) {
    AcDbEntityPointer ent(id, AcDb::kForWrite);
    ASSERT_EQ(ent.openStatus(), Acad::eOk);
    ASSERT_EQ(ent->transformBy(AcGeMatrix3d::translation(by)), Acad::eOk);
  }
  static void erase(AcDbObjectId id, bool erasing) {
    AcDbEntityPointer ent(id, AcDb::kForWrite, true);
    ASSERT_EQ(ent.openStatus(), Acad::eOk);
    ASSERT_EQ(ent->erase(erasing), Acad::eOk);
  }
  static Ids found(AcDbDatabase& in, AcDbObjectId block, const P& a, const P& b) {
    Ids ids;
    for (const AcDbIndexedEntity& hit : in.entitiesMeetingBox(block, a, b)) ids.push_back(hit.id);
    return ids;
  }
  Ids found(const P& a, const P& b) { return found(db, db.modelSpaceId(), a, b); }
  // What a look at every entity of the block finds, in the block's order.
  static Ids scanned(AcDbObjectId block, const P& a, const P& b) {
    Ids ids;
    AcDbObjectPointer<AcDbBlockTableRecord> space(block, AcDb::kForRead);
    for (const AcDbObjectId& id : space->entityIds()) {
      AcDbEntityPointer ent(id, AcDb::kForRead);
      AcDbExtents e;
      if (!ent || ent->getGeomExtents(e) != Acad::eOk) continue;
      if (e.minPoint().x <= std::max(a.x, b.x) && e.maxPoint().x >= std::min(a.x, b.x) &&
          e.minPoint().y <= std::max(a.y, b.y) && e.maxPoint().y >= std::min(a.y, b.y))
        ids.push_back(id);
    }
    return ids;
  }
};

TEST_F(SpatialIndex, FindsWhatMeetsTheBoxInCreationOrderWithExtents) {
  const AcDbObjectId far = line({100, 100, 0}, {110, 100, 0});
  const AcDbObjectId c = circle({5, 5, 3}, 1);
  const AcDbObjectId touching = line({0, -5, 0}, {0, 0, 0});
  const AcDbObjectId inside = line({2, 2, 0}, {3, 3, 0});
  // Corners in any order; touching counts.
  EXPECT_EQ(found({10, 10, 0}, {0, 0, 0}), (Ids{c, touching, inside}));
  EXPECT_EQ(found({200, 200, 0}, {300, 300, 0}), Ids{});
  EXPECT_EQ(found({105, 90, 0}, {106, 200, 0}), Ids{far});
  const std::vector<AcDbIndexedEntity> hits = db.entitiesMeetingBox(db.modelSpaceId(), {4, 4, 0}, {6, 6, 0});
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].extents.minPoint(), P(4, 4, 3));
  EXPECT_EQ(hits[0].extents.maxPoint(), P(6, 6, 3));
  // Appended after the index was first asked.
  const AcDbObjectId later = line({1, 1, 0}, {1, 2, 0});
  EXPECT_EQ(found({0, 0, 0}, {10, 10, 0}), (Ids{c, touching, inside, later}));
  // Other blocks and other databases' ids answer nothing.
  EXPECT_EQ(found(db, db.paperSpaceId(), {0, 0, 0}, {10, 10, 0}), Ids{});
  AcDbDatabase other;
  EXPECT_EQ(found(other, db.modelSpaceId(), {0, 0, 0}, {10, 10, 0}), Ids{});
}

TEST_F(SpatialIndex, BoundsHoldEveryEntityOfTheSpace) {
  P lower, upper;
  EXPECT_FALSE(db.spaceBounds(db.modelSpaceId(), lower, upper));
  line(P(0, 0, 0), P(10, 5, 0));
  circle(P(-3, 20, 0), 2);
  ASSERT_TRUE(db.spaceBounds(db.modelSpaceId(), lower, upper));
  EXPECT_LE(lower.x, -5);
  EXPECT_LE(lower.y, 0);
  EXPECT_GE(upper.x, 10);
  EXPECT_GE(upper.y, 22);
}

// The index keeps its boxes as floats; at site coordinates, where a float
// steps by a quarter of a unit, entities a thousandth of a unit across are
// still found exactly as their extents say, touching counting and a
// billionth short not, and the bounds are their extents' own.
TEST_F(SpatialIndex, AtSiteCoordinatesAnswersAreThoseOfTheExtents) {
  const double x0 = 512345.678, y0 = 3456789.123;
  Ids ids;
  for (int k = 0; k < 200; ++k) {
    const double x = x0 + (k % 20) * 0.0013, y = y0 + (k / 20) * 0.0011;
    ids.push_back(k % 2 ? line({x, y, 0}, {x + 0.001, y + 0.0004, 0}) : circle({x, y, 0}, 0.0005));
  }
  AcDbExtents all;
  for (const AcDbObjectId& id : ids) {
    AcDbEntityPointer ent(id, AcDb::kForRead);
    AcDbExtents e;
    ASSERT_EQ(ent->getGeomExtents(e), Acad::eOk);
    all.addExt(e);
    const P& lo = e.minPoint();
    const P& hi = e.maxPoint();
    const double nudge = 1e-9;
    for (const auto& [a, b] : {std::pair{lo, lo}, std::pair{hi, hi}, std::pair{P(hi.x, lo.y, 0), P(hi.x + 1, lo.y, 0)},
                               std::pair{P(lo.x - 1, lo.y - 1, 0), P(lo.x - nudge, hi.y, 0)},
                               std::pair{P(lo.x, hi.y + nudge, 0), P(hi.x, hi.y + 1, 0)}}) {
      const std::vector<AcDbIndexedEntity> hits = db.entitiesMeetingBox(db.modelSpaceId(), a, b);
      Ids got;
      for (const AcDbIndexedEntity& hit : hits) {
        got.push_back(hit.id);
        AcDbEntityPointer other(hit.id, AcDb::kForRead);
        AcDbExtents exact;
        ASSERT_EQ(other->getGeomExtents(exact), Acad::eOk);
        EXPECT_EQ(hit.extents.minPoint(), exact.minPoint());
        EXPECT_EQ(hit.extents.maxPoint(), exact.maxPoint());
      }
      ASSERT_EQ(got, scanned(db.modelSpaceId(), a, b)) << a.x << "," << a.y << " " << b.x << "," << b.y;
    }
  }
  P lower, upper;
  ASSERT_TRUE(db.spaceBounds(db.modelSpaceId(), lower, upper));
  EXPECT_EQ(lower, P(all.minPoint().x, all.minPoint().y, 0));
  EXPECT_EQ(upper, P(all.maxPoint().x, all.maxPoint().y, 0));
}

TEST_F(SpatialIndex, FollowsMovesErasuresAndUnerasures) {
  const AcDbObjectId a = line({0, 0, 0}, {1, 0, 0});
  const AcDbObjectId b = line({0, 1, 0}, {1, 1, 0});
  const AcDbObjectId c = line({0, 2, 0}, {1, 2, 0});
  EXPECT_EQ(found({0, 0, 0}, {1, 2, 0}), (Ids{a, b, c}));
  move(a, {50, 0, 0});
  EXPECT_EQ(found({0, 0, 0}, {1, 2, 0}), (Ids{b, c}));
  EXPECT_EQ(found({50, 0, 0}, {51, 0, 0}), Ids{a});
  erase(b, true);
  EXPECT_EQ(found({0, 0, 0}, {1, 2, 0}), Ids{c});
  move(a, {-50, 0, 0});
  erase(b, false);
  // Back in its old place in the order.
  EXPECT_EQ(found({0, 0, 0}, {1, 2, 0}), (Ids{a, b, c}));
}

TEST_F(SpatialIndex, ReadsAnEntityAgainWhenItIsClosedAfterAQuery) {
  const AcDbObjectId a = line({0, 0, 0}, {1, 0, 0});
  EXPECT_EQ(found({0, 0, 0}, {1, 0, 0}), Ids{a});
  AcDbObjectPointer<AcDbLine> open(a, AcDb::kForWrite);
  ASSERT_TRUE(open);
  open->setEndPoint({1, 30, 0});
  EXPECT_EQ(found({0, 20, 0}, {5, 40, 0}), Ids{a});
  open->setEndPoint({1, 60, 0});
  open.close();
  EXPECT_EQ(found({0, 20, 0}, {5, 40, 0}), Ids{a});
  EXPECT_EQ(found({0, 55, 0}, {5, 65, 0}), Ids{a});
  open.open(a, AcDb::kForWrite);
  open->setStartPoint({0, 59, 0});
  open.close();
  EXPECT_EQ(found({0, 0, 0}, {5, 1, 0}), Ids{});
}

// Undo takes out an entity made before others that undo does not know of:
// those after it move up in the block's list and are still found, in order.
TEST_F(SpatialIndex, AnEntityTakenOutBeforeOthersLeavesThemFound) {
  const AcDbObjectId a = line({0, 0, 0}, {1, 0, 0});
  db.beginUndoGroup();
  const AcDbObjectId undone = line({0, 1, 0}, {1, 1, 0});
  db.endUndoGroup();
  const AcDbObjectId b = circle({0.5, 2, 0}, 0.5);
  const AcDbObjectId c = line({0, 3, 0}, {1, 3, 0});
  EXPECT_EQ(found({0, 0, 0}, {1, 3, 0}), (Ids{a, undone, b, c}));
  ASSERT_TRUE(db.undoLastGroup());
  EXPECT_EQ(found({0, 0, 0}, {1, 3, 0}), (Ids{a, b, c}));
  move(b, {0, 10, 0});
  const AcDbObjectId d = line({0, 1, 0}, {1, 1, 0});
  EXPECT_EQ(found({0, 0, 0}, {1, 3, 0}), (Ids{a, c, d}));
  EXPECT_EQ(found({0, 11, 0}, {1, 13, 0}), Ids{b});
}

// A ray and a construction line are filed as reaching anywhere: a search
// through their block meets them wherever it looks, with no box, in the
// block's order, also once entities before them leave the block's list, and
// no more once they leave it themselves.
TEST_F(SpatialIndex, EntitiesReachingAnywhereKeepTheirPlacesWhenOthersAreTakenOut) {
  const auto filed = [this](const P& a, const P& b) {
    Ids ids;
    for (const AcDbIndexedEntity& hit : db.entitiesFiledInBox(db.modelSpaceId(), a, b))
      if (hit.extents.isEmpty()) ids.push_back(hit.id);
    return ids;
  };
  const auto unbounded = [this](AcDbUnboundedLine* made, const P& base) {
    made->setBasePoint(base);
    made->setUnitDir(AcGeVector3d::kXAxis);
    return append(db.modelSpaceId(), made);
  };
  line({0, 0, 0}, {1, 0, 0});
  db.beginUndoGroup();
  line({0, 1, 0}, {1, 1, 0});
  db.endUndoGroup();
  const AcDbObjectId ray = unbounded(new AcDbRay(), {0, 2, 0});
  db.beginUndoGroup();
  const AcDbObjectId taken = unbounded(new AcDbXline(), {0, 3, 0});
  db.endUndoGroup();
  EXPECT_EQ(filed({500, 500, 0}, {501, 501, 0}), (Ids{ray, taken}));
  ASSERT_TRUE(db.undoLastGroup());
  ASSERT_TRUE(db.undoLastGroup());
  const AcDbObjectId xline = unbounded(new AcDbXline(), {0, 4, 0});
  EXPECT_EQ(filed({500, 500, 0}, {501, 501, 0}), (Ids{ray, xline}));
  EXPECT_EQ(filed({-1, -1, 0}, {1, 5, 0}), (Ids{ray, xline}));
}

TEST_F(SpatialIndex, UndoAndAbortedTransactionsPutTheIndexBack) {
  const AcDbObjectId a = line({0, 0, 0}, {1, 0, 0});
  const AcDbObjectId b = line({0, 1, 0}, {1, 1, 0});
  EXPECT_EQ(found({0, 0, 0}, {1, 1, 0}), (Ids{a, b}));
  db.beginUndoGroup();
  move(a, {20, 0, 0});
  erase(b, true);
  const AcDbObjectId added = line({0, 0, 0}, {1, 1, 0});
  EXPECT_EQ(found({0, 0, 0}, {1, 1, 0}), Ids{added});
  db.endUndoGroup();
  ASSERT_TRUE(db.undoLastGroup());
  EXPECT_EQ(found({0, 0, 0}, {1, 1, 0}), (Ids{a, b}));
  EXPECT_EQ(found({20, 0, 0}, {21, 0, 0}), Ids{});

  AcDbTransactionManager* tm = db.transactionManager();
  tm->startTransaction();
  AcDbObject* obj = nullptr;
  ASSERT_EQ(tm->getObject(obj, b, AcDb::kForWrite), Acad::eOk);
  AcDbLine::cast(obj)->setStartPoint({-40, 1, 0});
  EXPECT_EQ(found({-40, 1, 0}, {-39, 1, 0}), Ids{b});
  ASSERT_EQ(tm->abortTransaction(), Acad::eOk);
  EXPECT_EQ(found({-40, 1, 0}, {-39, 1, 0}), Ids{});
  EXPECT_EQ(found({0, 0, 0}, {1, 1, 0}), (Ids{a, b}));
}

TEST_F(SpatialIndex, AVertexChangeMovesItsPolyline) {
  auto* polyline = new AcDb2dPolyline();
  const AcDbObjectId id = append(db.modelSpaceId(), polyline);
  AcDbObjectId vertex;
  {
    AcDbObjectPointer<AcDb2dPolyline> open(id, AcDb::kForWrite);
    auto* first = new AcDb2dVertex(P(0, 0, 0));
    ASSERT_EQ(open->appendVertex(first), Acad::eOk);
    first->close();
    auto* second = new AcDb2dVertex(P(2, 0, 0));
    ASSERT_EQ(open->appendVertex(vertex, second), Acad::eOk);
    second->close();
  }
  EXPECT_EQ(found({1, -1, 0}, {1, 1, 0}), Ids{id});
  {
    AcDbObjectPointer<AcDb2dVertex> open(vertex, AcDb::kForWrite);
    ASSERT_TRUE(open);
    open->setPosition(P(2, 80, 0));
  }
  EXPECT_EQ(found({1, 70, 0}, {3, 90, 0}), Ids{id});
}

TEST_F(SpatialIndex, AConvertedPolylineStaysUnderItsIdAndUndoesBack) {
  auto* lightweight = new AcDbPolyline();
  lightweight->addVertexAt(0, AcGePoint2d(0, 0), 1.0);
  lightweight->addVertexAt(1, AcGePoint2d(10, 0));
  const AcDbObjectId id = append(db.modelSpaceId(), lightweight);
  // The bulge takes the arc 5 below the chord.
  EXPECT_EQ(found({5, -5, 0}, {5, -4, 0}), Ids{id});
  db.beginUndoGroup();
  {
    AcDbObjectPointer<AcDbPolyline> open(id, AcDb::kForWrite);
    AcDb2dPolyline* converted = nullptr;
    ASSERT_EQ(open->convertTo(converted, true), Acad::eOk);
    converted->close();
  }
  db.endUndoGroup();
  EXPECT_EQ(found({-100, -100, 0}, {100, 100, 0}), Ids{id});
  EXPECT_EQ(found({5, -5, 0}, {5, -4, 0}), Ids{id});
  ASSERT_TRUE(db.undoLastGroup());
  EXPECT_EQ(found({-100, -100, 0}, {100, 100, 0}), Ids{id});
  EXPECT_EQ(found({5, -5, 0}, {5, -4, 0}), Ids{id});
}

TEST_F(SpatialIndex, AChangeInsideABlockMovesItsReferencesAndTheirHolders) {
  AcDbObjectId inner, outer;
  ASSERT_NO_FATAL_FAILURE(defineBlocks({{L"INNER", &inner}, {L"OUTER", &outer}}));
  const AcDbObjectId piece = append(inner, new AcDbLine(P(0, 0, 0), P(1, 0, 0)));
  const AcDbObjectId nested = append(outer, new AcDbBlockReference(P(10, 0, 0), inner));
  const AcDbObjectId shown = append(db.modelSpaceId(), new AcDbBlockReference(P(100, 0, 0), outer));
  EXPECT_EQ(found({110, 0, 0}, {111, 0, 0}), Ids{shown});
  EXPECT_EQ(found(db, outer, {10, 0, 0}, {11, 0, 0}), Ids{nested});
  EXPECT_EQ(found(db, inner, {0, 0, 0}, {1, 0, 0}), Ids{piece});

  AcDbObjectPointer<AcDbLine> open(piece, AcDb::kForWrite);
  open->setEndPoint({1, 40, 0});
  open.close();
  EXPECT_EQ(found({110, 30, 0}, {111, 50, 0}), Ids{shown});
  EXPECT_EQ(found(db, outer, {10, 30, 0}, {11, 50, 0}), Ids{nested});
}

// A reference is found where its attributes lie outside what its block
// holds: a tree's name tag 20 above its trunk is picked, or met by a box
// around the tag alone, as the reference.
TEST_F(SpatialIndex, AReferenceIsFoundByItsAttributesOutsideItsBlock) {
  AcDbObjectId tree;
  ASSERT_NO_FATAL_FAILURE(defineBlocks({{L"TREE", &tree}}));
  append(tree, new AcDbCircle(P(0, 0, 0), AcGeVector3d::kZAxis, 1));
  EXPECT_EQ(found({-100, -100, 0}, {100, 100, 0}), Ids{});  // the index is made before the reference comes
  auto* reference = new AcDbBlockReference(P(50, 0, 0), tree);
  AcDbObjectId shown;
  {
    AcDbObjectPointer<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
    ASSERT_EQ(space->appendAcDbEntity(shown, reference), Acad::eOk);
  }
  auto* tag = new AcDbAttribute(P(50, 20, 0), L"桂花", L"NAME");
  tag->setHeight(2.0);
  ASSERT_EQ(reference->appendAttribute(tag), Acad::eOk);
  tag->close();
  reference->close();
  EXPECT_EQ(found({50.5, 20.5, 0}, {50.6, 20.6, 0}), Ids{shown});
  EXPECT_EQ(found({45, 15, 0}, {60, 25, 0}), Ids{shown});
}

// A reference to a block that holds nothing is found once the block holds
// something: an entity appended to it, shown directly and a level down, and
// the entity again when its erasure is taken back.
TEST_F(SpatialIndex, AReferenceToAnEmptyBlockIsFoundOnceTheBlockHoldsSomething) {
  AcDbObjectId inner, outer;
  ASSERT_NO_FATAL_FAILURE(defineBlocks({{L"INNER", &inner}, {L"OUTER", &outer}}));
  append(outer, new AcDbBlockReference(P(10, 0, 0), inner));
  const AcDbObjectId nested = append(db.modelSpaceId(), new AcDbBlockReference(P(100, 0, 0), outer));
  const AcDbObjectId direct = append(db.modelSpaceId(), new AcDbBlockReference(P(200, 0, 0), inner));
  const P lower(-1000, -1000, 0), upper(1000, 1000, 0);
  EXPECT_EQ(found(lower, upper), Ids{});
  const AcDbObjectId piece = append(inner, new AcDbLine(P(0, 0, 0), P(1, 0, 0)));
  EXPECT_EQ(found({110, 0, 0}, {111, 0, 0}), Ids{nested});
  EXPECT_EQ(found({200, 0, 0}, {201, 0, 0}), Ids{direct});
  db.beginUndoGroup();
  ASSERT_NO_FATAL_FAILURE(erase(piece, true));
  db.endUndoGroup();
  EXPECT_EQ(found(lower, upper), Ids{});
  ASSERT_TRUE(db.undoLastGroup());
  EXPECT_EQ(found(lower, upper), (Ids{nested, direct}));
}

// A constant definition shows its value, not its tag, in every reference: a
// sign whose tag "K" stands on its post and whose long name runs far to the
// right is found by a box around the name's end alone.
TEST_F(SpatialIndex, AReferenceIsFoundWhereItShowsAConstantDefinition) {
  AcDbObjectId sign;
  ASSERT_NO_FATAL_FAILURE(defineBlocks({{L"SIGN", &sign}}));
  append(sign, new AcDbCircle(P(0, 0, 0), AcGeVector3d::kZAxis, 1));
  auto* definition = new AcDbAttributeDefinition(P(0, 0, 0), L"银杏银杏银杏银杏银杏银杏", L"K", L"名");
  definition->setHeight(2.0);
  definition->setConstant(true);
  append(sign, definition);
  const AcDbObjectId shown = append(db.modelSpaceId(), new AcDbBlockReference(P(100, 0, 0), sign));
  AcDbExtents extents;
  {
    AcDbEntityPointer reference(shown, AcDb::kForRead);
    ASSERT_EQ(reference->getGeomExtents(extents), Acad::eOk);
  }
  const double end = extents.maxPoint().x;
  ASSERT_GT(end, 110.0);
  EXPECT_EQ(found({end - 1, 0.5, 0}, {end - 0.5, 1, 0}), Ids{shown});
}

TEST_F(SpatialIndex, ALoadedDrawingIsIndexedInItsOwnOrder) {
  const AcDbObjectId a = line({0, 0, 0}, {1, 0, 0});
  line({5, 5, 0}, {6, 6, 0});
  const AcDbObjectId c = circle({0, 0, 0}, 1);
  erase(a, true);
  const TempFolder folder("korvel-spatial");
  const std::filesystem::path path = folder.path() / "spatial.dxf";
  ASSERT_EQ(db.saveAs(korvelFromUtf8(path.string()).c_str(), false), Acad::eOk);
  // The database is asked before the file is read into it: what it knew then goes.
  AcDbDatabase loaded(false, true);
  EXPECT_EQ(found(loaded, loaded.modelSpaceId(), {-1, -1, 0}, {10, 10, 0}), Ids{});
  ASSERT_EQ(loaded.readDwgFile(korvelFromUtf8(path.string()).c_str()), Acad::eOk);
  const Ids hits = found(loaded, loaded.modelSpaceId(), {-1, -1, 0}, {10, 10, 0});
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[1].handle(), c.handle());
}

// A drawing read from a file has its index made as it was read: the first
// query reads no entity again, and every answer is what a look at each
// entity finds. The drawing holds what the index files under quick boxes
// (references turned, scaled and mirrored, a block holding a reference to
// another, a bulged polyline) beside plain lines and circles, an old-style
// polyline with its vertices and paper-space entities. Read as saved, with
// its blocks after its entities (the references read first show blocks not
// read yet), and into a database whose index was asked before.
TEST_F(SpatialIndex, ADrawingIsIndexedAsItIsRead) {
  AcDbObjectId leaf, tree;
  ASSERT_NO_FATAL_FAILURE(defineBlocks({{L"LEAF", &leaf}, {L"TREE", &tree}}));
  auto* outline = new AcDbPolyline();
  for (unsigned v = 0; v < 4; ++v) outline->addVertexAt(v, AcGePoint2d(v == 1 || v == 2 ? 2 : 0, v >= 2 ? 1 : 0), 0.5);
  outline->setClosed(true);
  append(leaf, outline);
  append(tree, new AcDbCircle(P(0, 0, 0), AcGeVector3d::kZAxis, 0.5));
  for (int k = 0; k < 6; ++k) {
    auto* ref = new AcDbBlockReference(P(3 * std::cos(k), 3 * std::sin(k), 0), leaf);
    EXPECT_EQ(ref->setRotation(k), Acad::eOk);
    append(tree, ref);
  }
  for (int k = 0; k < 40; ++k) {
    const P at((k % 8) * 20.0, (k / 8) * 15.0, 0);
    auto* ref = new AcDbBlockReference(at, k % 3 ? tree : leaf);
    EXPECT_EQ(ref->setRotation(0.3 * k), Acad::eOk);
    EXPECT_EQ(ref->setScaleFactors(AcGeScale3d(k % 4 == 1 ? -1.5 : 1.0, k % 5 == 2 ? 2.0 : 1.0, 1.0)), Acad::eOk);
    append(db.modelSpaceId(), ref);
    line(at + AcGeVector3d(4, 4, 0), at + AcGeVector3d(9, 6, 0));
    circle(at + AcGeVector3d(-4, 6, 0), 1 + k % 3);
  }
  AcGePoint3dArray vertices;
  for (int v = 0; v < 5; ++v) vertices.append(P(10.0 * v, 100 + 7.0 * (v % 2), 0));
  append(db.modelSpaceId(), new AcDb2dPolyline(AcDb::k2dSimplePoly, vertices));
  append(db.paperSpaceId(), new AcDbLine(P(0, 0, 0), P(30, 20, 0)));
  append(db.paperSpaceId(), new AcDbCircle(P(50, 50, 0), AcGeVector3d::kZAxis, 5));

  const TempFolder folder("korvel-spatial");
  const std::filesystem::path saved = folder.path() / "saved.dxf", reordered = folder.path() / "reordered.dxf";
  ASSERT_EQ(db.saveAs(korvelFromUtf8(saved.string()).c_str(), false), Acad::eOk);
  {
    std::ifstream in(saved, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::regex section("  0\r?\nSECTION\r?\n  2\r?\n(BLOCKS|ENTITIES)\r?\n[\\s\\S]*?  0\r?\nENDSEC\r?\n");
    std::smatch blocks;
    ASSERT_TRUE(std::regex_search(text, blocks, section) && blocks[1] == "BLOCKS");
    std::string moved = blocks.prefix().str() + blocks.suffix().str();
    std::smatch entities;
    ASSERT_TRUE(std::regex_search(moved, entities, section) && entities[1] == "ENTITIES");
    const size_t after = static_cast<size_t>(entities.position(0) + entities.length(0));
    moved.insert(after, blocks.str());
    std::ofstream(reordered, std::ios::binary) << moved;
  }

  for (const auto& [path, askedBefore] : {std::pair{saved, false}, std::pair{reordered, false}, std::pair{saved, true}}) {
    SCOPED_TRACE(path.filename().string() + (askedBefore ? ", asked before" : ""));
    AcDbDatabase loaded(false, true);
    if (askedBefore) found(loaded, loaded.modelSpaceId(), {-1, -1, 0}, {1, 1, 0});
    ASSERT_EQ(loaded.readDwgFile(korvelFromUtf8(path.string()).c_str()), Acad::eOk);
    EXPECT_TRUE(loaded.spatialIndexIsCurrent());
    acdbHostApplicationServices()->setWorkingDatabase(&loaded);
    for (const AcDbObjectId& space : {loaded.modelSpaceId(), loaded.paperSpaceId()}) {
      for (double x = -10; x < 160; x += 13)
        for (double y = -10; y < 110; y += 11) {
          const P a(x, y, 0), b(x + 9, y + 4, 0);
          ASSERT_EQ(found(loaded, space, a, b), scanned(space, a, b)) << x << "," << y;
        }
    }
    acdbHostApplicationServices()->setWorkingDatabase(&db);
  }
}

TEST_F(SpatialIndex, AgreesWithAScanOfEveryEntityThroughManyChanges) {
  // Enough entities that the index packs its tree several times over.
  Ids ids;
  for (int i = 0; i < 3000; ++i) {
    const double x = (i * 37) % 500, y = (i * 91) % 400;
    ids.push_back(i % 3 ? line({x, y, 0}, {x + i % 7, y + i % 5, 0}) : circle({x, y, 0}, 1 + i % 4));
  }
  unsigned state = 7;
  auto next = [&state](unsigned range) {
    state = state * 1103515245u + 12345u;
    return (state >> 8) % range;
  };
  for (int round = 0; round < 40; ++round) {
    for (int k = 0; k < 60; ++k) {
      const AcDbObjectId id = ids[next(static_cast<unsigned>(ids.size()))];
      switch (next(4)) {
        case 0: erase(id, !id.isErased()); break;
        case 1: ids.push_back(line({double(next(500)), double(next(400)), 0}, {double(next(500)), 0, 0})); break;
        default:
          if (!id.isErased()) move(id, {double(next(41)) - 20, double(next(41)) - 20, 0});
      }
    }
    const P a(next(500), next(400), 0), b(next(500), next(400), 0);
    ASSERT_EQ(found(a, b), scanned(db.modelSpaceId(), a, b)) << "round " << round;
  }
}

}  // namespace
