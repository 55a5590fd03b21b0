#include "tools/edit/BlockToolCommands.h"

#include <algorithm>
#include <cwchar>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "base/ArxCurve.h"
#include "base/ArxDraw.h"
#include "base/ArxEntity.h"
#include "base/ArxJudgeClass.h"
#include "base/ArxSelectEntity.h"
#include "base/ArxTransClass.h"
#include "base/ArxUCS.h"
#include "base/CArxBlock.h"
#include "common/command_echo.h"
#include "db/attribute.h"
#include "db/blockref.h"
#include "db/blocktable.h"
#include "db/curve.h"
#include "db/entname.h"
#include "db/open.h"
#include "db/reference_clip.h"
#include "db/sortents.h"
#include "ed/frame.h"
#include "ed/printf.h"
#include "ed/prompts.h"
#include "ed/reference_refusal.h"
#include "ed/ssget.h"
#include "tools/edit/CDlgSelectColor.h"
#include "tools/edit/entity_display_props.h"
#include "tools/frame/CDocData.h"
#include "tools/frame/ToolsResources.h"
#include "ui/failed_line.h"

namespace {

constexpr const ACHAR* kBlockOfNoName = L"*BlockOfNoName";

void groupUndo(const ACHAR* option) {
  CmdEchoOff quiet;
  RunUndo(option);
}

// The block references among the ids, in their order.
AcArray<AcDbObjectId> blockReferences(const AcArray<AcDbObjectId>& ids) {
  AcArray<AcDbObjectId> refs;
  for (int i = 0; i < ids.length(); ++i) {
    if (ArxJudgeClass::Arx_JudgeIsAcDbBlockReference(ids[i])) refs.append(ids[i]);
  }
  return refs;
}

// A point prompt whose every other answer gives the UCS origin; the point in world coordinates.
AcGePoint3d basePointOrOrigin(const ACHAR* prompt) {
  ads_point picked = {0, 0, 0};
  if (acedGetPoint(nullptr, prompt, picked) != RTNORM) picked[0] = picked[1] = picked[2] = 0;
  return ArxTransClass::Arx_UcsToWcsPoint(AcGePoint3d(picked[0], picked[1], picked[2]));
}

// A copy, outside the drawing, of what an entity is: its properties and its records (xdata).
std::unique_ptr<AcDbEntity> copyOf(AcDbObjectId id) {
  AcDbEntityPointer entity(id, AcDb::kForRead);
  if (entity.openStatus() != Acad::eOk) return nullptr;
  return std::unique_ptr<AcDbEntity>(static_cast<AcDbEntity*>(entity->clone()));
}

// What the rebuilt reference keeps of the old one besides its look and records: its attributes as they stand, and
// its clip, moved from the old block's coordinates into the new block's, which are the world's (the new block's
// origin is where its reference stands, unturned at scale 1).
struct KeptOfReference {
  std::vector<std::unique_ptr<AcDbAttribute>> attributes;
  std::optional<AcDbReferenceClipCopy> clip;
};

// eReferenceClipped for a clipped grid, whose copies no single reference can clip, and for a clip the host
// cannot move.
Acad::ErrorStatus keptOf(AcDbObjectId ref, KeptOfReference& kept) {
  AcDbObjectPointer<AcDbBlockReference> reference(ref, AcDb::kForRead);
  if (reference.openStatus() != Acad::eOk) return reference.openStatus();
  const std::unique_ptr<AcDbObjectIterator> it(reference->attributeIterator());
  for (; !it->done(); it->step())
    if (AcDbObjectPointer<AcDbAttribute> attribute(it->objectId(), AcDb::kForRead); attribute)
      kept.attributes.emplace_back(static_cast<AcDbAttribute*>(attribute->clone()));
  if (!acdbCopyReferenceClip(*reference)) return Acad::eOk;
  if (reference->numCopies() > 1) return Acad::eReferenceClipped;
  kept.clip = acdbCopyReferenceClip(*reference, reference->blockTransform());
  return kept.clip ? Acad::eOk : Acad::eReferenceClipped;
}

// The rebuilt reference keeps the old one's layer, colour, linetype, lineweight and records, so that an edited
// block stays what it was in the drawing (a tree keeps its planting record), and its attributes and clip.
Acad::ErrorStatus takeOverFrom(const AcDbEntity* old, KeptOfReference kept, AcDbObjectId rebuilt) {
  AcDbObjectPointer<AcDbBlockReference> made(rebuilt, AcDb::kForWrite);
  if (!old || made.openStatus() != Acad::eOk) return made.openStatus();
  made->setPropertiesFrom(old);
  CopyRecords(*old, *made);
  for (std::unique_ptr<AcDbAttribute>& attribute : kept.attributes) {
    if (const Acad::ErrorStatus es = made->appendAttribute(attribute.get()); es != Acad::eOk) return es;
    attribute.release()->close();
  }
  return kept.clip ? acdbFileReferenceClip(*made, std::move(*kept.clip)) : Acad::eOk;
}

// The rebuilt reference takes the old one's place in the draw order of their space: under what the space drew over
// the old one, where appended it would be drawn over everything.
Acad::ErrorStatus takePlaceOf(AcDbObjectId old, AcDbObjectId rebuilt) {
  AcDbObjectId space;
  if (AcDbEntityPointer made(rebuilt, AcDb::kForRead); made)
    space = made->ownerId();
  else
    return made.openStatus();
  for (const AcDbObjectId& over : korvel::drawOrderOf(space)) {
    if (over == rebuilt || !korvel::drawsBefore(old, over)) continue;
    AcDbObjectPointer<AcDbBlockTableRecord> record(space, AcDb::kForWrite);
    if (record.openStatus() != Acad::eOk) return record.openStatus();
    AcDbSortentsTable* table = nullptr;
    if (const Acad::ErrorStatus es = record->getSortentsTable(table, AcDb::kForWrite, true); es != Acad::eOk) return es;
    const Acad::ErrorStatus es = table->moveBelow(AcDbObjectIdArray{rebuilt}, over);
    table->close();
    return es;
  }
  return Acad::eOk;
}

bool isDeleteAnswer(const ACHAR* answer) { return wcscasecmp(answer, L"Del") == 0 || wcscasecmp(answer, L"D") == 0; }

// A new definition at the origin holding the pieces: a clone of each one in model space, and each one held out of
// the drawing itself. It draws them as the drawing drew them: the pieces of the block where the reference stood in
// the drawing's draw order, in their block's order, and each entity added where it stands. Null when a piece could
// not be added: the pieces are erased after, and one missing from the block would be lost.
AcDbObjectId makeBlockFromClones(const AcGePoint3d& origin, std::vector<BlockPiece>& pieces, AcDbObjectId reference) {
  const auto drawnAs = [reference](const BlockPiece& piece) { return piece.added ? piece.id : reference; };
  std::stable_sort(pieces.begin(), pieces.end(), [&drawnAs](const BlockPiece& a, const BlockPiece& b) {
    return korvel::drawsBefore(drawnAs(a), drawnAs(b));
  });
  const AcDbObjectId block = CArxBlock::Arx_MakeBlock(kBlockOfNoName, origin, AcArray<AcDbObjectId>());
  AcDbObjectPointer<AcDbBlockTableRecord> record(block, AcDb::kForWrite);
  if (record.openStatus() != Acad::eOk) return AcDbObjectId::kNull;
  for (BlockPiece& piece : pieces) {
    std::unique_ptr<AcDbEntity> entity = piece.held ? std::move(piece.held) : copyOf(piece.id);
    if (!entity || record->appendAcDbEntity(entity.get()) != Acad::eOk) return AcDbObjectId::kNull;
    entity.release()->close();
  }
  return block;
}

}  // namespace

