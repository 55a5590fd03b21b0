// The draw-order table against a plain list model of its moves, its undo
// (only the moved labels journaled), its sort handles and its copies.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "db/blocktable.h"
#include "db/dxffiler.h"
#include "db/point.h"
#include "db/sortents.h"
#include "db/tests/drawing_test.h"

namespace {

using Ids = std::vector<AcDbObjectId>;

// Keeps the id of model space's draw-order table, which table() makes on first use. Tests that
// undo call table() or order() before opening a group, so that the undo does not take the table's
// creation with it.
struct Sortents : DrawingTest {
  AcDbObjectId tableId;

  Ids points(int n) {
    Ids made;
    for (int k = 0; k < n; ++k) made.push_back(append(new AcDbPoint(AcGePoint3d(k, 0, 0))));
    return made;
  }
  AcDbObjectId table() {
    if (!tableId.isNull()) return tableId;
    AcDbObjectPointer<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
    AcDbSortentsTable* made = nullptr;
    // The last argument creates the table if the space has none. It is closed again at once, since
    // the callers open it themselves by id.
    EXPECT_EQ(space->getSortentsTable(made, AcDb::kForWrite, true), Acad::eOk);
    tableId = made->objectId();
    made->close();
    return tableId;
  }
  Ids order() {
    // Opens the table for reading, so a test must have closed its own write access first; the
    // inner braces in the tests do that.
    AcDbObjectPointer<AcDbSortentsTable> t(table(), AcDb::kForRead);
    AcDbObjectIdArray ids;
    EXPECT_EQ(t->getFullDrawOrder(ids), Acad::eOk);
    return Ids(ids.begin(), ids.end());
  }
};

// The moves as a list: the moved entities leave it and go back in, in the order given.
enum Kind { kBottom, kTop, kBelow, kAbove };
// The target must not be among the moved, or it is gone when looked up. Its place is found only
// after the erasing, which invalidates iterators. Moving d below b in a b c d gives a d b c.
void modelMove(Ids& order, const Ids& moved, Kind kind, AcDbObjectId target) {
  for (const AcDbObjectId& id : moved) order.erase(std::find(order.begin(), order.end(), id));
  auto at = kind == kBottom ? order.begin() : kind == kTop ? order.end() : std::find(order.begin(), order.end(), target);
  if (kind == kAbove) ++at;
  order.insert(at, moved.begin(), moved.end());
}

Acad::ErrorStatus tableMove(AcDbSortentsTable& t, const Ids& moved, Kind kind, AcDbObjectId target) {
  AcDbObjectIdArray ids;
  for (const AcDbObjectId& id : moved) ids.append(id);
  switch (kind) {
    case kBottom:
      return t.moveToBottom(ids);
    case kTop:
      return t.moveToTop(ids);
    case kBelow:
      return t.moveBelow(ids, target);
    default:
      return t.moveAbove(ids, target);
  }
}

TEST_F(Sortents, RandomMovesMatchTheListModelAndUndoStepByStep) {
  Ids model = points(60);
  std::vector<Ids> before;
  // A fixed seed repeats the same moves on each run, so a failing step number can be reproduced.
  std::mt19937 random(7);
  for (int step = 0; step < 400; ++step) {
    // A third of the moves pile entities just below one target, so that the
    // gap under it runs out and the run after it is relabelled.
    const Kind kind = step % 3 == 0 ? kBelow : static_cast<Kind>(random() % 4);
    const AcDbObjectId target = step % 3 == 0 ? model[30 % model.size()] : model[random() % model.size()];
    Ids moved;
    const size_t count = 1 + random() % 3;
    // Picks distinct entities other than the target, as the list model requires.
    while (moved.size() < count) {
      const AcDbObjectId id = model[random() % model.size()];
      if (id != target && std::find(moved.begin(), moved.end(), id) == moved.end()) moved.push_back(id);
    }
    // Replaces the random pick with a single entity from the end of the order, so these steps
    // insert one at a time in the middle.
    if (step % 3 == 0) moved = {model.back() == target ? model.front() : model.back()};
    // Taken before the group opens: the first call creates the table, which must stay outside what
    // is undone.
    before.push_back(order());
    db.beginUndoGroup();
    {
      AcDbObjectPointer<AcDbSortentsTable> t(table(), AcDb::kForWrite);
      ASSERT_EQ(tableMove(*t, moved, kind, target), Acad::eOk) << step;
    }
    db.endUndoGroup();
    modelMove(model, moved, kind, target);
    ASSERT_EQ(order(), model) << step;
  }
  // Goes back from the newest step to the oldest, testing before decrementing so that the unsigned
  // index stops after 0.
  for (size_t k = before.size(); k-- > 0;) {
    ASSERT_TRUE(db.undoLastGroup());
    ASSERT_EQ(order(), before[k]) << k;
  }
}

TEST_F(Sortents, SortHandlesAreTheLiveHandlesHandedOutByPlace) {
  const Ids p = points(4);
  {
    AcDbObjectPointer<AcDbSortentsTable> t(table(), AcDb::kForWrite);
    ASSERT_EQ(t->moveBelow(AcDbObjectIdArray{p[3]}, p[1]), Acad::eOk);
  }
  // Drawn p0 p3 p1 p2: p3 takes p1's handle, p1 p2's and p2 p3's; p0 keeps its own.
  const AcDbObjectId expected[4][2] = {{p[0], p[0]}, {p[3], p[1]}, {p[1], p[2]}, {p[2], p[3]}};
  AcDbObjectPointer<AcDbSortentsTable> t(table(), AcDb::kForRead);
  for (const auto& [id, handleOf] : expected) {
    AcDbHandle h;
    t->getSortHandle(id, h);
    EXPECT_EQ(h, handleOf.handle());
  }
  EXPECT_TRUE(t->drawsBefore(p[3], p[1]));
  EXPECT_FALSE(t->drawsBefore(p[2], p[3]));
  // The file lists the three entities drawn out of their handles' order, in draw order.
  AcDbDxfFiler out(AcDbDxfFiler::Mode::kWriting, AcDb::kFileFiler, &db);
  AcDbObject::fileOut(t.object(), out);
  // Read in draw order p3, p1, p2, the sort handles are those of p1, p2 and p3. The first point
  // sorts by its own handle and is therefore not listed.
  std::vector<Adesk::Int64> listed;
  for (const auto& g : out.groups())
    if (g.code == 5) listed.push_back(g.i);
  const std::vector<Adesk::Int64> handles = {static_cast<Adesk::Int64>(p[1].handle()),
                                             static_cast<Adesk::Int64>(p[2].handle()),
                                             static_cast<Adesk::Int64>(p[3].handle())};
  EXPECT_EQ(listed, handles);
}

TEST_F(Sortents, NewEntitiesAreDrawnLastAndUndoneCreationsLeaveTheOrder) {
  const Ids p = points(3);
  {
    AcDbObjectPointer<AcDbSortentsTable> t(table(), AcDb::kForWrite);
    ASSERT_EQ(t->moveToTop(AcDbObjectIdArray{p[0]}), Acad::eOk);
  }
  db.beginUndoGroup();
  const AcDbObjectId added = append(new AcDbPoint());
  {
    AcDbObjectPointer<AcDbSortentsTable> t(table(), AcDb::kForWrite);
    ASSERT_EQ(t->moveBelow(AcDbObjectIdArray{added}, p[1]), Acad::eOk);
  }
  db.endUndoGroup();
  // The new entity would have been drawn last, but the move puts it below p1, which was at the
  // bottom once p0 had gone to the top.
  EXPECT_EQ(order(), (Ids{added, p[1], p[2], p[0]}));
  ASSERT_TRUE(db.undoLastGroup());
  EXPECT_EQ(order(), (Ids{p[1], p[2], p[0]}));
  const AcDbObjectId later = append(new AcDbPoint());
  // A later entity still goes above p0, although p0 was explicitly moved to the top.
  EXPECT_EQ(order(), (Ids{p[1], p[2], p[0], later}));
}

TEST_F(Sortents, ErasingTheTableAfterMovesIsUndoneToTheSameOrder) {
  const Ids p = points(5);
  // Reading the order here also creates the table, ahead of both groups.
  const Ids start = order();
  db.beginUndoGroup();
  {
    AcDbObjectPointer<AcDbSortentsTable> t(table(), AcDb::kForWrite);
    ASSERT_EQ(t->moveToBottom(AcDbObjectIdArray{p[4], p[2]}), Acad::eOk);
  }
  const Ids moved = order();
  // This group is nested in the first one, so the single undo below takes back both moves and the
  // erasure together.
  db.beginUndoGroup();
  {
    AcDbObjectPointer<AcDbSortentsTable> t(table(), AcDb::kForWrite);
    ASSERT_EQ(t->moveAbove(AcDbObjectIdArray{p[0]}, p[3]), Acad::eOk);
    ASSERT_EQ(t->erase(), Acad::eOk);
  }
  db.endUndoGroup();
  db.endUndoGroup();
  ASSERT_TRUE(db.undoLastGroup());
  EXPECT_FALSE(tableId.isErased());
  EXPECT_EQ(order(), start);
  // Shows that the first move did change the order, so the undo had something to restore.
  EXPECT_NE(moved, start);
}

TEST_F(Sortents, ACopyKeepsTheOrder) {
  const Ids p = points(4);
  {
    AcDbObjectPointer<AcDbSortentsTable> t(table(), AcDb::kForWrite);
    ASSERT_EQ(t->moveBelow(AcDbObjectIdArray{p[3], p[2]}, p[0]), Acad::eOk);
  }
  // The copy belongs to the test, not to the database, and must answer from the order it carries.
  std::unique_ptr<AcDbObject> copy = db.takeSnapshot(table().stub());
  auto* t = AcDbSortentsTable::cast(copy.get());
  ASSERT_NE(t, nullptr);
  AcDbObjectIdArray ids;
  ASSERT_EQ(t->getFullDrawOrder(ids), Acad::eOk);
  // The moved pair keeps the order it was given in, p3 before p2, not the order of creation.
  EXPECT_EQ(Ids(ids.begin(), ids.end()), (Ids{p[3], p[2], p[0], p[1]}));
}

}  // namespace
