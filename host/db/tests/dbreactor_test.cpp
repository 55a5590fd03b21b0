/*
 * Checks which appended objects a database reports to its reactors, in what order and at what
 * moment. A recording reactor notes each id and owner as it is told, and the tests compare those
 * notes with the ids that the appends returned. A reactor hears nothing until it is added.
 */
#include <gtest/gtest.h>

#include <vector>

#include "db/database.h"
#include "db/open.h"
#include "db/dbreactor.h"
#include "db/xrecord.h"
#include "test_entity.h"

namespace {

// Keeps what it is told: the ids appended, and the owner each already had.
struct Recorder : AcDbDatabaseReactor {
  std::vector<AcDbObjectId> appended;
  std::vector<AcDbObjectId> owners;
  // When set, the reactor takes itself off this database during its first notice; when null it
  // stays attached.
  AcDbDatabase* detachFrom = nullptr;
  void objectAppended(const AcDbDatabase* db, const AcDbObject* obj) override {
    appended.push_back(obj->objectId());
    owners.push_back(obj->ownerId());
    EXPECT_EQ(obj->database(), db);
    if (detachFrom) detachFrom->removeReactor(this);
  }
};

struct DatabaseReactor : ::testing::Test {
  AcDbDatabase db;
  Recorder recorder;
  void SetUp() override { acdbHostApplicationServices()->setWorkingDatabase(&db); }
  // Runs before the members are destroyed, so the working database never points to one that is
  // gone.
  void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

  AcDbObjectId addMarker() {
    AcDbObjectPointer<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
    auto* m = new TestMarker();
    AcDbObjectId id;
    EXPECT_EQ(space->appendAcDbEntity(id, m), Acad::eOk);
    m->close();
    return id;
  }
};

TEST_F(DatabaseReactor, IsToldOfEveryAppendedObjectInOrder) {
  db.addReactor(&recorder);
  // Added twice on purpose: each object must still be reported once.
  db.addReactor(&recorder);
  AcDbObjectId first = addMarker();
  AcDbObjectId second = addMarker();
  auto* record = new AcDbXrecord();
  AcDbObjectId third;
  ASSERT_EQ(db.addAcDbObject(third, record), Acad::eOk);
  record->close();
  EXPECT_EQ(recorder.appended, (std::vector<AcDbObjectId>{first, second, third}));
  // An entity is announced once it belongs to its block.
  EXPECT_EQ(recorder.owners[0], db.modelSpaceId());
  EXPECT_EQ(recorder.owners[1], db.modelSpaceId());
}

TEST_F(DatabaseReactor, IsNoLongerToldOnceRemoved) {
  db.addReactor(&recorder);
  AcDbObjectId first = addMarker();
  db.removeReactor(&recorder);
  // Removing a reactor that is no longer attached changes nothing.
  db.removeReactor(&recorder);
  addMarker();
  EXPECT_EQ(recorder.appended, std::vector<AcDbObjectId>{first});
}

TEST_F(DatabaseReactor, MayRemoveItselfWhileTold) {
  Recorder other;
  recorder.detachFrom = &db;
  db.addReactor(&recorder);
  // Added after the one that leaves, so the removal during the notice must not make the database
  // skip it.
  db.addReactor(&other);
  AcDbObjectId first = addMarker();
  AcDbObjectId second = addMarker();
  EXPECT_EQ(recorder.appended, std::vector<AcDbObjectId>{first});
  EXPECT_EQ(other.appended, (std::vector<AcDbObjectId>{first, second}));
}

TEST_F(DatabaseReactor, OtherDatabasesDoNotTellIt) {
  db.addReactor(&recorder);
  // A second database that is not the working one, with no reactor added to it.
  AcDbDatabase side;
  AcDbObjectPointer<AcDbBlockTableRecord> space(side.modelSpaceId(), AcDb::kForWrite);
  auto* m = new TestMarker();
  ASSERT_EQ(space->appendAcDbEntity(m), Acad::eOk);
  m->close();
  EXPECT_TRUE(recorder.appended.empty());
}

}  // namespace
