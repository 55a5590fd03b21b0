/*
 * Measures blocks with a stack of its own instead of recursion, and keeps each finished box in
 * boxes_ for later calls. A block met inside another is measured first; the walk then returns to
 * the same reference and copiesBox carries the box into place. Nothing here takes a box out of
 * boxes_, so an object kept across a change to the drawing still gives the old boxes.
 */
#include "db/block_boxes.h"

#include <memory>
#include <unordered_set>
#include <vector>

#include "db/attdef.h"
#include "db/attribute.h"
#include "db/block_nesting.h"
#include "db/blockref.h"
#include "db/minsert.h"

namespace korvel {

namespace {
// A box of a block's, carried into place for each corner copy of the
// reference showing it: the box of every copy.
AcDbExtents copiesBox(const AcDbExtents& box, const AcDbBlockReference& reference, const AcGeMatrix3d& holderXform) {
  AcDbExtents copies;
  if (box.isEmpty()) return copies;
  for (const std::uint64_t copy : acdbCornerCopies(reference)) {
    AcDbExtents one = box;
    // Applied right to left: from the block into its holder by the copy's transform, then on by
    // holderXform.
    one.transformBy(holderXform * reference.copyTransform(copy));
    copies.addExt(one);
  }
  return copies;
}
}  // namespace

// Blocks nest however deep: the measure keeps a stack of its own, and comes
// back to a reference once the block it shows is measured.
const AcDbExtents& BlockBoxes::of(const AcDbStub* root) {
  if (auto known = boxes_.find(root); known != boxes_.end()) return known->second;
  struct Step {
    const AcDbStub* block;
    int next;
    AcDbExtents box;
  };
  std::vector<Step> steps{{root, 0, {}}};
  // The same blocks as in steps, for a quick test of loops.
  std::unordered_set<const AcDbStub*> inside{root};
  while (true) {
    Step& step = steps.back();
    const AcDbObjectIdArray& entities = entitiesOf(step.block);
    if (step.next == entities.length()) {
      // Stored before pop_back destroys the step; references to the map's values outlast later
      // insertions.
      const AcDbExtents& box = boxes_[step.block] = step.box;
      inside.erase(step.block);
      steps.pop_back();
      if (steps.empty()) return box;
      continue;
    }
    const AcDbObjectId& id = entities[step.next];
    const auto* entity = id.isValid() && !id.isErased() ? AcDbEntity::cast(id.stub()->object) : nullptr;
    const auto* nested = AcDbBlockReference::cast(entity);
    if (nested && blockShownBy(*nested)) {
      const AcDbStub* shown = nested->blockTableRecord().stub();
      // When A and B show each other, of(A) leaves the reference to A out of B's box, its
      // attributes too, and B keeps that box.
      if (inside.count(shown)) {
        ++step.next;
        continue;
      }
      const auto known = boxes_.find(shown);
      if (known == boxes_.end()) {
        inside.insert(shown);
        // The push may move the steps, so `step` must not be used after it. next stays put, so the
        // reference is looked at again with its block's box known.
        steps.push_back({shown, 0, {}});
        continue;
      }
      step.box.addExt(copiesBox(known->second, *nested, AcGeMatrix3d::kIdentity));
      // Attributes already stand in the holding block's coordinates, so they are added once,
      // without the copies' transforms.
      forEachShownAttribute(*nested, [&step](const AcDbAttribute& attribute) {
        AcDbExtents own;
        if (attribute.getGeomExtents(own) == Acad::eOk) step.box.addExt(own);
      });
    } else if (const auto* definition = AcDbAttributeDefinition::cast(entity)) {
      AcDbExtents own;
      // Measured as the plain text of its value, because the definition itself writes its tag.
      const std::unique_ptr<AcDbText> shown(definition->isShownByReferences() ? acdbShownText(*definition) : nullptr);
      if (shown && shown->getGeomExtents(own) == Acad::eOk) step.box.addExt(own);
    } else if (entity && !nested) {
      AcDbExtents own;
      if (entity->getGeomExtents(own) == Acad::eOk) step.box.addExt(own);
    }
    ++step.next;
  }
}

AcDbExtents BlockBoxes::shown(const AcDbBlockReference& reference, const AcGeMatrix3d& holderXform) {
  // A null block has no entities, so the result is empty.
  return copiesBox(of(reference.blockTableRecord().stub()), reference, holderXform);
}

}  // namespace korvel