void AddDelBlockRefObject() {
  for (;;) {
    ads_name name;
    ads_point picked;
    AcDbObjectId id;
    if (acedEntSel(L"\n选择块:", name, picked) != RTNORM || acdbGetObjectId(id, name) != Acad::eOk) {
      acutPrintf(L"\n命令退出!");
      return;
    }
    if (!ArxJudgeClass::Arx_JudgeIsAcDbBlockReference(id)) {
      acutPrintf(L"\n选择的不是块!");
      continue;
    }
    if (!EditBlockRefObjects(id)) groupUndo(L"1");
    return;
  }
}

int EditBlockRefObjects(AcDbObjectId ref) {
  groupUndo(L"BE");
  AcGePoint3d position;
  CArxBlock::Arx_GetBlockInsertPoint(ref, position);
  const std::unique_ptr<AcDbEntity> old = copyOf(ref);
  KeptOfReference kept;
  std::vector<BlockPiece> pieces;
  Acad::ErrorStatus es = keptOf(ref, kept);
  if (es == Acad::eOk) es = ExplodeBlockRefToModelSpace(ref, pieces);
  if (es != Acad::eOk) {
    groupUndo(L"E");
    korvelReferenceRefused(es, L"参照保持完整。");
    return 1;
  }
  ArxDraw::Arx_RefreshDisplay();

  ACHAR answer[kPromptTextBuffer] = L"";
  acedInitGet(0, L"Add Del ");
  if (acedGetKword(L"\n指定方式[增加对象<A>/删除对象<D>]<A>:", answer, kPromptTextBuffer) == RTCAN) {
    groupUndo(L"E");
    return 0;
  }
  const bool deleteMode = isDeleteAnswer(answer);
  // What lies on a locked layer can neither go into the block (it could not be erased from model space) nor
  // leave it: the selection leaves it out.
  AcArray<AcDbObjectId> selected;
  if (!ArxSelectEntity::Arx_SelectEntityUnlocked(CString(), selected)) {
    groupUndo(L"E");
    return 0;
  }
  ArxEntity::Arx_HightAllEnt(selected);
  for (int i = 0; i < selected.length(); ++i) {
    const auto at =
        std::find_if(pieces.begin(), pieces.end(), [&](const BlockPiece& piece) { return piece.id == selected[i]; });
    if (!deleteMode && at == pieces.end()) pieces.push_back({selected[i], nullptr, true});
    if (deleteMode && at != pieces.end()) {
      ArxEntity::Arx_EraseEntity(selected[i]);
      pieces.erase(at);
    }
  }
  ArxEntity::Arx_UnHightAllEnt(selected);

  const AcDbObjectId block = makeBlockFromClones(position, pieces, ref);
  const AcDbObjectId rebuilt =
      block.isNull() ? AcDbObjectId::kNull : CArxBlock::Arx_addblockspace(block, position, 1.0, 0.0);
  // Without its new reference the edit is taken back whole: the pieces held out of the drawing are in no other place.
  if (rebuilt.isNull()) {
    groupUndo(L"E");
    korvelFailedLine(L"命令失败!");
    return 0;
  }
  for (const BlockPiece& piece : pieces)
    if (!piece.id.isNull()) ArxEntity::Arx_EraseEntity(piece.id);
  // A rebuilt reference without what the old one kept would lose it, or drawn over what the drawing drew over the
  // old one would change the drawing: the edit is taken back.
  Acad::ErrorStatus taken = takeOverFrom(old.get(), std::move(kept), rebuilt);
  if (taken == Acad::eOk) taken = takePlaceOf(ref, rebuilt);
  if (taken != Acad::eOk) {
    groupUndo(L"E");
    korvelReferenceRefused(taken, L"参照保持完整。");
    return 0;
  }
  groupUndo(L"E");
  return 1;
}

