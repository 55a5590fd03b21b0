#include "planting/TreeClipCommand.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "base/ArxDraw.h"
#include "base/ArxEntity.h"
#include "base/ArxPartSave.h"
#include "base/ArxSelectEntity.h"
#include "base/CArxBlock.h"
#include "base/ModelSpaceAppend.h"
#include "db/arc.h"
#include "db/blockref.h"
#include "db/circle.h"
#include "db/curve.h"
#include "db/blocktable.h"
#include "db/database.h"
#include "db/open.h"
#include "db/polyline.h"
#include "db/polyline2d.h"
#include "db/polyline3d.h"
#include "ed/printf.h"
#include "ed/reference_refusal.h"
#include "planting/TreeCrown.h"
#include "planting/tree_overlap.h"

namespace {

constexpr double kQuarterAngles[] = {0, 1.5707963, 3.1415926, 4.7123889, 6.2831852};

CrownCircle CrownOf(AcDbObjectId tree) {
  AcGePoint3d centre;
  double radius = 0;
  const bool known = GetCrownCircle(tree, centre, radius) != 0;
  return {AcGePoint2d(centre.x, centre.y), radius, known};
}

// How many entities model space holds, erased ones included; the entities appended later follow them.
int ModelSpaceCount() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  AcDbObjectPointer<AcDbBlockTableRecord> space(db ? db->modelSpaceId() : AcDbObjectId(), AcDb::kForRead);
  return space ? space->entityIds().length() : 0;
}

// The entities appended to model space since it held `count`.
AcDbObjectIdArray AppendedSince(int count) {
  AcDbObjectIdArray ids;
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  AcDbObjectPointer<AcDbBlockTableRecord> space(db ? db->modelSpaceId() : AcDbObjectId(), AcDb::kForRead);
  if (!space) return ids;
  const AcDbObjectIdArray& all = space->entityIds();
  for (int i = count; i < all.length(); ++i) ids.append(all[i]);
  return ids;
}

bool IsPolyline(const AcDbEntity* entity) {
  return AcDbPolyline::cast(entity) || AcDb2dPolyline::cast(entity) || AcDb3dPolyline::cast(entity);
}

// The pieces of an exploded tree put into model space: curves (circles as four quarter arcs, polylines exploded
// once more) to be trimmed, and whatever else stays as it is.
struct TreePieces {
  AcDbObjectIdArray curves;
  AcDbObjectIdArray others;
};

void AddPiece(std::unique_ptr<AcDbEntity> piece, TreePieces& pieces) {
  if (IsPolyline(piece.get())) {
    AcDbVoidPtrArray parts;
    if (piece->explode(parts) == Acad::eOk)
      for (void* part : parts) AddPiece(std::unique_ptr<AcDbEntity>(static_cast<AcDbEntity*>(part)), pieces);
    return;
  }
  const bool isCircle = AcDbCircle::cast(piece.get()) != nullptr;
  const bool isCurve = AcDbCurve::cast(piece.get()) != nullptr;
  const AcDbObjectId id = appendToModelSpace(std::move(piece));
  if (id.isNull()) return;
  if (isCircle)
    CircleToArcs(id, pieces.curves);
  else
    (isCurve ? pieces.curves : pieces.others).append(id);
}

void EraseAll(const AcDbObjectIdArray& ids) {
  for (AcDbObjectId id : ids) ArxEntity::Arx_EraseEntity(id);
}

AcDbObjectIdArray Live(const AcDbObjectIdArray& ids) {
  AcDbObjectIdArray live;
  for (AcDbObjectId id : ids)
    if (!id.isErased()) live.append(id);
  return live;
}

