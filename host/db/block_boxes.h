#pragma once
// The box of what a block shows, in the block's own coordinates, each block
// measured once however many references show it: blocks that each insert
// the one below twice, 40 deep, show 2^40 copies of the bottom block's
// entities, and are measured here in as many steps as their lists hold.
//
// A block's box takes the extents of its entities (attribute definitions
// left out), the attributes its references show, and the box of the block
// each of those references shows, carried by the reference's transform
// (the box of its eight carried corners; for a grid, of those of its corner
// copies, see acdbCornerCopies). A copy of a line, a curve or a
// hatch is the image of the entity, so the carried box holds it; a text
// scaled unevenly or given a thickness may reach a little past it. A
// reference that closes a loop of blocks (to a block being measured) is
// left out, as a walk leaves it out: the box is that of what the block
// shows from the way the measure came into it, which another way in may
// exceed (only a damaged drawing's blocks loop).
#include <unordered_map>

#include "db/extents.h"
#include "ge/matrix3d.h"

class AcDbBlockReference;
struct AcDbStub;

namespace korvel {

class BlockBoxes {
 public:
  // The box of what the block shows; empty when it shows nothing.
  const AcDbExtents& of(const AcDbStub* block);
  // The box of what a reference shows, every copy of its block, placed by
  // `holderXform` (from the block holding the reference to where it is
  // shown).
  AcDbExtents shown(const AcDbBlockReference& reference, const AcGeMatrix3d& holderXform);

 private:
  std::unordered_map<const AcDbStub*, AcDbExtents> boxes_;
};

}  // namespace korvel
