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
//
// The extents of some entities cost far more to find than the rest: a block
// reference's are those of a transformed copy of everything its block holds,
// a hatch's and a spline's follow their curves point by point. Such an entity
// is first filed under a quick box that holds its extents (db/quick_bounds.h;
// for a reference, its block's box carried by the reference's transform), and
// its exact extents are found when a query first meets that box. So the index
// of a drawing just read is made at about the cost of reading its entities'
// points, and a query answers with exact extents as before.
#include <cmath>
#include <deque>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "db/extents.h"
#include "db/objectid.h"
#include "ge/boxtree.h"

class AcDbBlockReference;
class AcDbDatabase;
class AcDbEntity;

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
  // A box (x and y) around every entity of `block` that the index holds; false
  // when it holds none.
  bool bounds(AcDbObjectId block, AcGePoint3d& lower, AcGePoint3d& upper);

 private:
  struct Slot;
  // Under which transforms the extents of a transformed copy of each entity
  // of a block lie in the transformed box of the entity's own: any that keeps
  // the xy plane and the z axis where they are (a reference of the world's
  // normal, scaled unevenly or mirrored), only turns, uniform scales and
  // moves, or none known.
  enum class Copies : unsigned char { kUnknown, kAnyFlat, kSimilar, kNone };
  struct Space {
    korvel::BoxTree<Slot*> tree;
    bool isDefinition = false;  // a block definition, which references show
    bool filled = false;        // every entity of the block has been indexed once
    Copies copies = Copies::kUnknown;
    size_t quickCount = 0;  // entities filed under a quick box
    // The z range of every box the space has held (it only widens).
    double zLow = HUGE_VAL, zHigh = -HUGE_VAL;
  };
  // What the index knows of one entity of a block, erased or not; the
  // entity's stub names its slot.
  struct Slot {
    AcDbStub* entity = nullptr;
    AcDbStub* space = nullptr;
    unsigned long long order = 0;  // rises along the block's entity list
    size_t handle = 0;             // in the space's tree, when indexed
    bool indexed = false;
    bool quick = false;  // filed under a quick box, its exact extents not yet found
    double zLow = 0.0, zHigh = 0.0;  // the extents in z; the tree holds them in x and y
    AcDbStub* references = nullptr;  // the block a block reference shows
  };

  void catchUp();
  void rebuild();
  // Indexes every entity of a block, the blocks its references show first.
  void fill(AcDbStub* block);
  void refreshStub(AcDbStub* stub);
  // Reads the entity's extents again, as an entity of `space`.
  void refreshEntity(AcDbStub* entity, AcDbStub* space);
  // A block definition's entities changed: its references are read again.
  void noteDefinitionChanged(AcDbStub* block);
  void unindex(Slot& slot);
  // Files the entity under its quick box where it has one and `quickly`, else under its extents.
  void index(Slot& slot, bool quickly = true);
  // An entity filed under a quick box is filed under its exact extents.
  void settle(Slot& slot);
  // The quick box of an entity, false when it has none.
  bool quickBox(const AcDbEntity& entity, AcDbExtents& box);
  bool referenceBox(const AcDbBlockReference& reference, AcDbExtents& box);
  Copies copiesOf(AcDbStub* block);
  static Copies copiesOfEntity(const AcDbObject& entity);
  // Settles every entity whose quick box reaches beyond the extents of the
  // rest, so that the tree's bounds are those of the entities' extents.
  void settleBounds(Space& space);
  void forget(AcDbStub* entity);
  // References to changed block definitions, and the blocks holding them, read again.
  void refreshReferences();
  Space& spaceOf(AcDbStub* block);
  Slot* findSlot(const AcDbStub* entity);
  Slot& slotOf(AcDbStub* entity, AcDbStub* space);

  AcDbDatabase& db_;
  bool stale_ = true;
  std::vector<AcDbStub*> changed_;
  std::unordered_set<AcDbStub*> changedDefinitions_;
  std::unordered_map<AcDbStub*, Space> spaces_;
  std::deque<Slot> slots_;          // slot n is named by spatialSlot n + 1
  std::vector<size_t> freeSlots_;   // slots of forgotten entities, for reuse
  unsigned long long nextOrder_ = 0;
};