Acad::ErrorStatus ExplodeBlockRefToModelSpace(AcDbObjectId ref, std::vector<BlockPiece>& pieces) {
  pieces.clear();
  AcDbObjectPointer<AcDbBlockReference> reference(ref, AcDb::kForWrite);
  if (reference.openStatus() != Acad::eOk) return reference.openStatus();
  AcDbVoidPtrArray exploded;
  if (const Acad::ErrorStatus es = reference->explodeBlockEntities(exploded); es != Acad::eOk) return es;
  std::vector<std::unique_ptr<AcDbEntity>> parts;
  for (void* part : exploded) parts.emplace_back(static_cast<AcDbEntity*>(part));
  Acad::ErrorStatus es = Acad::eOk;
  for (std::unique_ptr<AcDbEntity>& part : parts) {
    if (korvel::onLockedLayer(part.get())) {
      pieces.push_back({AcDbObjectId::kNull, std::move(part)});
      continue;
    }
    AcDbObjectId id;
    if (es = ArxEntity::Arx_addToModelSpace(part.get(), id); es != Acad::eOk) break;
    part.release()->close();
    pieces.push_back({id, nullptr});
  }
  if (es == Acad::eOk) es = reference->erase();
  if (es == Acad::eOk) return es;
  // What was appended goes again: the reference stays the one place of its pieces.
  for (const BlockPiece& piece : pieces)
    if (!piece.id.isNull()) ArxEntity::Arx_EraseEntity(piece.id);
  pieces.clear();
  return es;
}

int GetBlockRefDefinition(AcDbObjectId ref, AcDbObjectId& block) {
  AcDbObjectPointer<AcDbBlockReference> reference(ref, AcDb::kForRead);
  block = reference.openStatus() == Acad::eOk ? reference->blockTableRecord() : AcDbObjectId::kNull;
  return block.isNull() ? 0 : 1;
}

