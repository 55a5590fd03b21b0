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
// its box is narrowed to its extents when a query first meets it. So the index
// of a drawing just read is made at about the cost of reading its entities'
// points, and can be made while the drawing is read.
//
// The index takes little memory, 20 bytes an entity: a box of floats, rounded
// outward from the extents and measured from an origin of the block's own so
// that it stays close at site coordinates, and the entity's place in its
// block's entity list, which also gives the order of the answers; the
// entity's stub names its box in the tree. A query finds the entities whose
// boxes meet it and answers with the exact extents of those whose extents do.
//
// No box holds a ray or an unbounded line, nor all that a reference to a
// block holding one shows: such entities are also filed, by their places, as
// reaching anywhere, so that a search through a block meets them wherever it
// looks (queryFiled), while the box of a reference still stands for what it
// shows within bounds.
#include <cmath>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "db/extents.h"
#include "db/objectid.h"
#include "ge/boxtree.h"

class AcDbBlockReference;
class AcDbBlockTableRecord;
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
  // An entity left the entity list of `block` (undo of its creation): the
  // places of those after it change.
  void noteListShrunk(AcDbStub* block);
  // Everything is read again before the next query.
  void invalidate();

  // A drawing being read from a file gets its index as it is read, so that
  // the index is ready when the reading ends: beginReading indexes what the
  // blocks hold so far, each entity appended to a space after it is indexed
  // as it is read (its data still at hand), and endReading packs the trees.
  // What the reading itself changes meanwhile is not noted as a change.
  // `objects`: as many as the file holds, room for model space's entities.
  void beginReading(size_t objects);
  void entityRead(AcDbStub* entity, AcDbStub* space);
  // `complete`: every entity appended to a space since beginReading was
  // given to entityRead, and nothing indexed has changed since; otherwise
  // (or without beginReading) the index is made from the whole drawing.
  void endReading(bool complete);
  // Takes the index of the database whose objects this one's database took.
  void swap(AcDbSpatialIndex& other);
  // Whether the next query is answered without reading any entity again.
  bool isCurrent() const { return !stale_ && !reading_ && changed_.empty(); }

  // The entities of `block` whose extents meet, in x and y, the box spanned
  // by the two corners (touching counts), in the block's own order, with
  // their extents. Erased entities and entities without extents are not in
  // the index.
  std::vector<AcDbIndexedEntity> query(AcDbObjectId block, const AcGePoint3d& corner1, const AcGePoint3d& corner2);
  // The entities whose boxes as filed meet the box, each with its box as
  // filed (in x and y; in z, the range of the block's), and those filed as
  // reaching anywhere, each with an empty box, in the block's own order: no
  // entity's extents are read, and those filed under quick boxes stay so.
  std::vector<AcDbIndexedEntity> queryFiled(AcDbObjectId block, const AcGePoint3d& corner1,
                                            const AcGePoint3d& corner2);
  // The box (x and y) of the extents of every entity of `block` that the
  // index holds; false when it holds none.
  bool bounds(AcDbObjectId block, AcGePoint3d& lower, AcGePoint3d& upper);

 private:
  // An entity's entry in its block's tree: its place in the block's entity
  // list, and whether its box is a quick box.
  struct Entry {
    std::uint32_t place : 31;
    std::uint32_t quick : 1;
  };
  using Tree = korvel::BoxTree<Entry, korvel::Box2f>;
  // Under which transforms the extents of a transformed copy of each entity
  // of a block lie in the transformed box of the entity's own: any that keeps
  // the xy plane and the z axis where they are (a reference of the world's
  // normal, scaled unevenly or mirrored), only turns, uniform scales and
  // moves, or none known.
  enum class Copies : unsigned char { kUnknown, kAnyFlat, kSimilar, kNone };
  struct Space {
    AcDbStub* block = nullptr;
    Tree tree;
    // Where the boxes are measured from: the corner of the first box filed.
    double originX = 0.0, originY = 0.0;
    bool hasOrigin = false;
    bool isDefinition = false;  // a block definition, which references show
    bool filled = false;        // every entity of the block has been indexed once
    // Its entities are being indexed: the box its tree holds is not yet the block's.
    bool filling = false;
    bool shrunk = false;        // entities left the list: the places are found again
    Copies copies = Copies::kUnknown;
    // The z range of every box the space has held (it only widens).
    double zLow = HUGE_VAL, zHigh = -HUGE_VAL;
    // The bounds of the extents, while known.
    bool boundsKnown = false;
    korvel::Box2d bounds;
    // The entities filed as reaching anywhere (see reachesAnywhere), with
    // their places in the block's list, in its order.
    std::vector<std::pair<std::uint32_t, AcDbStub*>> anywhere;
  };

  void catchUp();
  // The space of `block`, caught up and packed as a query needs it, and the
  // places in its list of the entities whose boxes meet `want`, in order;
  // null for a block the index has no space of.
  Space* spaceMeeting(AcDbObjectId block, const korvel::Box2d& want, std::vector<std::uint32_t>& places);
  void rebuild();
  // Indexes every entity of every block not indexed yet, and packs the trees.
  void fillAll();
  // Indexes every entity of a block, the blocks its references show first.
  void fill(Space& space);
  void refreshStub(AcDbStub* stub);
  // Reads the entity's extents again, as an entity of `space` at `place` in
  // its list (found there when not given).
  void refreshEntity(AcDbStub* entity, Space& space, std::optional<std::uint32_t> place = std::nullopt);
  // A block definition's entities changed: its references are read again.
  void noteDefinitionChanged(Space& space);
  // The box of floats that holds a box of the space, the first setting the
  // space's origin.
  static korvel::Box2f boxOf(Space& space, const korvel::Box2d& box);
  // A box of floats of the space as a box of the drawing that holds it (z: the range of the space's boxes).
  static AcDbExtents drawingBox(const Space& space, const korvel::Box2f& box);
  // Files the entity, at its place in the space's list, under its quick box
  // where it has one, else under its extents, and as reaching anywhere
  // where it does.
  void index(AcDbStub* entity, Space& space, std::uint32_t place);
  void unindex(AcDbStub* entity, Space& space);
  // Whether the entity may meet what lies anywhere, whatever box holds its
  // extents: a ray or an unbounded line, or a reference (a grid among them)
  // to a block that holds an entity filed so, as the index holds that
  // block now (one being filled, on a loop of blocks, as far as it is).
  bool reachesAnywhere(const AcDbEntity& entity);
  // The entity's handle in the space's tree, when the space holds it.
  bool handleIn(const Space& space, const AcDbStub* entity, size_t& handle) const;
  // Whether the space files the entity as reaching anywhere; its place there.
  static bool anywhereIn(const Space& space, const AcDbStub* entity, std::uint32_t* place = nullptr);
  // Whether the space files the entity at all, and at which place.
  bool filedIn(const Space& space, const AcDbStub* entity, std::uint32_t* place = nullptr) const;
  // The space that files the entity, if any.
  Space* holderOf(AcDbStub* entity);
  // The exact extents of an entity the space holds; one filed under its
  // quick box is filed under its extents from then on.
  bool settle(Space& space, size_t handle, AcDbStub* entity, AcDbExtents& extents);
  // The quick box of an entity (kBox); kNothing for a reference whose block
  // holds nothing with a box, which shows nothing however many copies of
  // it nest there; kMeasure when its extents must be measured.
  enum class Quick { kBox, kNothing, kMeasure };
  Quick quickBox(const AcDbEntity& entity, AcDbExtents& box);
  Quick referenceBox(const AcDbBlockReference& reference, AcDbExtents& box);
  // Carries a box of the block a reference shows (an empty one stays
  // empty) to where the reference shows it; false when the copies of what
  // the block holds may reach outside the box so carried.
  static bool carry(const AcDbBlockReference& reference, const AcGePoint3d& origin, Copies copies, AcDbExtents& box);
  Copies copiesOf(AcDbStub* block);
  static Copies copiesOfEntity(const AcDbObject& entity);
  korvel::Box2d exactBounds(Space& space);
  // The places of a space's entities found again after entities left its list.
  void findPlacesAgain(Space& space);
  // The place of an entity in its space's list, when it is there.
  bool placeOf(const Space& space, const AcDbStub* entity, std::uint32_t& place);
  void forgetPlaces();
  // Packs the space's tree, telling each entity's stub its new handle.
  void packTree(Space& space);
  void forget(AcDbStub* entity);
  // References to changed block definitions, and the blocks holding them, read again.
  void refreshReferences();
  Space& spaceOf(AcDbStub* block);

  AcDbDatabase& db_;
  bool stale_ = true;
  bool reading_ = false;  // between beginReading and endReading
  std::vector<AcDbStub*> changed_;
  std::unordered_set<AcDbStub*> changedDefinitions_;
  std::unordered_map<AcDbStub*, Space> spaces_;
  std::vector<Space*> shrunk_;  // spaces whose lists lost entities since the last catch-up
  Space* lastSpace_ = nullptr;  // the space last asked for, as reading asks for one many times over
  // The places of a space's entities by stub, made when many are sought at once.
  const Space* placesOf_ = nullptr;
  std::vector<std::pair<const AcDbStub*, std::uint32_t>> places_;
};
