#include "db/block_nesting.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "db/attdef.h"
#include "db/attribute.h"
#include "db/blockref.h"
#include "db/database.h"

namespace korvel {

const AcDbBlockTableRecord* blockShownBy(const AcDbBlockReference& reference) {
  const AcDbObjectId block = reference.blockTableRecord();
  if (!block.isValid() || block.isErased()) return nullptr;
  return AcDbBlockTableRecord::cast(block.stub()->object);
}

const AcDbObjectIdArray& entitiesOf(const AcDbStub* block) {
  static const AcDbObjectIdArray none;
  const auto* record = block && block->object ? AcDbBlockTableRecord::cast(block->object) : nullptr;
  return record ? record->entityIds() : none;
}

namespace {

// The reference an entity of a block list is, when it shows a block; null for
// anything else and for an erased one.
const AcDbBlockReference* referenceAt(const AcDbObjectId& id) {
  if (!id.isValid() || id.isErased()) return nullptr;
  const auto* reference = AcDbBlockReference::cast(id.stub()->object);
  return reference && blockShownBy(*reference) ? reference : nullptr;
}

// A reference being walked: the block it shows and the entries of its list
// the walk takes for the copy walked, how far the walk has come in them, the
// copy walked and the end of the copies it walks, and the transform of the
// block to the world for that copy. The attributes of the reference take
// the transform of the frame below (that of the block holding the
// reference).
struct Frame {
  const AcDbBlockReference* reference;
  const AcDbStub* block;
  const AcDbObjectIdArray* entities;
  int next;
  AcGeMatrix3d xform;
  std::uint64_t copy, endCopy;
  std::unique_ptr<AcDbObjectIdArray> taken;  // the entries taken, when not the whole list
};

// Points the frame at the entries of its block the walk takes for the copy
// it is at: those `take` gives, or the whole list.
void takeEntries(Frame& frame, const AcDbBlockTableRecord& block, const TakeEntries& take) {
  frame.next = 0;
  frame.entities = &block.entityIds();
  frame.taken.reset();
  if (!take) return;
  auto taken = std::make_unique<AcDbObjectIdArray>();
  if (!take(block, frame.xform, *taken)) return;
  frame.entities = taken.get();
  frame.taken = std::move(taken);
}

// The frame of a reference whose block the walk goes into, at the copy
// `copy`, placed by `holderXform` (the transform of the block holding it).
Frame frameOf(const AcDbBlockReference& reference, const AcDbBlockTableRecord& block, const AcGeMatrix3d& holderXform,
              std::uint64_t copy, std::uint64_t endCopy, const TakeEntries& take) {
  Frame frame{&reference, block.objectId().stub(), nullptr, 0, holderXform * reference.copyTransform(copy),
              copy, endCopy, nullptr};
  takeEntries(frame, block, take);
  return frame;
}

// Whether a block is one of those the frames walk. A walk is seldom more
// than a few blocks deep, and the frames are looked through in order; a
// deeper one hashes their blocks.
class BlocksOnPath {
 public:
  explicit BlocksOnPath(const std::vector<Frame>& frames) : frames_(frames) {}
  bool contains(const AcDbStub* block) const {
    if (!hashed_.empty()) return hashed_.count(block) != 0;
    return std::any_of(frames_.begin(), frames_.end(), [block](const Frame& frame) { return frame.block == block; });
  }
  // After a frame is pushed.
  void pushed() {
    if (!hashed_.empty())
      hashed_.insert(frames_.back().block);
    else if (frames_.size() > kLookedThrough)
      for (const Frame& frame : frames_) hashed_.insert(frame.block);
  }
  // Before the last frame is popped.
  void popping() {
    if (!hashed_.empty()) hashed_.erase(frames_.back().block);
  }