// Trims one tree at the clip circle into a reference of a new anonymous block at the tree's insertion point;
// the new reference, or the tree itself when it could not be clipped (it is then left as it was; a tree the host
// would not take apart, which a line says, ending a script's run).
AcDbObjectId ClipTree(AcDbObjectId tree, AcDbObjectId clipCircle) {
  AcGePoint3d position;
  AcDbVoidPtrArray exploded;
  {
    AcDbObjectPointer<AcDbBlockReference> reference(tree, AcDb::kForRead);
    if (!reference) return tree;
    position = reference->position();
    if (const Acad::ErrorStatus es = reference->explode(exploded); es != Acad::eOk) {
      korvelReferenceRefused(es, L"参照保持完整。");
      return tree;
    }
  }
  TreePieces pieces;
  for (void* part : exploded) AddPiece(std::unique_ptr<AcDbEntity>(static_cast<AcDbEntity*>(part)), pieces);
  // Trimming may split a curve; the parts it adds belong to the tree too.
  const int before = ModelSpaceCount();
  ArxPartSave::Arx_TrimEntity(clipCircle, pieces.curves);
  pieces.curves.append(AppendedSince(before));
  const AcDbObjectIdArray kept = Live(pieces.curves);
  const AcDbObjectId block = CArxBlock::Arx_MakeBlock(L"*NOName", position, kept);
  const AcDbObjectId clipped = block.isNull() ? AcDbObjectId() : CArxBlock::Arx_addblockspace(block, position, 1, 0);
  EraseAll(kept);
  // The tree goes only once its clipped form stands; otherwise nothing of the attempt stays.
  if (clipped.isNull() || !ArxEntity::Arx_EraseEntity(tree)) {
    if (!clipped.isNull()) ArxEntity::Arx_EraseEntity(clipped);
    EraseAll(pieces.others);
    return tree;
  }
  ArxEntity::Arx_SetPropertiesFrom(clipCircle, clipped);
  return clipped;
}

}  // namespace

int TreeCrownsOverlap(AcDbObjectId a, AcDbObjectId b) { return CrownsOverlap(CrownOf(a), CrownOf(b)) ? 1 : 0; }

void CircleToArcs(AcDbObjectId circle, AcDbObjectIdArray& arcs) {
  AcGePoint3d centre;
  AcGeVector3d normal;
  double radius = 0;
  {
    AcDbObjectPointer<AcDbCircle> opened(circle, AcDb::kForRead);
    if (!opened) return;
    centre = opened->center();
    normal = opened->normal();
    radius = opened->radius();
  }
  for (int i = 0; i < 4; ++i) {
    const AcDbObjectId arc =
        appendToModelSpace(std::make_unique<AcDbArc>(centre, normal, radius, kQuarterAngles[i], kQuarterAngles[i + 1]));
    if (arc.isNull()) continue;
    ArxEntity::Arx_SetPropertiesFrom(circle, arc);
    arcs.append(arc);
  }
  ArxEntity::Arx_EraseEntity(circle);
}

void ClipTreeGroup(AcDbObjectId first, AcDbObjectIdArray& group) {
  const CrownCircle firstCrown = CrownOf(first);
  if (!firstCrown.known) return;
  double largest = firstCrown.radius;
  for (AcDbObjectId& member : group) {
    const CrownCircle crown = CrownOf(member);
    if (crown.known && crown.radius > largest) {
      std::swap(member, first);
      largest = crown.radius;
    }
  }
  const CrownCircle clip = CrownOf(first);
  const double radius = largest + std::min(0.01 * largest, 0.3);
  const AcDbObjectId circle = appendToModelSpace(
      std::make_unique<AcDbCircle>(AcGePoint3d(clip.centre.x, clip.centre.y, 0), AcGeVector3d::kZAxis, radius));
  if (circle.isNull()) return;
  for (AcDbObjectId& member : group) member = ClipTree(member, circle);
  ArxEntity::Arx_EraseEntity(circle);
}

void CmdClipTreeSuperpose() {
  AcArray<AcDbObjectId> selected;
  ArxSelectEntity::Arx_SelectEntity(L"\n选择树木:", selected);
  AcDbObjectIdArray trees;
  std::vector<CrownCircle> crowns;
  for (AcDbObjectId id : selected) {
    if (AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForRead); !reference) continue;
    trees.append(id);
    crowns.push_back(CrownOf(id));
  }
  if (trees.isEmpty()) {
    acutPrintf(L"\n请选择树木!");
    return;
  }
  CrownCandidates candidates(std::move(crowns));
  while (!candidates.empty()) {
    const size_t first = candidates.TakeFirst();
    if (candidates.empty()) break;
    const std::vector<size_t> members = candidates.FindOverlapGroup(first);
    if (!members.empty()) {
      AcDbObjectIdArray group;
      for (size_t member : members) group.append(trees[static_cast<int>(member)]);
      ClipTreeGroup(trees[static_cast<int>(first)], group);
      while (group.length() > 1) {
        const AcDbObjectId next = group.first();
        group.removeAt(0);
        ClipTreeGroup(next, group);
      }
    }
    ArxDraw::Arx_RefreshDisplay();
  }
}
