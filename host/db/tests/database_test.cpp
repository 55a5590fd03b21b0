/*
 * Runs the drawing database through its basic promises: open modes, locked layers, handles,
 * extended data, symbol names, dictionaries, groups, undo, transactions, cloning and the hand-over
 * of an object's identity. Every test gets a fresh database from the fixture, which also makes it
 * the working one, so calls without a database argument, such as acdbRegApp and acdbEntLast, act
 * on it. The usual path is to append a marker, keep its id and reopen it by that id to see what
 * was stored. Opens exclude one another, so where an object is closed matters as much as where it
 * is opened.
 */
#include <gtest/gtest.h>

#include "db/blocktable.h"
#include "db/database.h"
#include "db/entname.h"
#include "db/group.h"
#include "db/layer.h"
#include "db/transaction.h"
#include "db/xrecord.h"
#include "test_entity.h"

namespace {

struct Drawing : ::testing::Test {
  AcDbDatabase db;
  void SetUp() override { acdbHostApplicationServices()->setWorkingDatabase(&db); }

  // Gives back only the id, with the marker and model space both closed, so a test may open either
  // in whatever mode it needs. The checks are EXPECT and not ASSERT because a failing ASSERT
  // returns without a value, which a function returning an id cannot do. Once appended, the marker
  // belongs to the database: it is closed, not deleted.
  AcDbObjectId addMarker(const AcGePoint3d& p, const wchar_t* label = L"m") {
    AcDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    auto* m = new TestMarker();
    m->where = p;
    m->label = label;
    AcDbObjectId id;
    EXPECT_EQ(space->appendAcDbEntity(id, m), Acad::eOk);
    m->close();
    space->close();
    return id;
  }
};

TEST_F(Drawing, NewDatabaseHasTheDefaultObjects) {
  AcDbLayerTable* layers = nullptr;
  ASSERT_EQ(db.getLayerTable(layers), Acad::eOk);
  EXPECT_TRUE(layers->has(L"0"));
  layers->close();
  AcDbLinetypeTable* ltypes = nullptr;
  ASSERT_EQ(db.getLinetypeTable(ltypes), Acad::eOk);
  // One name is in capitals and one in small letters, so the lookup may not depend on how the
  // table spells them.
  for (const wchar_t* name : {L"BYLAYER", L"byblock", L"Continuous"}) EXPECT_TRUE(ltypes->has(name)) << name;
  ltypes->close();
  AcDbBlockTable* blocks = nullptr;
  ASSERT_EQ(db.getBlockTable(blocks), Acad::eOk);
  EXPECT_TRUE(blocks->has(L"*MODEL_SPACE"));
  EXPECT_TRUE(blocks->has(ACDB_PAPER_SPACE));
  blocks->close();
  EXPECT_FALSE(db.groupDictionaryId().isNull());
  EXPECT_EQ(acdbSymbolName(db.clayer()), L"0");
}

// Readers share an entity, while a writer needs it alone. The same entity is taken through both
// refusals: a write open while it is read, and a read open while it is written.
TEST_F(Drawing, OpenModesAreExclusiveForWriters) {
  AcDbObjectId id = addMarker({1, 2, 0});
  AcDbEntity *reader = nullptr, *second = nullptr, *writer = nullptr;
  ASSERT_EQ(acdbOpenAcDbEntity(reader, id, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(acdbOpenAcDbEntity(second, id, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(acdbOpenAcDbEntity(writer, id, AcDb::kForWrite), Acad::eWasOpenForRead);
  EXPECT_EQ(writer, nullptr);
  // An upgrade needs its caller to be the sole reader. With two read opens it is refused and both
  // stay as they were; after the second is closed the same call on the same pointer succeeds.
  EXPECT_EQ(reader->upgradeOpen(), Acad::eHadMultipleReaders);
  second->close();
  EXPECT_EQ(reader->upgradeOpen(), Acad::eOk);
  EXPECT_EQ(acdbOpenAcDbEntity(second, id, AcDb::kForRead), Acad::eWasOpenForWrite);
  // One close is enough, since the upgrade changed the mode of the existing open and added none.
  reader->close();
}

TEST_F(Drawing, OpenChecksClassAndErasure) {
  AcDbObjectId id = addMarker({0, 0, 0});
  AcDbLayerTableRecord* layer = nullptr;
  // A refused open leaves nothing open behind it: the write open of the same id in the block below
  // still succeeds.
  EXPECT_EQ(acdbOpenObject(layer, id), Acad::eNotThatKindOfClass);
  EXPECT_EQ(acdbOpenObject(layer, AcDbObjectId()), Acad::eNullObjectId);
  {
    // The braces matter: the pointer closes the entity when it goes out of scope, and while it was
    // open for write the read opens that follow would be refused for that reason and not for the
    // erasure.
    AcDbEntityPointer ent(id, AcDb::kForWrite);
    ASSERT_EQ(ent.openStatus(), Acad::eOk);
    EXPECT_EQ(ent->erase(), Acad::eOk);
  }
  AcDbEntity* ent = nullptr;
  EXPECT_EQ(acdbOpenAcDbEntity(ent, id, AcDb::kForRead), Acad::eWasErased);
  // The last argument admits erased objects. The id outlives the erasure, so the entity can still
  // be reached through it.
  EXPECT_EQ(acdbOpenAcDbEntity(ent, id, AcDb::kForRead, true), Acad::eOk);
  ent->close();
}

// Layer 0 locked or unlocked, through its own write open.
void lockLayerZero(AcDbDatabase& db, bool locked) {
  AcDbLayerTableRecord* zero = nullptr;
  // A failing ASSERT leaves only this helper; the calling test would carry on with the layer
  // unchanged.
  ASSERT_EQ(acdbOpenObject(zero, db.layerZero(), AcDb::kForWrite), Acad::eOk);
  zero->setIsLocked(locked);
  zero->close();
}

// An entity on a locked layer is written by no path: neither a write open,
// nor an upgrade of a read open, nor a transaction's; it is read as ever, and
// written again once its layer is unlocked.
TEST_F(Drawing, LockedLayerRefusesWriteOpen) {
  AcDbObjectId id = addMarker({0, 0, 0});
  lockLayerZero(db, true);
  AcDbEntity* ent = nullptr;
  EXPECT_EQ(acdbOpenAcDbEntity(ent, id, AcDb::kForWrite), Acad::eOnLockedLayer);
  ASSERT_EQ(acdbOpenAcDbEntity(ent, id, AcDb::kForRead), Acad::eOk);
  // The refused upgrade leaves the read open in force, which is why the entity still has to be
  // closed once afterwards.
  EXPECT_EQ(ent->upgradeOpen(), Acad::eOnLockedLayer);
  EXPECT_FALSE(ent->isOpenForWrite());
  ent->close();
  // Asking a transaction first for read and then for write is its own form of upgrade. The object
  // it hands out is not closed here: ending the transaction does that, and the write open at the
  // end of the test relies on it.
  AcTransaction* transaction = db.transactionManager()->startTransaction();
  AcDbObject* held = nullptr;
  ASSERT_EQ(transaction->getObject(held, id, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(transaction->getObject(held, id, AcDb::kForWrite), Acad::eOnLockedLayer);
  db.transactionManager()->endTransaction();
  lockLayerZero(db, false);
  ASSERT_EQ(acdbOpenAcDbEntity(ent, id, AcDb::kForWrite), Acad::eOk);
  ent->close();
}

TEST_F(Drawing, HandlesAreHexText) {
  AcDbObjectId id = addMarker({0, 0, 0});
  // Room for sixteen hex digits, which is 64 bits, and the terminating null.
  wchar_t buf[17];
  id.handle().getIntoAsciiBuffer(buf);
  AcDbObjectId back;
  ASSERT_EQ(db.getAcDbObjectId(back, false, AcDbHandle(buf)), Acad::eOk);
  EXPECT_EQ(back, id);
  AcDbHandle h;
  // One wrong digit spoils the whole text: the leading 12 is not taken as a value.
  EXPECT_FALSE(AcDbHandle::fromHex(L"12G", h));
  AcDbHandle(0xABCDEFull).getIntoAsciiBuffer(buf);
  EXPECT_STREQ(buf, L"ABCDEF");
}

TEST_F(Drawing, XdataNeedsRegisteredAppAndReplacesPerApp) {
  AcDbObjectId id = addMarker({0, 0, 0});
  AcDbEntityPointer ent(id, AcDb::kForWrite);
  // Group 1001 names the application and the groups after it are that application's data; the
  // closing 0 ends the argument list and is not an item.
  ResbufChain data(acutBuildList(1001, L"KORVEL", 1000, L"a", 1070, 5, 0));
  // The refused call leaves the chain with its holder, so the very same chain can be offered again
  // once the name is registered.
  EXPECT_EQ(ent->setXData(data.get()), Acad::eRegappIdNotFound);
  ASSERT_EQ(acdbRegApp(L"KORVEL"), RTNORM);
  ASSERT_EQ(acdbRegApp(L"OTHER"), RTNORM);
  ASSERT_EQ(ent->setXData(data.get()), Acad::eOk);
  ResbufChain other(acutBuildList(1001, L"OTHER", 1040, 2.5, 0));
  ASSERT_EQ(ent->setXData(other.get()), Acad::eOk);
  // Setting data replaces the application's whole list and does not merge into it. The first list
  // held "a" and 5; after this one, found in spite of its small letters, only the name and "b"
  // remain, so the chain read back ends after its second item.
  ResbufChain replaced(acutBuildList(1001, L"korvel", 1000, L"b", 0));
  ASSERT_EQ(ent->setXData(replaced.get()), Acad::eOk);
  ResbufChain got(ent->xData(L"KORVEL"));
  ASSERT_NE(got.get(), nullptr);
  ASSERT_NE(got.get()->rbnext, nullptr);
  EXPECT_STREQ(got.get()->rbnext->resval.rstring, L"b");
  EXPECT_EQ(got.get()->rbnext->rbnext, nullptr);
  // A name with nothing after it removes that application's data and leaves the other's alone.
  ResbufChain drop(acutBuildList(1001, L"OTHER", 0));
  ASSERT_EQ(ent->setXData(drop.get()), Acad::eOk);
  EXPECT_FALSE(ent->hasXData(L"OTHER"));
  EXPECT_TRUE(ent->hasXData(L"KORVEL"));
}

TEST_F(Drawing, SymbolNamesAreCheckedAndCaseInsensitive) {
  AcDbLayerTable* layers = nullptr;
  ASSERT_EQ(db.getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
  auto* a = new AcDbLayerTableRecord();
  // The refused name does no harm to the record, which takes a valid one next and is added under
  // it.
  EXPECT_EQ(a->setName(L"bad<name"), Acad::eInvalidInput);
  ASSERT_EQ(a->setName(L"道路中心线"), Acad::eOk);
  ASSERT_EQ(layers->add(a), Acad::eOk);
  a->close();
  auto* b = new AcDbLayerTableRecord();
  b->setName(L"Roads");
  ASSERT_EQ(layers->add(b), Acad::eOk);
  b->close();
  auto* dup = new AcDbLayerTableRecord();
  dup->setName(L"ROADS");
  EXPECT_EQ(layers->add(dup), Acad::eDuplicateRecordName);
  // A record the table refused still belongs to the caller and is deleted; the accepted ones
  // belong to the table and are only closed.
  delete dup;
  AcDbObjectId id;
  EXPECT_EQ(layers->getAt(L"roads", id), Acad::eOk);
  layers->close();
}

TEST_F(Drawing, EntLastIsTheNewestLiveEntity) {
  AcDbObjectId first = addMarker({0, 0, 0});
  AcDbObjectId second = addMarker({1, 0, 0});
  ads_name last;
  ASSERT_EQ(acdbEntLast(last), RTNORM);
  AcDbObjectId id;
  ASSERT_EQ(acdbGetObjectId(id, last), Acad::eOk);
  EXPECT_EQ(id, second);
  // The deletion works through the name just found, which the next acdbEntLast overwrites. The
  // erased marker is passed over, so the answer falls back to the one appended before it.
  ASSERT_EQ(acdbEntDel(last), RTNORM);
  ASSERT_EQ(acdbEntLast(last), RTNORM);
  acdbGetObjectId(id, last);
  EXPECT_EQ(id, first);
}

TEST_F(Drawing, UndoGroupRestoresChangesErasuresAndCreations) {
  AcDbObjectId kept = addMarker({1, 1, 0}, L"kept");
  // The first marker exists before the group begins, so undoing must restore it and not take it
  // away; the one added within the group must vanish.
  db.beginUndoGroup();
  {
    // Closed by the end of the braces, so that the same marker can be opened again below to be
    // erased. Undo then has two steps to reverse on one object: the erasure and the changed
    // values.
    AcDbObjectPointer<TestMarker> m(kept, AcDb::kForWrite);
    m->where.set(9, 9, 9);
    m->label = L"changed";
    m->setColorIndex(1);
  }
  AcDbObjectId added = addMarker({5, 5, 0});
  {
    AcDbEntityPointer ent(kept, AcDb::kForWrite);
    ent->erase();
  }
  db.endUndoGroup();
  ASSERT_TRUE(db.undoLastGroup());
  AcDbObjectPointer<TestMarker> m(kept);
  ASSERT_EQ(m.openStatus(), Acad::eOk);
  EXPECT_EQ(m->where, AcGePoint3d(1, 1, 0));
  EXPECT_EQ(m->label, L"kept");
  // 256 is the colour index that stands for ByLayer, which the marker had before it was set to 1.
  EXPECT_EQ(m->colorIndex(), 256);
  EXPECT_FALSE(added.isValid());
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId()), Acad::eOk);
  // Just the first marker is left: the undone creation is gone from the block's list as well as
  // from its id.
  EXPECT_EQ(space->entityIds().length(), 1);
  space->close();
}

// Keys are found whatever their letter case, also after entries were replaced or removed and among many.
TEST_F(Drawing, DictionaryKeysAreFoundAfterReplacementAndRemoval) {
  AcDbDictionary* dict = nullptr;
  ASSERT_EQ(db.getNamedObjectsDictionary(dict, AcDb::kForWrite), Acad::eOk);
  std::vector<AcDbObjectId> ids;
  for (int k = 0; k < 300; ++k) {
    AcDbObjectId id;
    ASSERT_EQ(dict->setAt((L"Key" + std::to_wstring(k)).c_str(), new AcDbXrecord(), id), Acad::eOk);
    ids.push_back(id);
  }
  AcDbObjectId found;
  ASSERT_EQ(dict->getAt(L"KEY299", found), Acad::eOk);
  EXPECT_EQ(found, ids[299]);
  AcDbObjectId replaced;
  // In small letters, the key must still hit the entry made as Key7 and put the new record in its
  // place, so that either spelling leads to the new id.
  ASSERT_EQ(dict->setAt(L"key7", new AcDbXrecord(), replaced), Acad::eOk);
  ASSERT_EQ(dict->getAt(L"Key7", found), Acad::eOk);
  EXPECT_EQ(found, replaced);
  ASSERT_EQ(dict->remove(L"KEY8"), Acad::eOk);
  EXPECT_EQ(dict->getAt(L"key8", found), Acad::eKeyNotFound);
  // The neighbours of a removed entry are looked up because a removal may move entries: key9 must
  // still lead to its own id and not to the one beside it.
  ASSERT_EQ(dict->getAt(L"key9", found), Acad::eOk);
  EXPECT_EQ(found, ids[9]);
  // Removal by id has to drop the key too, just as removal by key does.
  ASSERT_EQ(dict->remove(ids[10]), Acad::eOk);
  EXPECT_EQ(dict->getAt(L"Key10", found), Acad::eKeyNotFound);
  ASSERT_EQ(dict->getAt(L"Key11", found), Acad::eOk);
  EXPECT_EQ(found, ids[11]);
  dict->close();
}

TEST_F(Drawing, AnonymousGroupsGetFreshNames) {
  AcDbObjectId ent = addMarker({0, 0, 0});
  AcDbDictionary* groups = nullptr;
  ASSERT_EQ(db.getGroupDictionary(groups, AcDb::kForWrite), Acad::eOk);
  std::vector<std::wstring> names;
  for (int k = 0; k < 2; ++k) {
    auto* g = new AcDbGroup();
    AcDbObjectId id;
    // A leading star asks for a generated name: the dictionary keeps the prefix and completes it,
    // so two requests with the same text make two entries.
    ASSERT_EQ(groups->setAt(L"*Table", g, id), Acad::eOk);
    EXPECT_EQ(g->append(ent), Acad::eOk);
    // An entity may be in several groups, as this one is after the second round, but only once in
    // each.
    EXPECT_EQ(g->append(ent), Acad::eDuplicateKey);
    EXPECT_TRUE(g->isAnonymous());
    names.push_back(g->name());
    g->close();
  }
  groups->close();
  EXPECT_NE(names[0], names[1]);
  EXPECT_EQ(names[0].substr(0, 6), L"*Table");
}

// Membership follows every way in and out: removed members can be added again, duplicates stay refused.
TEST_F(Drawing, GroupMembershipFollowsRemovalAndClearing) {
  const AcDbObjectId a = addMarker({0, 0, 0}), b = addMarker({1, 0, 0}), c = addMarker({2, 0, 0});
  // The group lives on the stack and is put in no dictionary; its membership works without one.
  AcDbGroup g;
  ASSERT_EQ(g.append(a), Acad::eOk);
  ASSERT_EQ(g.append(b), Acad::eOk);
  ASSERT_EQ(g.append(c), Acad::eOk);
  EXPECT_EQ(g.append(b), Acad::eDuplicateKey);
  ASSERT_EQ(g.remove(b), Acad::eOk);
  EXPECT_FALSE(g.has(b));
  EXPECT_EQ(g.append(b), Acad::eOk);
  // The members are now a, c, b, as b was added again at the end, so position 0 is a.
  ASSERT_EQ(g.removeAt(0), Acad::eOk);
  EXPECT_FALSE(g.has(a));
  EXPECT_TRUE(g.has(c));
  EXPECT_EQ(g.prepend(a), Acad::eOk);
  AcDbObjectIdArray both;
  both.append(c);
  // The array form refuses an id that is already a member, and takes the same array once the group
  // is cleared.
  EXPECT_EQ(g.append(both), Acad::eDuplicateKey);
  ASSERT_EQ(g.clear(), Acad::eOk);
  EXPECT_FALSE(g.has(c));
  EXPECT_EQ(g.append(both), Acad::eOk);
}

TEST_F(Drawing, AnonymousGroupNamesTakeTheSmallestFreeNumber) {
  AcDbDictionary* groups = nullptr;
  ASSERT_EQ(db.getGroupDictionary(groups, AcDb::kForWrite), Acad::eOk);
  // Returns the name the dictionary settled on, which is read after setAt and before the group is
  // closed.
  auto make = [&](const wchar_t* name) {
    auto* g = new AcDbGroup();
    AcDbObjectId id;
    EXPECT_EQ(groups->setAt(name, g, id), Acad::eOk);
    std::wstring made = g->name();
    g->close();
    return made;
  };
  // Thousands of rows of trees or fills each make a group: the names stay numbered in order.
  for (int k = 1; k <= 3000; ++k) ASSERT_EQ(make(L"*Row"), L"*Row" + std::to_wstring(k));
  // Removing number 2 of 3000 leaves a gap. The next group fills it, and the one after goes past
  // the highest number, to 3001. Each prefix is numbered by itself, so another one starts at 1.
  EXPECT_EQ(groups->remove(L"*ROW2"), Acad::eOk);
  EXPECT_EQ(make(L"*Row"), L"*Row2");
  EXPECT_EQ(make(L"*Row"), L"*Row3001");
  EXPECT_EQ(make(L"*Other"), L"*Other1");
  groups->close();
}

TEST_F(Drawing, AnonymousBlocksCountOnPerPrefix) {
  AcDbBlockTable* blocks = nullptr;
  ASSERT_EQ(db.getBlockTable(blocks, AcDb::kForWrite), Acad::eOk);
  std::vector<std::wstring> names;
  for (const wchar_t* prefix : {L"*X", L"*X", L"*Y", L"*X"}) {
    auto* block = new AcDbBlockTableRecord();
    ASSERT_EQ(block->setName(prefix), Acad::eOk);
    AcDbObjectId id;
    ASSERT_EQ(blocks->add(id, block), Acad::eOk);
    // The name must be read after the add, which is where the bare prefix gets its number. The two
    // X blocks become 1 and 2, Y starts at 1, and the last X goes on with 3 although a Y came
    // between.
    names.push_back(block->name().c_str());
    block->close();
  }
  blocks->close();
  EXPECT_EQ(names, (std::vector<std::wstring>{L"*X1", L"*X2", L"*Y1", L"*X3"}));
}

TEST_F(Drawing, CloneCopiesCustomDataThroughTheDwgStream) {
  TestMarker m;
  m.where.set(3, 4, 5);
  m.label = L"树";
  m.count = 42;
  m.setColorIndex(3);
  // The source is on the stack and in no database, so cloning has to work without one. The copy is
  // a new object owned by the caller.
  std::unique_ptr<TestMarker> copy(TestMarker::cast(m.clone()));
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->where, m.where);
  EXPECT_EQ(copy->label, L"树");
  EXPECT_EQ(copy->count, 42);
  EXPECT_EQ(copy->colorIndex(), 3);
}

}  // namespace

#include "db/transaction.h"

namespace {

TEST_F(Drawing, AbortedTransactionPutsEverythingBack) {
  AcDbObjectId kept = addMarker({1, 1, 0}, L"kept");
  AcDbTransactionManager* tm = actrTransactionManager;
  ASSERT_NE(tm, nullptr);
  tm->startTransaction();
  AcDbObject* obj = nullptr;
  ASSERT_EQ(tm->getObject(obj, kept, AcDb::kForRead), Acad::eOk);
  AcDbObject* again = nullptr;
  // Both requests give the same pointer: the second raises the mode of the object the transaction
  // already holds and makes no second open.
  ASSERT_EQ(tm->getObject(again, kept, AcDb::kForWrite), Acad::eOk);
  EXPECT_EQ(obj, again);
  TestMarker::cast(again)->label = L"changed";
  AcDbObject* spaceObj = nullptr;
  ASSERT_EQ(tm->getObject(spaceObj, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  auto* space = AcDbBlockTableRecord::cast(spaceObj);
  auto* added = new TestMarker();
  AcDbObjectId addedId;
  ASSERT_EQ(space->appendAcDbEntity(addedId, added), Acad::eOk);
  // Puts the new marker in the transaction's hands, so this test neither closes nor deletes it;
  // the abort undoes its creation.
  ASSERT_EQ(tm->addNewlyCreatedDBRObject(added), Acad::eOk);
  ASSERT_EQ(tm->abortTransaction(), Acad::eOk);
  EXPECT_EQ(tm->numActiveTransactions(), 0);
  EXPECT_FALSE(addedId.isValid());
  AcDbObjectPointer<TestMarker> m(kept);
  ASSERT_EQ(m.openStatus(), Acad::eOk);
  EXPECT_EQ(m->label, L"kept");
}

TEST_F(Drawing, EndedTransactionClosesItsObjects) {
  AcDbObjectId id = addMarker({0, 0, 0});
  AcDbTransactionManager* tm = actrTransactionManager;
  tm->startTransaction();
  AcDbObject* obj = nullptr;
  ASSERT_EQ(tm->getObject(obj, id, AcDb::kForWrite), Acad::eOk);
  TestMarker::cast(obj)->count = 7;
  ASSERT_EQ(tm->endTransaction(), Acad::eOk);
  // The first call ended the only transaction, so a second has nothing to end and says so without
  // touching anything.
  EXPECT_EQ(tm->endTransaction(), Acad::eNoActiveTransactions);
  // Opening for write succeeds only because ending the transaction closed the object it held for
  // write.
  AcDbObjectPointer<TestMarker> m(id, AcDb::kForWrite);
  ASSERT_EQ(m.openStatus(), Acad::eOk);
  EXPECT_EQ(m->count, 7);
}

}  // namespace

namespace {

TEST_F(Drawing, HandOverKeepsIdAndHandleAndUndoesBack) {
  AcDbObjectId id = addMarker({2, 2, 0}, L"old");
  AcDbHandle handle = id.handle();
  db.beginUndoGroup();
  TestMarker* old = nullptr;
  ASSERT_EQ(acdbOpenObject(old, id, AcDb::kForWrite), Acad::eOk);
  auto* replacement = new TestMarker();
  replacement->label = L"new";
  // The replacement takes over the id and handle and stays open, so it is closed below. The old
  // object leaves the database and becomes the caller's, hence the delete where a close would be
  // usual.
  ASSERT_EQ(old->handOverTo(replacement), Acad::eOk);
  delete old;
  EXPECT_EQ(replacement->objectId(), id);
  EXPECT_EQ(replacement->handle(), handle);
  replacement->close();
  db.endUndoGroup();
  EXPECT_EQ(AcDbObjectPointer<TestMarker>(id)->label, L"new");
  ASSERT_TRUE(db.undoLastGroup());
  // The old label comes back under the same id although the object that carried it was deleted, so
  // the undo does not depend on that object.
  EXPECT_EQ(AcDbObjectPointer<TestMarker>(id)->label, L"old");
}

}  // namespace