 private:
  static constexpr size_t kLookedThrough = 16;
  const std::vector<Frame>& frames_;
  std::unordered_set<const AcDbStub*> hashed_;
};

}  // namespace

void forEachShownAttribute(const AcDbBlockReference& reference,
                           const std::function<void(const AcDbAttribute&)>& visit) {
  for (const AcDbObjectId& id : static_cast<const AcDbEntity&>(reference).sequence()->ids) {
    if (!id.isValid() || id.isErased()) continue;
    const auto* attribute = AcDbAttribute::cast(id.stub()->object);
    if (attribute && !attribute->isInvisible()) visit(*attribute);
  }
}

namespace {

// The walk through the copies from `firstCopy` to `endCopy` of the
// reference it starts from.
bool walkCopies(const AcDbBlockReference& reference, std::uint64_t firstCopy, std::uint64_t endCopy,
                const AcGeMatrix3d& parentXform, const std::function<bool()>& goOn, const ShownPieceVisit& visit,
                const EnterNested& enter, const TakeEntries& take) {
  const AcDbBlockTableRecord* top = blockShownBy(reference);
  if (!top || firstCopy >= endCopy) return true;
  std::vector<Frame> frames;
  frames.push_back(frameOf(reference, *top, parentXform, firstCopy, endCopy, take));
  std::vector<const AcDbBlockReference*> showing{&reference};
  std::vector<AcGeMatrix3d> placing{frames.back().xform};
  size_t kept = 0;
  const auto visitShown = [&](const AcDbEntity& entity, const AcGeMatrix3d& xform, bool attribute) {
    visit(entity, xform, attribute, ShowingReferences{showing, kept, placing});
    kept = showing.size();
  };
  const auto stopShowing = [&] {
    showing.pop_back();
    placing.pop_back();
    kept = std::min(kept, showing.size());
  };
  BlocksOnPath path(frames);
  path.pushed();
  while (!frames.empty()) {
    Frame& frame = frames.back();
    if (frame.next == frame.entities->length()) {
      const AcGeMatrix3d& holder = frames.size() > 1 ? frames[frames.size() - 2].xform : parentXform;
      if (++frame.copy < frame.endCopy) {
        if (!goOn()) return false;
        frame.xform = holder * frame.reference->copyTransform(frame.copy);
        placing.back() = frame.xform;
        kept = std::min(kept, showing.size() - 1);
        takeEntries(frame, *blockShownBy(*frame.reference), take);
        continue;
      }
      forEachShownAttribute(*frame.reference,
                            [&](const AcDbAttribute& attribute) { visitShown(attribute, holder, true); });
      path.popping();
      frames.pop_back();
      stopShowing();
      continue;
    }
    if (!goOn()) return false;
    const AcDbObjectId& id = (*frame.entities)[frame.next++];
    if (!id.isValid() || id.isErased()) continue;
    const auto* entity = AcDbEntity::cast(id.stub()->object);
    if (!entity) continue;
    if (const auto* definition = AcDbAttributeDefinition::cast(entity)) {
      if (definition->isShownByReferences()) visitShown(*entity, frame.xform, true);
      continue;
    }
    const auto* nested = AcDbBlockReference::cast(entity);
    if (!nested) {
      visitShown(*entity, frame.xform, false);
      continue;
    }
    const AcDbBlockTableRecord* block = blockShownBy(*nested);
    if (!block || path.contains(block->objectId().stub())) continue;
    showing.push_back(nested);
    placing.push_back(frame.xform * nested->copyTransform(0));
    if (enter && !enter(*nested, frame.xform)) {
      forEachShownAttribute(*nested, [&](const AcDbAttribute& attribute) { visitShown(attribute, frame.xform, true); });
      stopShowing();
      continue;
    }
    frames.push_back(frameOf(*nested, *block, frame.xform, 0, nested->numCopies(), take));
    path.pushed();
  }
  return true;
}

// A visit of entities alone, passing over the references that show them.
ShownPieceVisit entitiesOnly(const ShownEntityVisit& visit) {
  return [&visit](const AcDbEntity& entity, const AcGeMatrix3d& xform, bool attribute, const ShowingReferences&) {
    visit(entity, xform, attribute);
  };
}

}  // namespace

void forEachShownEntity(const AcDbBlockReference& reference, const AcGeMatrix3d& parentXform,
                        const ShownEntityVisit& visit) {
  forEachShownEntityWhile(reference, parentXform, [] { return true; }, visit);
}

bool forEachShownEntityWhile(const AcDbBlockReference& reference, const AcGeMatrix3d& parentXform,
                             const std::function<bool()>& goOn, const ShownEntityVisit& visit,
                             const EnterNested& enter, const TakeEntries& take) {
  return walkCopies(reference, 0, reference.numCopies(), parentXform, goOn, entitiesOnly(visit), enter, take);
}

bool forEachShownEntityOfCopyWhile(const AcDbBlockReference& reference, std::uint64_t copy,
                                   const AcGeMatrix3d& parentXform, const std::function<bool()>& goOn,
                                   const ShownEntityVisit& visit, const EnterNested& enter) {
  return walkCopies(reference, copy, copy + 1, parentXform, goOn, entitiesOnly(visit), enter, nullptr);
}

bool forEachShownPieceWhile(const AcDbBlockReference& reference, const AcGeMatrix3d& parentXform,
                            const std::function<bool()>& goOn, const ShownPieceVisit& visit,
                            const EnterNested& enter) {
  return walkCopies(reference, 0, reference.numCopies(), parentXform, goOn, visit, enter, nullptr);
}

bool blockReaches(const AcDbStub* from, const AcDbStub* target) {
  if (!from || !target) return false;
  std::vector<const AcDbStub*> todo{from};
  std::unordered_set<const AcDbStub*> seen{from};
  while (!todo.empty()) {
    const AcDbStub* block = todo.back();
    todo.pop_back();
    if (block == target) return true;
    for (const AcDbObjectId& id : entitiesOf(block))
      if (const AcDbBlockReference* reference = referenceAt(id))
        if (const AcDbStub* shown = reference->blockTableRecord().stub(); seen.insert(shown).second)
          todo.push_back(shown);
  }
  return false;
}

// A walk through the blocks from each block in turn, each block walked
// once: a reference to a block the walk is inside of closes a loop.
std::vector<std::wstring> blocksContainingThemselves(const AcDbDatabase& db) {
  std::vector<std::wstring> names;
  const AcDbStub* tableStub = db.blockTableId().stub();
  const auto* table = tableStub && tableStub->object ? AcDbBlockTable::cast(tableStub->object) : nullptr;
  if (!table) return names;
  enum class Walk { kInside, kDone };
  std::unordered_map<const AcDbStub*, Walk> walked;
  std::unordered_set<const AcDbStub*> named;
  struct Step {
    const AcDbStub* block;
    int next;
  };
  for (const AcDbObjectId& root : table->recordIds()) {
    if (!root.isValid() || walked.count(root.stub())) continue;
    std::vector<Step> steps{{root.stub(), 0}};
    walked[root.stub()] = Walk::kInside;
    while (!steps.empty()) {
      Step& step = steps.back();
      const AcDbObjectIdArray& entities = entitiesOf(step.block);
      if (step.next == entities.length()) {
        walked[step.block] = Walk::kDone;
        steps.pop_back();
        continue;
      }
      const AcDbBlockReference* reference = referenceAt(entities[step.next++]);
      if (!reference) continue;
      const AcDbStub* shown = reference->blockTableRecord().stub();
      auto [it, fresh] = walked.try_emplace(shown, Walk::kInside);
      if (fresh)
        steps.push_back({shown, 0});
      else if (it->second == Walk::kInside && named.insert(shown).second)
        names.push_back(acdbSymbolName(reference->blockTableRecord()));
    }
  }
  return names;
}

}  // namespace korvel
