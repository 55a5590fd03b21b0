// The undo journal's nested steps: a command holds the steps it marks,
// takes back only those, and becomes one step itself when it ends.
#include <gtest/gtest.h>

#include "db/database.h"
#include "db/layer.h"
#include "test_entity.h"

namespace {

struct Journal : ::testing::Test {
  AcDbDatabase db;
  void SetUp() override { acdbHostApplicationServices()->setWorkingDatabase(&db); }
  void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

  AcDbObjectId add(const wchar_t* label) {
    AcDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    auto* m = new TestMarker();
    m->label = label;
    AcDbObjectId id;
    EXPECT_EQ(space->appendAcDbEntity(id, m), Acad::eOk);
    m->close();
    space->close();
    return id;
  }
  void relabel(AcDbObjectId id, const wchar_t* label) {
    AcDbObjectPointer<TestMarker> m(id, AcDb::kForWrite);
    m->label = label;
  }
  // Gives the object the application's xdata: one text, or none.
  void setXdataText(AcDbObjectId id, const wchar_t* text) {
    ResbufChain data(text ? acutBuildList(AcDb::kDxfRegAppName, L"KORVEL_TEST", AcDb::kDxfXdAsciiString, text, 0)
                          : acutBuildList(AcDb::kDxfRegAppName, L"KORVEL_TEST", 0));
    AcDbObjectPointer<TestMarker> m(id, AcDb::kForWrite);
    ASSERT_EQ(m->setXData(data.get()), Acad::eOk);
  }
  std::wstring label(AcDbObjectId id) {
    AcDbObjectPointer<TestMarker> m(id, AcDb::kForRead);
    return m ? m->label : L"(gone)";
  }
};

TEST_F(Journal, StepsInsideACommandAreTakenBackOneByOne) {
  AcDbObjectId before = add(L"before");
  db.beginUndoGroup();  // the command
  db.beginUndoGroup();
  AcDbObjectId a = add(L"a");
  relabel(before, L"first");
  db.endUndoGroup();
  db.beginUndoGroup();
  relabel(before, L"second");
  AcDbObjectId b = add(L"b");
  db.endUndoGroup();
  EXPECT_EQ(db.undoGroupCount(), 2);
  ASSERT_TRUE(db.undoLastGroup());
  EXPECT_EQ(label(b), L"(gone)");
  EXPECT_EQ(label(before), L"first");
  ASSERT_TRUE(db.undoLastGroup());
  EXPECT_EQ(label(a), L"(gone)");
  EXPECT_EQ(label(before), L"before");
  // Nothing more of this command to take back; the outside stays.
  EXPECT_FALSE(db.undoLastGroup());
  db.endUndoGroup();
}

TEST_F(Journal, AnEndedCommandIsOneStep) {
  AcDbObjectId kept = add(L"kept");
  db.beginUndoGroup();
  relabel(kept, L"changed");
  db.beginUndoGroup();
  add(L"inner");
  db.endUndoGroup();
  AcDbObjectId direct = add(L"direct");
  db.endUndoGroup();
  EXPECT_EQ(db.undoGroupCount(), 1);
  ASSERT_TRUE(db.undoLastGroup());
  EXPECT_EQ(label(kept), L"kept");
  EXPECT_EQ(label(direct), L"(gone)");
  EXPECT_FALSE(db.undoLastGroup());
}

// A step is taken back whole although its entities lie on a layer locked
// since: the journal puts back what was, which no write open does.
TEST_F(Journal, AStepOnALayerLockedSinceIsTakenBack) {
  AcDbObjectId kept = add(L"kept");
  db.beginUndoGroup();
  relabel(kept, L"changed");
  AcDbObjectId made = add(L"made");
  db.endUndoGroup();
  {
    AcDbObjectPointer<AcDbLayerTableRecord> zero(db.layerZero(), AcDb::kForWrite);
    ASSERT_EQ(zero.openStatus(), Acad::eOk);
    zero->setIsLocked(true);
  }
  ASSERT_EQ(AcDbObjectPointer<TestMarker>(kept, AcDb::kForWrite).openStatus(), Acad::eOnLockedLayer);
  ASSERT_TRUE(db.undoLastGroup());
  EXPECT_EQ(label(kept), L"kept");
  EXPECT_EQ(label(made), L"(gone)");
}

TEST_F(Journal, ChangesOutsideAnyStepAreNotTakenBack) {
  db.beginUndoGroup();
  db.beginUndoGroup();
  db.endUndoGroup();  // an empty step leaves nothing behind
  AcDbObjectId direct = add(L"direct");
  EXPECT_EQ(db.undoGroupCount(), 0);
  EXPECT_FALSE(db.undoLastGroup());
  EXPECT_EQ(label(direct), L"direct");
  db.endUndoGroup();
}

TEST_F(Journal, UndoingAStepTakesBackLaterChangesOfTheCommand) {
  AcDbObjectId kept = add(L"kept");
  db.beginUndoGroup();
  db.beginUndoGroup();
  relabel(kept, L"step");
  db.endUndoGroup();
  relabel(kept, L"after");
  ASSERT_TRUE(db.undoLastGroup());
  EXPECT_EQ(label(kept), L"kept");
  // The command records the object again when it next changes it.
  relabel(kept, L"again");
  db.endUndoGroup();
  ASSERT_TRUE(db.undoLastGroup());
  EXPECT_EQ(label(kept), L"kept");
}

// Opening for write is no change by itself: a command that opens objects and closes them as they were (or sets a
// value back), or erases what it added, leaves no step, as a command that changes one does. Xdata is part of what
// an object is: a command that changes nothing else (a module's attribute edit) leaves a step.
TEST_F(Journal, WritesThatLeaveObjectsAsTheyWereAreNoStep) {
  struct Case {
    const char* what;
    void (*write)(Journal&, AcDbObjectId);
    int steps;
  };
  const Case cases[] = {
      {"opened and closed", [](Journal&, AcDbObjectId id) { AcDbObjectPointer<TestMarker> m(id, AcDb::kForWrite); }, 0},
      {"tables and dictionary opened",
       [](Journal& j, AcDbObjectId) {
         AcDbLayerTable* layers = nullptr;
         ASSERT_EQ(j.db.getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
         layers->close();
         AcDbDictionary* named = nullptr;
         ASSERT_EQ(j.db.getNamedObjectsDictionary(named, AcDb::kForWrite), Acad::eOk);
         named->close();
       },
       0},
      {"label set back", [](Journal& j, AcDbObjectId id) { j.relabel(id, L"kept"); }, 0},
      {"relabelled", [](Journal& j, AcDbObjectId id) { j.relabel(id, L"changed"); }, 1},
      {"erased", [](Journal&, AcDbObjectId id) { AcDbObjectPointer<TestMarker>(id, AcDb::kForWrite)->erase(); }, 1},
      {"added", [](Journal& j, AcDbObjectId) { j.add(L"added"); }, 1},
      {"added and erased",
       [](Journal& j, AcDbObjectId) { AcDbObjectPointer<TestMarker>(j.add(L"added"), AcDb::kForWrite)->erase(); }, 0},
      {"xdata set", [](Journal& j, AcDbObjectId id) { j.setXdataText(id, L"新"); }, 1},
      {"no xdata set again", [](Journal& j, AcDbObjectId id) { j.setXdataText(id, nullptr); }, 0},
  };
  ASSERT_EQ(db.registerApp(L"KORVEL_TEST"), Acad::eOk);
  for (const Case& c : cases) {
    AcDbObjectId kept = add(L"kept");
    const int before = db.undoGroupCount();
    db.beginUndoGroup();
    c.write(*this, kept);
    db.endUndoGroup();
    EXPECT_EQ(db.undoGroupCount() - before, c.steps) << c.what;
  }
}

TEST_F(Journal, AWriteAfterAStepThatChangedNothingIsTakenBack) {
  AcDbObjectId kept = add(L"kept");
  db.beginUndoGroup();  // the command
  db.beginUndoGroup();
  { AcDbObjectPointer<TestMarker> m(kept, AcDb::kForWrite); }
  db.endUndoGroup();
  relabel(kept, L"after");
  db.endUndoGroup();
  EXPECT_EQ(db.undoGroupCount(), 1);
  ASSERT_TRUE(db.undoLastGroup());
  EXPECT_EQ(label(kept), L"kept");
}

TEST_F(Journal, AnObjectStillOpenWhenItsStepEndsCountsAsChanged) {
  AcDbObjectId kept = add(L"kept");
  db.beginUndoGroup();  // the command
  db.beginUndoGroup();
  TestMarker* m = nullptr;
  ASSERT_EQ(acdbOpenObject(m, kept, AcDb::kForWrite), Acad::eOk);
  db.endUndoGroup();
  m->label = L"changed while open";
  m->close();
  db.endUndoGroup();
  ASSERT_TRUE(db.undoLastGroup());
  EXPECT_EQ(label(kept), L"kept");
}

}  // namespace
