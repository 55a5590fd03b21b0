#pragma once
// The spatial index of a drawing database: the extents of every entity of
// every block (model space, paper space and each block definition), kept in
// one box tree per block, so that "which entities meet this box" is answered
// without looking at the rest of the drawing.
//
// The database tells the index what may have changed: an object opened for
// write or created, erased or unerased through its owner, put back by undo,
// or the whole drawing (loaded from a file). Before each query the index reads
// the extents of those entities again; a change to a vertex or an attribute
// counts for the entity that owns it, and a change inside a block definition
// for every reference to that block (and to blocks that hold such references).
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "db/extents.h"
#include "db/objectid.h"
#include "ge/boxtree.h"

class AcDbDatabase;

// An entity with its extents, as the index found it.
struct AcDbIndexedEntity {
  AcDbObjectId id;
  AcDbExtents extents;
};

class AcDbSpatialIndex {
 public:
  explicit AcDbSpatialIndex(AcDbDatabase& db) : db_(db) {}
  AcDbSpatialIndex(const AcDbSpatialIndex&) = delete;
  AcDbSpatialIndex& operator=(const AcDbSpatialIndex&) = delete;

  // The object may have changed; its entity is read again before the next query.
  void noteChanged(AcDbStub* stub);
  // Everything is read again before the next query.
  void invalidate();

  // The entities of `block` whose extents meet, in x and y, the box spanned
  // by the two corners (touching counts), in the block's own order. Erased
  // entities and entities without extents are not in the index.
  std::vector<AcDbIndexedEntity> query(AcDbObjectId block, const AcGePoint3d& corner1, const AcGePoint3d& corner2);

 private:
  struct Slot;
  struct Space {
    korvel::BoxTree<Slot*> tree;
    bool isDefinition = false;  // a block definition, which references show
  };
  // What the index knows of one entity of a block, erased or not.
  struct Slot {
    AcDbStub* entity = nullptr;
    AcDbStub* space = nullptr;
    unsigned long long order = 0;  // rises along the block's entity list
    size_t handle = 0;             // in the space's tree, when indexed
    bool indexed = false;
    AcDbExtents extents;
    AcDbStub* references = nullptr;  // the block a block reference shows
  };

  void catchUp();
  void rebuild();
  void refreshStub(AcDbStub* stub);
  // Reads the entity's extents again, as an entity of `space`.
  void refreshEntity(AcDbStub* entity, AcDbStub* space);
  void unindex(Slot& slot);
  void index(Slot& slot);
  void forget(AcDbStub* entity);
  // References to changed block definitions, and the blocks holding them, read again.
  void refreshReferences();
  Space& spaceOf(AcDbStub* block);
  Slot& slotOf(AcDbStub* entity, AcDbStub* space);

  AcDbDatabase& db_;
  bool stale_ = true;
  std::vector<AcDbStub*> changed_;
  std::unordered_set<AcDbStub*> changedSet_;
  std::unordered_set<AcDbStub*> changedDefinitions_;
  std::unordered_map<AcDbStub*, Space> spaces_;
  std::unordered_map<AcDbStub*, Slot> slots_;
  unsigned long long nextOrder_ = 0;
};
