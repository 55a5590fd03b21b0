#include <gtest/gtest.h>


#include <filesystem>
#include <vector>

#include "db/blockref.h"
#include "db/circle.h"
#include "db/database.h"
#include "db/line.h"
#include "db/polyline.h"
#include "db/polyline2d.h"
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
  {
    AcDbBlockTable* table = nullptr;
    ASSERT_EQ(db.getBlockTable(table, AcDb::kForWrite), Acad::eOk);
    for (auto [name, id] : {std::pair{L"INNER", &inner}, std::pair{L"OUTER", &outer}}) {
      auto* record = new AcDbBlockTableRecord();
      record->setName(name);
      ASSERT_EQ(table->add(*id, record), Acad::eOk);
      record->close();
    }
    table->close();
  }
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

TEST_F(SpatialIndex, ALoadedDrawingIsIndexedInItsOwnOrder) {
  const AcDbObjectId a = line({0, 0, 0}, {1, 0, 0});
  line({5, 5, 0}, {6, 6, 0});
  const AcDbObjectId c = circle({0, 0, 0}, 1);
  erase(a, true);
  const TempFolder folder("korvel-spatial");
  const std::filesystem::path path = folder.path() / "spatial.dxf";
  ASSERT_EQ(db.saveAs(korvelFromUtf8(path.string()).c_str()), Acad::eOk);
  // The database is asked before the file is read into it: what it knew then goes.
  AcDbDatabase loaded(false, true);
  EXPECT_EQ(found(loaded, loaded.modelSpaceId(), {-1, -1, 0}, {10, 10, 0}), Ids{});
  ASSERT_EQ(loaded.readDwgFile(korvelFromUtf8(path.string()).c_str()), Acad::eOk);
  const Ids hits = found(loaded, loaded.modelSpaceId(), {-1, -1, 0}, {10, 10, 0});
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[1].handle(), c.handle());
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