int CountBlockReferences(AcDbObjectId block, int& count) {
  count = 0;
  AcDbObjectPointer<AcDbBlockTableRecord> record(block, AcDb::kForRead);
  if (record.openStatus() != Acad::eOk) return 0;
  AcDbObjectIdArray refs;
  if (record->getBlockReferenceIds(refs, true, false) != Acad::eOk) return 0;
  count = refs.length();
  return 1;
}

void ScaleBlock() {
  AcArray<AcDbObjectId> selected;
  if (!ArxSelectEntity::Arx_SelectEntityUnlocked(L"\n选择块:", selected)) return;
  const AcArray<AcDbObjectId> refs = blockReferences(selected);
  if (refs.isEmpty()) {
    acutPrintf(L"\n没有选择到块!");
    return;
  }
  double& factor = ToolsData().m_dBlockScale;
  CString prompt;
  prompt.Format(L"\n指定缩放比例<%0.3f>:", factor);
  double typed = factor;
  const int answer = acedGetReal(prompt, &typed);
  if (answer == RTCAN) return;
  if (answer == RTNORM) factor = typed;
  int refused = 0;
  for (int i = 0; i < refs.length(); ++i) refused += CArxBlock::Arx_ModifyBlockRefPoint(refs[i], factor) ? 0 : 1;
  if (refused) {
    CString line;
    line.Format(L"其中 %d 个块不能取比例 %g，保持原样。", refused, factor);
    korvelFailedLine(line.GetString());
  }
}

void ReplaceBlock() {
  acutPrintf(L"\n在图中框选替换实体:");
  AcArray<AcDbObjectId> selected;
  if (!ArxSelectEntity::Arx_SelectEntity(L"\n请选择:", selected)) return;
  const AcGePoint3d base = basePointOrOrigin(L"\n拾取基点<0,0,0>:");
  const AcDbObjectId block = CArxBlock::Arx_MakeBlock(kBlockOfNoName, base, selected);
  if (block.isNull()) {
    acutPrintf(L"\n命令失败!");
    return;
  }
  AcArray<AcDbObjectId> targets;
  ArxSelectEntity::Arx_SelectEntity(L"\n选择被替换块:", targets);
  const AcArray<AcDbObjectId> refs = blockReferences(targets);
  for (int i = 0; i < refs.length(); ++i) CArxBlock::Arx_ReplaceBlockID(refs[i], block);
}

void MakeNoNameBlock() {
  AcArray<AcDbObjectId> selected;
  if (!ArxSelectEntity::Arx_SelectEntity(L"\n选择对象:", selected)) return;
  const AcGePoint3d origin(0, 0, 0);
  const AcDbObjectId block = CArxBlock::Arx_MakeBlock(L"*NoName", origin, selected);
  if (block.isNull()) return;
  const AcDbObjectId ref = CArxBlock::Arx_addblockspace(block, origin, 1.0, 0.0);
  if (ref.isNull()) return;
  CString layer = L"0";
  ArxEntity::Arx_GetEntLayer(selected[0], layer);
  ArxEntity::Arx_ChangeEntLayer(ref, layer);
  for (int i = 0; i < selected.length(); ++i) ArxEntity::Arx_EraseEntity(selected[i]);
}

namespace {

// The block to lay out and its X and Y scale: a single selected reference gives its own definition and
// factors, anything else a new definition of copies about a picked base point. Null when none was made.
AcDbObjectId blockToLayOut(const AcArray<AcDbObjectId>& selected, double& xScale, double& yScale) {
  xScale = yScale = 1.0;
  if (selected.length() == 1 && ArxJudgeClass::Arx_JudgeIsAcDbBlockReference(selected[0])) {
    AcDbObjectPointer<AcDbBlockReference> reference(selected[0], AcDb::kForRead);
    if (reference.openStatus() != Acad::eOk) return AcDbObjectId::kNull;
    xScale = reference->scaleFactors().sx;
    yScale = reference->scaleFactors().sy;
    return reference->blockTableRecord();
  }
  const AcGePoint3d base = basePointOrOrigin(L"\n拾取图元基点<0, 0, 0>:");
  return CArxBlock::Arx_MakeBlock(kBlockOfNoName, base, selected);
}

bool curveLength(AcDbObjectId id, double& length) {
  AcDbObjectPointer<AcDbCurve> curve(id, AcDb::kForRead);
  double endParam = 0;
  return curve.openStatus() == Acad::eOk && curve->getEndParam(endParam) == Acad::eOk &&
         curve->getDistAtParam(endParam, length) == Acad::eOk;
}

}  // namespace

