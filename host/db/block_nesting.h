#pragma once
// How blocks nest: a block's entities may be references to other blocks,
// whose entities may be references again, to any depth, and a drawing of
// another program (or a damaged one) may hold a block that contains itself,
// directly or through other blocks. Whatever walks into the blocks a
// reference shows walks here: with a stack of its own, so that blocks nested
// tens of thousands deep need no deeper call stack than one, and passing over
// a reference to a block the walk is already inside, which would otherwise
// show its block again without end.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "db/objectid.h"
#include "ge/matrix3d.h"

class AcDbAttribute;
class AcDbBlockReference;
class AcDbBlockTableRecord;
class AcDbDatabase;
class AcDbEntity;

namespace korvel {

// The block a reference shows; null when it names none, or an erased one.
const AcDbBlockTableRecord* blockShownBy(const AcDbBlockReference& reference);

// The entities of a block, in its order; none for a stub that is no block.
const AcDbObjectIdArray& entitiesOf(const AcDbStub* block);

// The attributes a reference shows: those neither erased nor invisible, in
// its order.
void forEachShownAttribute(const AcDbBlockReference& reference,
                           const std::function<void(const AcDbAttribute&)>& visit);

// What a reference shows, in the order it draws it: each entity of its block
// (attribute definitions left out, but for those every reference shows, see
// AcDbAttributeDefinition::isShownByReferences) with the transform from the
// block to the world (`parentXform` times the reference's block transform),
// the block of a reference among them walked into in its place, and after a
// block's entities the attributes of the reference that shows it, with the
// transform of the block that holds that reference (`parentXform` for the
// reference's own). A reference in rows and columns shows its block once for
// each copy, in its order of copies (see AcDbBlockReference::numCopies), and
// then its attributes once. Erased entities, references to no block and a
// reference that closes a loop (to a block the walk is inside of) show
// nothing, their attributes included. `attribute` tells what the reference
// shows as the text of its value (see acdbShownText: an attribute, or a
// definition the block's references show) from an entity of a block.
using ShownEntityVisit = std::function<void(const AcDbEntity& entity, const AcGeMatrix3d& xform, bool attribute)>;
void forEachShownEntity(const AcDbBlockReference& reference, const AcGeMatrix3d& parentXform,
                        const ShownEntityVisit& visit);

// Whether a walk goes into the block a nested reference shows, every copy
// of it, given the transform to the world of the block that holds the
// reference. A reference the walk does not go into still shows its
// attributes.
using EnterNested = std::function<bool(const AcDbBlockReference& nested, const AcGeMatrix3d& holderXform)>;

// The entries of a block's list that a walk takes, given the transform of
// the block to the world: true with those in `taken`, in the list's order;
// false for the whole list.
using TakeEntries =
    std::function<bool(const AcDbBlockTableRecord& block, const AcGeMatrix3d& blockXform, AcDbObjectIdArray& taken)>;

// The same walk, asking `goOn` before each step (each entry of a block's
// list that it takes, an entity or a reference to walk into, and each copy
// of a grid after its first) and stopping where it says no: blocks that
// each insert the one below twice, 40 deep, show 2^40 entities, and a grid
// of a damaged file may claim 65535 x 65535 copies; a drawer cannot wait
// for them all. True when the walk came to its end, false when it stopped
// short. With `enter`, the walk asks it before it goes into a nested
// reference's block (those of the reference it starts from are always
// walked). With `take`, the walk takes in each block it goes into, its own
// included, for each copy, the entries that `take` gives (the attributes of
// the reference that shows the block still shown).
bool forEachShownEntityWhile(const AcDbBlockReference& reference, const AcGeMatrix3d& parentXform,
                             const std::function<bool()>& goOn, const ShownEntityVisit& visit,
                             const EnterNested& enter = nullptr, const TakeEntries& take = nullptr);

// The same walk through one copy of the reference it starts from (0 to its
// numCopies() - 1), the copies of the references nested in it all walked.
bool forEachShownEntityOfCopyWhile(const AcDbBlockReference& reference, std::uint64_t copy,
                                   const AcGeMatrix3d& parentXform, const std::function<bool()>& goOn,
                                   const ShownEntityVisit& visit, const EnterNested& enter = nullptr);

// The references that show what a walk visits: the one it starts from
// first, and last the one whose block holds the entity (for an attribute,
// the one that owns it), each with the transform from the block it shows to
// the world (for a grid, of the copy walked). The first `kept` of them are
// those that showed what the walk visited before, at the same copy (none at
// its first visit), so that a visitor keeping something of each reference
// need only look at those after them.
struct ShowingReferences {
  const std::vector<const AcDbBlockReference*>& references;
  size_t kept;
  const std::vector<AcGeMatrix3d>& blockXforms;
};
using ShownPieceVisit = std::function<void(const AcDbEntity& entity, const AcGeMatrix3d& xform, bool attribute,
                                           const ShowingReferences& shownBy)>;

// The same walk through every copy, telling each entity the references that
// show it.
bool forEachShownPieceWhile(const AcDbBlockReference& reference, const AcGeMatrix3d& parentXform,
                            const std::function<bool()>& goOn, const ShownPieceVisit& visit,
                            const EnterNested& enter = nullptr);

// Whether the block `from` is `target` or holds, at any depth, a reference
// to it (erased references left out).
bool blockReaches(const AcDbStub* from, const AcDbStub* target);

// The blocks of the database that contain themselves, each loop of blocks
// named once, by the block the loop leads back to (in the order of the block
// table, as a walk from each block in turn meets the loops).
std::vector<std::wstring> blocksContainingThemselves(const AcDbDatabase& db);

}  // namespace korvel
