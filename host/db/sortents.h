#pragma once
// AcDbSortentsTable: the draw order of a block's entities, kept in the
// block's extension dictionary under "ACAD_SORTENTS".
//
// In the drawing file the order is a sort handle per entity: entities are
// drawn in the order of their sort handles, an entity not listed sorting by
// its own handle, and a move hands the existing sort handles out again by
// place. In memory every entity of the block holds an ordered label instead,
// so that a move relabels only what it moves (and, when two neighbours leave
// no room between their labels, a short run after them): a move costs what it
// touches, not the size of the block. The undo journal keeps the labels a move
// changed, not a copy of the table.
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "db/open.h"

class AcDbSortentsTable : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(AcDbSortentsTable);
  AcDbSortentsTable();
  ACDB_DXF_FIELDS(AcDbSortentsTable)

  AcDbObjectId blockId() const { return state_.blockId; }
  Acad::ErrorStatus setBlockId(AcDbObjectId block);
  // The block's live entities in draw order, first drawn first.
  Acad::ErrorStatus getFullDrawOrder(AcDbObjectIdArray& ids, Adesk::UInt8 honorSortentsMask = 0) const;
  // The given entities go to the bottom (drawn first) or top (drawn last),
  // or just below or above the target, in the order they are given.
  Acad::ErrorStatus moveToBottom(const AcDbObjectIdArray& ids);
  Acad::ErrorStatus moveToTop(const AcDbObjectIdArray& ids);
  Acad::ErrorStatus moveBelow(const AcDbObjectIdArray& ids, AcDbObjectId target);
  Acad::ErrorStatus moveAbove(const AcDbObjectIdArray& ids, AcDbObjectId target);
  // The sort handle the drawing file gives the entity (a pass over the block).
  Acad::ErrorStatus getSortHandle(AcDbObjectId id, AcDbHandle& sortHandle) const;
  // Whether `a` is drawn before (under) `b`; entities of other blocks compare by handle.
  bool drawsBefore(AcDbObjectId a, AcDbObjectId b) const;

  bool journalsOwnChanges() const override { return true; }

 private:
  using Label = Adesk::UInt64;
  // Everything the table holds. The order is built from the block and the
  // sort handles read from the file when first needed.
  struct State {
    AcDbObjectId blockId;
    std::unordered_map<AcDbObjectId, AcDbHandle> fileKeys;  // sort handles as read
    bool built = false;
    std::map<Label, AcDbObjectId> order;
    std::unordered_map<AcDbObjectId, Label> labels;
    Label floor = 0, ceiling = 0;  // below and above every label given so far
  };
  class LabelChange;
  class StateChange;
  enum class Where { kBottom, kTop, kBelow, kAbove };

  Acad::ErrorStatus reorder(const AcDbObjectIdArray& ids, Where where, AcDbObjectId target);
  // Builds the order when needed and adds the block's entities appended since
  // (drawn last, as their new handles sort). False when the block is gone.
  bool refresh() const;
  bool isLive(AcDbObjectId id) const;
  // The live entities in draw order with the sort handle each is written with.
  std::vector<std::pair<AcDbObjectId, AcDbHandle>> sortHandles() const;
  // Labels for `count` entities between the labels lo and hi (exclusive),
  // relabelling the run from hi on when there is no room; false when the
  // label range is spent.
  bool labelsBetween(Label lo, std::optional<Label> hi, size_t count, std::vector<Label>& made,
                     std::vector<std::pair<AcDbObjectId, Label>>& relabelled);
  void setLabel(AcDbObjectId id, std::optional<Label> label) const;

  mutable State state_;
  // How far the block's entity list has been read, and its last id then.
  mutable int synced_ = 0;
  mutable AcDbObjectId lastSynced_;
};

namespace korvel {

// The block's live entities in the order it draws them, first drawn first:
// its sort table's order when it has one, else the order it holds them.
AcDbObjectIdArray drawOrderOf(AcDbObjectId block);
// The entities in the order their blocks draw them: those of one block in
// its draw order, the blocks in the order of their first entity among them.
AcDbObjectIdArray inDrawOrder(const AcDbObjectIdArray& ids);
// Whether the block that holds `a` draws it before (under) `b`, an erased
// entity where it was drawn; by handle where the block has no sort table,
// or for entities of different blocks.
bool drawsBefore(AcDbObjectId a, AcDbObjectId b);

}  // namespace korvel
