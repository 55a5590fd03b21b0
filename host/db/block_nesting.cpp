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
// the walk takes, how far the walk has come in them, and the transform of
// the block to the world. The attributes of the reference take the
// transform of the frame below (that of the block holding the reference).
struct Frame {
  const AcDbBlockReference* reference;
  const AcDbStub* block;
  const AcDbObjectIdArray* entities;
  int next;
  AcGeMatrix3d xform;
  std::unique_ptr<AcDbObjectIdArray> taken;  // the entries taken, when not the whole list
};

// The frame of a reference whose block the walk goes into.
Frame frameOf(const AcDbBlockReference& reference, const AcDbBlockTableRecord& block, const AcGeMatrix3d& xform,
              const TakeEntries& take) {
  Frame frame{&reference, block.objectId().stub(), &block.entityIds(), 0, xform, nullptr};
  if (!take) return frame;
  auto taken = std::make_unique<AcDbObjectIdArray>();
  if (!take(block, xform, *taken)) return frame;
  frame.entities = taken.get();
  frame.taken = std::move(taken);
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

void forEachShownEntity(const AcDbBlockReference& reference, const AcGeMatrix3d& parentXform,
                        const ShownEntityVisit& visit) {
  forEachShownEntityWhile(reference, parentXform, [] { return true; }, visit);
}

bool forEachShownEntityWhile(const AcDbBlockReference& reference, const AcGeMatrix3d& parentXform,
                             const std::function<bool()>& goOn, const ShownEntityVisit& visit,
                             const EnterNested& enter, const TakeEntries& take) {
  const AcDbBlockTableRecord* top = blockShownBy(reference);
  if (!top) return true;
  std::vector<Frame> frames;
  frames.push_back(frameOf(reference, *top, parentXform * reference.blockTransform(), take));
  BlocksOnPath path(frames);
  path.pushed();
  while (!frames.empty()) {
    Frame& frame = frames.back();
    if (frame.next == frame.entities->length()) {
      const AcGeMatrix3d& holder = frames.size() > 1 ? frames[frames.size() - 2].xform : parentXform;
      forEachShownAttribute(*frame.reference, [&](const AcDbAttribute& attribute) { visit(attribute, holder, true); });
      path.popping();
      frames.pop_back();
      continue;
    }
    if (!goOn()) return false;
    const AcDbObjectId& id = (*frame.entities)[frame.next++];
    if (!id.isValid() || id.isErased()) continue;
    const auto* entity = AcDbEntity::cast(id.stub()->object);
    if (!entity || AcDbAttributeDefinition::cast(entity)) continue;
    const auto* nested = AcDbBlockReference::cast(entity);
    if (!nested) {
      visit(*entity, frame.xform, false);
      continue;
    }
    const AcDbBlockTableRecord* block = blockShownBy(*nested);
    if (!block || path.contains(block->objectId().stub())) continue;
    const AcGeMatrix3d xform = frame.xform * nested->blockTransform();
    if (enter && !enter(*nested, xform)) {
      forEachShownAttribute(*nested, [&](const AcDbAttribute& attribute) { visit(attribute, frame.xform, true); });
      continue;
    }
    frames.push_back(frameOf(*nested, *block, xform, take));
    path.pushed();
  }
  return true;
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