void DisposeAlongLine() {
  acutPrintf(L"\n在图中框选布置沿线实体:");
  AcArray<AcDbObjectId> selected;
  if (!ArxSelectEntity::Arx_SelectEntity(L"\n请选择:", selected)) return;
  double xScale = 1, yScale = 1;
  const AcDbObjectId block = blockToLayOut(selected, xScale, yScale);
  if (block.isNull()) {
    acutPrintf(L"\n命令失败!");
    return;
  }
  AcArray<AcDbObjectId> picked, curves;
  ArxSelectEntity::Arx_SelectEntity(L"\n选择线:", picked);
  for (int i = 0; i < picked.length(); ++i) {
    if (ArxJudgeClass::Arx_JudgeIsAcDbCurve(picked[i])) curves.append(picked[i]);
  }
  if (curves.isEmpty()) return;

  ACHAR answer[kPromptTextBuffer] = L"1";
  acedInitGet(0, L"1 2 ");
  if (acedGetKword(L"\n指定沿线布置类型(1.个数 2.距离)<1>:", answer, kPromptTextBuffer) == RTCAN) {
    acutPrintf(L"\n命令取消!");
    return;
  }
  const bool byDistance = wcscmp(answer, L"2") == 0;
  CString prompt;
  if (byDistance) {
    double& distance = ToolsData().m_dAlongLineSpacing;
    prompt.Format(L"\n指定等分距离<%0.3f>:", distance);
    double typed = distance;
    if (acedGetReal(prompt, &typed) == RTNORM) distance = typed;
  } else {
    int& count = ToolsData().m_nAlongLineCount;
    prompt.Format(L"\n指定个数<%d>:", count);
    int typed = count;
    if (acedGetInt(prompt, &typed) == RTNORM) count = typed;
  }

  for (int i = 0; i < curves.length(); ++i) {
    double length = 0;
    if (!curveLength(curves[i], length)) return;
    const double step = byDistance ? ToolsData().m_dAlongLineSpacing
                                   : length / static_cast<double>(ToolsData().m_nAlongLineCount);
    AcArray<AcGePoint3d> points;
    ArxCurve::Arx_TakePartPoint(curves[i], step, points);
    double rotation = 0;
    ArxUCS::Arx_getcCoordinateXangle(rotation);
    for (int k = 0; k < points.length(); ++k) CArxBlock::Arx_addblockspace(block, points[k], xScale, yScale, rotation);
  }
}

void ModifyBlockColor() {
  AcArray<AcDbObjectId> selected;
  ArxSelectEntity::Arx_SelectEntity(L"\n选择块:", selected);
  const AcArray<AcDbObjectId> refs = blockReferences(selected);
  if (refs.isEmpty()) return;
  int colorIndex = 7;
  {
    ToolsResourceScope resources;
    CDlgSelectColor dialog(acedGetAcadFrame());
    if (dialog.DoModal() != IDOK) return;
    colorIndex = dialog.m_nColorIndex;
  }
  for (int i = 0; i < refs.length(); ++i) {
    AcDbObjectId block;
    if (GetBlockRefDefinition(refs[i], block)) {
      AcDbObjectPointer<AcDbBlockTableRecord> record(block, AcDb::kForWrite);
      AcDbBlockTableRecordIterator* raw = nullptr;
      if (record.openStatus() == Acad::eOk && record->newIterator(raw, true, true) == Acad::eOk) {
        std::unique_ptr<AcDbBlockTableRecordIterator> walk(raw);
        for (; !walk->done(); walk->step()) {
          AcDbObjectId entity;
          if (walk->getEntityId(entity) == Acad::eOk) ArxEntity::Arx_ChangeEntColor(entity, colorIndex);
        }
      }
    }
    ArxEntity::Arx_ChangeEntColor(refs[i], colorIndex);
  }
}

void CalBlockNum() {
  AcArray<AcDbObjectId> selected;
  ArxSelectEntity::Arx_SelectEntity(L"\n选择块:", selected);
  const AcArray<AcDbObjectId> refs = blockReferences(selected);
  if (refs.isEmpty()) {
    acutPrintf(L"\n没有选择到块!");
    return;
  }
  acutPrintf(L"\n统计如下:");
  std::set<AcDbObjectId> seen;
  for (int i = 0; i < refs.length(); ++i) {
    AcDbObjectId block;
    CString name;
    if (!GetBlockRefDefinition(refs[i], block) || !seen.insert(block).second) continue;
    CArxBlock::Arx_getBlockName(refs[i], name);
    int count = 0;
    if (CountBlockReferences(block, count)) acutPrintf(L"\n    块名为<%s>, 图中有[%d]个。", name.GetString(), count);
  }
}
