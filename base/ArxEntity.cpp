/*
 * Carries out operations on entities of the working drawing, named by object id, each call opening
 * what it needs and closing it again. Many of the public functions are thin fronts over a few
 * helpers: changeEntity for changes, copyWith for copies, meetingPoints for intersections,
 * moveInDrawOrder for draw order and redraw for highlighting. Integer results are 1 or 0 apart
 * from the count of moved entities, while the append functions give an error status. No state is
 * kept between calls. The system variable SORTENTS is changed while entities are reordered and
 * then put back.
 */
#include "base/ArxEntity.h"

#include <algorithm>
#include <unordered_set>
#include <utility>
#include <vector>

#include "base/ArxJudgeClass.h"
#include "base/ArxLayer.h"
#include "base/ArxSystemVar.h"
#include "base/ModelSpaceAppend.h"
#include "db/database.h"
#include "db/entname.h"
#include "db/linetypefile.h"
#include "db/sortents.h"
#include "ed/display.h"
#include "ed/prompts.h"
#include "ed/selset.h"
#include "win/ticks.h"

KORVEL_BASE_STATIC_CLASS_DEFINE(ArxEntity)

namespace {

// What callers test for an append that gave the entity no id.
constexpr auto kNotAppended = static_cast<Acad::ErrorStatus>(93);

// Can be null when no drawing is current, so linetypeTableId and Arx_addToModelSpace test it
// before use.
AcDbDatabase* working() { return acdbHostApplicationServices()->workingDatabase(); }

// Opens the entity for write, runs the change on it and closes it when the pointer goes out of
// scope. The result is 1 only when the entity opened and the change itself returned eOk, so a
// value refused by a setter is reported as 0, just like an id that cannot be opened.
template <typename Change>
int changeEntity(AcDbObjectId id, Change change) {
  AcDbEntityPointer ent(id, AcDb::kForWrite);
  return ent && change(ent.object()) == Acad::eOk ? 1 : 0;
}

AcDb::Intersect intersectMode(int mode) {
  switch (mode) {
    case 1: return AcDb::kExtendThis;
    case 2: return AcDb::kExtendArg;
    case 3: return AcDb::kExtendBoth;
    default: return AcDb::kOnBothOperands;
  }
}

// The points where the first entity meets the second, as intersectWith finds
// them: eOutOfRange when the search was cut short by its bound of work (two
// block references of many pieces), with the first of them; none when it
// failed otherwise.
Acad::ErrorStatus meetingPoints(const AcDbEntity* first, AcDbObjectId second, int mode,
                                AcArray<AcGePoint3d>& points) {
  // Emptied before anything can fail, so a caller that reuses its array never sees points of an
  // earlier search. The single-point Arx_GetintersectPtOfent relies on this, because it looks at
  // the array and not at the status.
  points.removeAll();
  if (!first) return Acad::eNullEntityPointer;
  AcDbEntityPointer other(second, AcDb::kForRead);
  if (!other) return other.openStatus();
  return first->intersectWith(other.object(), intersectMode(mode), points);
}

Acad::ErrorStatus meetingPoints(AcDbObjectId first, AcDbObjectId second, int mode, AcArray<AcGePoint3d>& points) {
  points.removeAll();
  // The first entity stays open for reading while the other overload opens the second, since
  // intersectWith needs both at once.
  AcDbEntityPointer ent(first, AcDb::kForRead);
  if (!ent) return ent.openStatus();
  return meetingPoints(ent.object(), second, mode, points);
}

// 1 with every point where two entities meet; 0 with none when they do not
// meet or when the search could not find them all.
int allPoints(Acad::ErrorStatus es, AcArray<AcGePoint3d>& points) {
  // A search cut short comes back as eOutOfRange with some points in the array. They are dropped
  // here so that a partial answer is never taken for the complete one.
  if (es != Acad::eOk) points.removeAll();
  return points.isEmpty() ? 0 : 1;
}

// Makes a transformed copy of the source and appends it to model space. The copy id is nulled
// first and is set only from the append, so it is null whenever the result is 0.
int copyWith(AcDbObjectId source, const AcGeMatrix3d& xform, AcDbObjectId& copy) {
  copy.setNull();
  AcDbEntity* made = nullptr;
  {
    // The inner scope closes the source before the copy is appended, so the source is no longer
    // open while model space is being changed.
    AcDbEntityPointer ent(source, AcDb::kForRead);
    if (!ent || ent->getTransformedCopy(xform, made) != Acad::eOk || !made) return 0;
  }
  // The raw pointer is handed over here at once; from this line on nothing in this function may
  // delete it.
  copy = appendToModelSpace(std::unique_ptr<AcDbEntity>(made));
  return copy.isNull() ? 0 : 1;
}

// Without a working drawing this is the null id. Opening the table then fails, and the linetype
// functions answer 0 or an empty list without a test of their own.
AcDbObjectId linetypeTableId() {
  AcDbDatabase* db = working();
  return db ? db->linetypeTableId() : AcDbObjectId();
}

// The sort-entities table of the entity's owner block, open for write; made when missing.
AcDbSortentsTable* openSortents(AcDbObjectId id) {
  AcDbObjectId ownerId;
  {
    // Only the owner's id is needed, so the entity is closed again before its block is opened for
    // write.
    AcDbEntityPointer ent(id, AcDb::kForRead);
    if (!ent) return nullptr;
    ownerId = ent->ownerId();
  }
  AcDbObjectId dictId;
  {
    // Opened for write, not read, because a block without an extension dictionary is given one
    // here.
    AcDbObjectPointer<AcDbBlockTableRecord> owner(ownerId, AcDb::kForWrite);
    if (!owner) return nullptr;
    if (owner->extensionDictionary().isNull()) owner->createExtensionDictionary();
    dictId = owner->extensionDictionary();
  }
  AcDbObjectPointer<AcDbDictionary> dict(dictId, AcDb::kForWrite);
  if (!dict) return nullptr;
  AcDbObjectId tableId;
  if (dict->getAt(L"ACAD_SORTENTS", tableId) == Acad::eOk) {
    // The table is returned as a raw open pointer on this path and on the one that makes it, so
    // the caller has to close it. Null means there is nothing to close.
    AcDbSortentsTable* table = nullptr;
    return acdbOpenObject(table, tableId, AcDb::kForWrite) == Acad::eOk ? table : nullptr;
  }
  auto* table = new AcDbSortentsTable();
  // Once setAt succeeds the dictionary owns the table and it must not be deleted. Only a refused
  // table still belongs to this function.
  if (dict->setAt(L"ACAD_SORTENTS", table, tableId) != Acad::eOk) {
    delete table;
    return nullptr;
  }
  // A new table has to be told which block it orders; a table found in the dictionary is used as
  // it stands.
  table->setBlockId(ownerId);
  return table;
}

// Moves entities within their blocks' draw order, as if one by one in list order (to the bottom: the last
// ends lowest; to the top: the last ends highest), with "SORTENTS" asking for object sorting for the duration
// and put back as it was on every path. Each block's table is opened once and moved in one pass; an entity
// that cannot be opened is passed over. The result is the number of entities moved.
int moveInDrawOrder(const AcArray<AcDbObjectId>& ids, bool toTop) {
  int sortents = 0;
  // Without the old value there would be nothing to put back at the end, so nothing is moved.
  if (!ArxSystemVar::Arx_getSysVar(L"SORTENTS", sortents)) return 0;
  // 127 is the seven lowest bits. With SORTENTS at 96, 96 & 127 is 96, so it is set to 127 for the
  // duration and returns to 96 afterwards. Higher bits survive the OR, and a value that already
  // has all seven is not written here.
  if ((sortents & 127) != 127) ArxSystemVar::Arx_setSysVar(L"SORTENTS", sortents | 127);
  // Walked from the last id back, keeping each id's last occurrence: that is the order one-by-one moves to
  // the bottom leave; moves to the top leave the reverse.
  std::vector<std::pair<AcDbObjectId, AcDbObjectIdArray>> byOwner;
  std::unordered_set<AcDbObjectId> seen;
  for (int k = ids.length() - 1; k >= 0; --k) {
    // For the list A, B, A the walk takes the last A, then B, and skips the first A, which gives
    // A, B. That is the order for the bottom, with A lowest; reversed to B, A it is the order for
    // the top, with A highest.
    if (!seen.insert(ids[k]).second) continue;
    AcDbEntityPointer ent(ids[k], AcDb::kForRead);
    if (!ent) continue;
    const AcDbObjectId owner = ent->ownerId();
    auto slot = std::find_if(byOwner.begin(), byOwner.end(), [&](const auto& o) { return o.first == owner; });
    // A block gets its entry only when an entity of it has been opened, and that entity is
    // appended right after. So no entry is ever empty, and members[0] below is always there.
    if (slot == byOwner.end()) slot = byOwner.insert(byOwner.end(), {owner, AcDbObjectIdArray()});
    slot->second.append(ids[k]);
  }
  if (toTop)
    for (auto& entry : byOwner) std::reverse(entry.second.begin(), entry.second.end());
  int moved = 0;
  for (const auto& [owner, members] : byOwner) {
    // Any member will do to find the table, as all members of an entry share one owner block.
    AcDbSortentsTable* table = openSortents(members[0]);
    if (!table) continue;
    // A block's entities count together or not at all: if the table refuses the move, none of them
    // is added.
    if ((toTop ? table->moveToTop(members) : table->moveToBottom(members)) == Acad::eOk) moved += members.length();
    // openSortents left the table open, and it has to be closed before a later call can open it
    // for write again.
    table->close();
  }
  // The loop above passes over failures with continue and never returns, so this line is reached
  // whatever happened to the single blocks.
  ArxSystemVar::Arx_setSysVar(L"SORTENTS", sortents);
  return moved;
}

void redraw(const AcArray<AcDbObjectId>& ids, int mode) {
  for (AcDbObjectId id : ids) {
    ads_name name;
    if (acdbGetAdsName(name, id) == Acad::eOk) acedRedraw(name, mode);
  }
}

constexpr int kHighlight = 3;
constexpr int kUnhighlight = 4;

void waitMilliseconds(DWORD span) {
  // The difference of two unsigned tick counts stays right when the counter wraps. From 0xFFFFFFF0
  // to 0x00000010 it is 0x20, or 32 milliseconds. Comparing against start + span would go wrong
  // there.
  const DWORD start = GetTickCount();
  while (GetTickCount() - start < span) Sleep(1);
}

}  // namespace

Acad::ErrorStatus ArxEntity::Arx_addToModelSpace(AcDbEntity* entity, AcDbObjectId& id) {
  id.setNull();
  AcDbDatabase* db = working();
  if (!db) return Acad::eNoDatabase;
  AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForWrite);
  if (!space) return space.openStatus();
  // The returned id decides the result, not the status of the append. A null entity skips the
  // append, leaves the id null and so also ends as kNotAppended.
  if (entity) space->appendAcDbEntity(id, entity);
  return id.isNull() ? kNotAppended : Acad::eOk;
}

Acad::ErrorStatus ArxEntity::Arx_addToModelSpace(AcDbEntity* entity) {
  AcDbObjectId id;
  return Arx_addToModelSpace(entity, id);
}

int ArxEntity::Arx_EraseEntity(AcDbObjectId id) {
  return changeEntity(id, [](AcDbEntity* e) { return e->erase(); });
}

int ArxEntity::Arx_CopyEntity(AcDbObjectId source, AcDbObjectId& copy) {
  // A default matrix is the identity, so the copy lies exactly on its source.
  return copyWith(source, AcGeMatrix3d(), copy);
}

int ArxEntity::Arx_CopyTranslation(AcDbObjectId source, AcGeVector3d offset, AcDbObjectId& copy) {
  return copyWith(source, AcGeMatrix3d::translation(offset), copy);
}

int ArxEntity::Arx_ChangeEntColor(AcDbObjectId id, int colorIndex) {
  // The index is narrowed to sixteen bits. Whether the value is acceptable is left to the setter,
  // whose status becomes the result.
  return changeEntity(id, [&](AcDbEntity* e) { return e->setColorIndex(static_cast<Adesk::UInt16>(colorIndex)); });
}

int ArxEntity::Arx_ChangeEntColor(AcDbObjectId id, AcCmColor color) {
  return changeEntity(id, [&](AcDbEntity* e) { return e->setColor(color); });
}

int ArxEntity::Arx_ChangeEntLineWeight(AcDbObjectId id, int lineWeight) {
  return changeEntity(id, [&](AcDbEntity* e) { return e->setLineWeight(static_cast<AcDb::LineWeight>(lineWeight)); });
}

int ArxEntity::Arx_GetEntPara(AcDbObjectId id, int& colorIndex, CString& linetype, int& lineWeight) {
  AcDbEntityPointer ent(id, AcDb::kForRead);
  if (!ent) return 0;
  colorIndex = ent->colorIndex();
  linetype = ent->linetypeName().c_str();
  lineWeight = ent->lineWeight();
  return 1;
}

int ArxEntity::Arx_SetEntPara(AcDbObjectId id, int colorIndex, CString linetype, int lineWeight) {
  AcDbEntityPointer ent(id, AcDb::kForWrite);
  if (!ent) return 0;
  // The three setters run one after another with their statuses dropped, so a refused value does
  // not keep the others from being applied. The Arx_ChangeEnt functions report a refusal instead.
  ent->setColorIndex(static_cast<Adesk::UInt16>(colorIndex));
  ent->setLinetype(linetype.GetString());
  ent->setLineWeight(static_cast<AcDb::LineWeight>(lineWeight));
  return 1;
}

int ArxEntity::Arx_ChangeEntLayer(AcDbObjectId id, CString layerName) {
  AcDbObjectId layer;
  // The id tells whether there is a layer to use. The layer is settled before the entity is
  // opened, so one made here stays in the drawing even when the entity then cannot be changed.
  ArxLayer::Arx_CreateLayer(layerName, layer);
  return layer.isNull() ? 0 : Arx_ChangeEntLayer(id, layer);
}

int ArxEntity::Arx_ChangeEntLayer(AcDbObjectId id, AcDbObjectId layer) {
  return changeEntity(id, [&](AcDbEntity* e) { return e->setLayer(layer); });
}

int ArxEntity::Arx_SetEntLayer(AcDbObjectId id, AcDbObjectId layer) {
  AcDbEntityPointer ent(id, AcDb::kForWrite);
  if (!ent) return 0;
  ent->setLayer(layer);
  return 1;
}

int ArxEntity::Arx_GetEntLayer(AcDbObjectId id, CString& layerName) {
  AcDbObjectId layer;
  {
    // The entity is closed before its layer record is opened, as only the layer id is carried
    // over.
    AcDbEntityPointer ent(id, AcDb::kForRead);
    if (!ent) return 0;
    layer = ent->layerId();
  }
  AcDbObjectPointer<AcDbLayerTableRecord> record(layer, AcDb::kForRead);
  if (!record) return 0;
  layerName = record->name().c_str();
  return 1;
}

int ArxEntity::Arx_GetEntLineType(AcDbObjectId id, CString& linetype) {
  // Emptied first, so a failure leaves an empty name here, whereas Arx_GetEntPara leaves its
  // outputs as they were.
  linetype = L"";
  AcDbEntityPointer ent(id, AcDb::kForRead);
  if (!ent) return 0;
  linetype = ent->linetypeName().c_str();
  return 1;
}

int ArxEntity::Arx_ChangeEntLinetypeScale(AcDbObjectId id, double scale) {
  return changeEntity(id, [&](AcDbEntity* e) { return e->setLinetypeScale(scale); });
}

int ArxEntity::Arx_GetEntLinetypeScale(AcDbObjectId id, double& scale) {
  // A caller that ignores the result gets the neutral scale 1.0 for an entity that cannot be
  // opened.
  scale = 1.0;
  AcDbEntityPointer ent(id, AcDb::kForRead);
  if (!ent) return 0;
  scale = ent->linetypeScale();
  return 1;
}

int ArxEntity::Arx_SetPropertiesFrom(AcDbObjectId source, AcDbObjectId target) {
  // The source has to stay open until the target has been changed, because setPropertiesFrom reads
  // from it.
  AcDbEntityPointer from(source, AcDb::kForRead);
  if (!from) return 0;
  return changeEntity(target, [&](AcDbEntity* e) { return e->setPropertiesFrom(from.object()); });
}

int ArxEntity::Arx_GetHandleFromId(AcDbObjectId id, CString& handle) {
  handle = L"";
  AcDbObjectPointer<AcDbObject> obj(id, AcDb::kForRead);
  if (!obj) return 0;
  // A handle is a 64-bit number, at most sixteen hexadecimal digits, and the seventeenth place is
  // for the terminator.
  ACHAR text[17] = {};
  obj->handle().getIntoAsciiBuffer(text);
  handle = text;
  return handle.IsEmpty() ? 0 : 1;
}

int ArxEntity::Arx_JudgeExistLineType(CString name) {
  AcDbObjectId id;
  return Arx_FindLTFromName(name, id);
}

int ArxEntity::Arx_FindLTFromName(CString name, AcDbObjectId& id) {
  id.setNull();
  AcDbObjectPointer<AcDbLinetypeTable> table(linetypeTableId(), AcDb::kForRead);
  if (!table) return 0;
  return table->getAt(name.GetString(), id) == Acad::eOk ? 1 : 0;
}

int ArxEntity::Arx_GetLineType(CString name, AcDbObjectId& id) {
  id.setNull();
  // The && tries acad.lin only for a linetype the drawing lacks, and acadiso.lin only when that
  // load failed. The existence test has closed the linetype table by the time a load needs to add
  // to it. The final lookup alone decides the result, so the status of the second load is not
  // needed.
  if (!Arx_JudgeExistLineType(name) && acdbLoadLineTypeFile(name, L"acad.lin", working()) != Acad::eOk)
    acdbLoadLineTypeFile(name, L"acadiso.lin", working());
  return Arx_FindLTFromName(name, id);
}

int ArxEntity::Arx_ChangeEntLineType(AcDbObjectId id, CString linetype) {
  AcDbObjectId record;
  // The linetype must be in the drawing before the entity can take it by name. The record id
  // serves only this check.
  if (!Arx_GetLineType(linetype, record)) return 0;
  return changeEntity(id, [&](AcDbEntity* e) { return e->setLinetype(linetype.GetString()); });
}

void ArxEntity::Arx_GetCLTNameArr(CStringArray& names) {
  names.RemoveAll();
  AcDbObjectPointer<AcDbLinetypeTable> table(linetypeTableId(), AcDb::kForRead);
  if (!table) return;
  for (AcDbObjectId id : table->recordIds()) {
    AcDbObjectPointer<AcDbLinetypeTableRecord> record(id, AcDb::kForRead);
    // A record that cannot be opened is left out, so the list can be shorter than the table.
    if (record) names.Add(record->name().c_str());
  }
}

int ArxEntity::Arx_setVisibility(AcDbObjectId id, bool visible) {
  return changeEntity(id, [&](AcDbEntity* e) { return e->setVisibility(visible ? AcDb::kVisible : AcDb::kInvisible); });
}

int ArxEntity::Arx_JudgeEntityIsVisibility(AcDbObjectId id) {
  AcDbEntityPointer ent(id, AcDb::kForRead);
  // 0 stands for an invisible entity and also for an id that cannot be opened.
  return ent && ent->visibility() == AcDb::kVisible ? 1 : 0;
}

int ArxEntity::Arx_GetEntityExtent(AcDbObjectId id, AcGePoint3d& lowerLeft, AcGePoint3d& upperRight) {
  AcDbEntityPointer ent(id, AcDb::kForRead);
  AcDbExtents extents;
  if (!ent || ent->getGeomExtents(extents) != Acad::eOk) return 0;
  lowerLeft.set(extents.minPoint().x, extents.minPoint().y, 0.0);
  upperRight.set(extents.maxPoint().x, extents.maxPoint().y, 0.0);
  return 1;
}

int ArxEntity::Arx_JudgeEntityisIntersect(AcDbObjectId first, AcDbObjectId second) {
  return ArxJudgeClass::Arx_JudgeIsIntersectNExt(first, second);
}

int ArxEntity::Arx_JudgeintersectPtOfent(AcDbObjectId first, AcDbObjectId second, int mode) {
  AcGePoint3d point;
  return Arx_GetintersectPtOfent(first, second, point, mode);
}

// A search cut short has found its first point first, as the whole search does.
int ArxEntity::Arx_GetintersectPtOfent(AcDbObjectId first, AcDbObjectId second, AcGePoint3d& point, int mode) {
  AcArray<AcGePoint3d> points;
  // The status is dropped on purpose: a search cut short still has its first point in the array,
  // and every other failure leaves the array empty.
  meetingPoints(first, second, mode, points);
  if (points.isEmpty()) return 0;
  point = points[0];
  return 1;
}

int ArxEntity::Arx_GetintersectPtOfent(AcDbObjectId first, AcDbObjectId second, AcArray<AcGePoint3d>& points,
                                       int mode) {
  return allPoints(meetingPoints(first, second, mode, points), points);
}

int ArxEntity::Arx_GetintersectPtOfent(AcDbEntity* first, AcDbObjectId second, AcArray<AcGePoint3d>& points,
                                       int mode) {
  // A null first entity is caught in meetingPoints and comes out as 0 with no points.
  return allPoints(meetingPoints(first, second, mode, points), points);
}

int ArxEntity::Arx_MoveEntToBottom(AcDbObjectId id) { return moveInDrawOrder(AcArray<AcDbObjectId>{id}, false); }

int ArxEntity::Arx_MoveEntToTop(AcDbObjectId id) { return moveInDrawOrder(AcArray<AcDbObjectId>{id}, true); }

void ArxEntity::Arx_MoveEntToBottom_2(AcArray<AcDbObjectId> ids) { moveInDrawOrder(ids, false); }

void ArxEntity::Arx_MoveEntToTop_2(AcArray<AcDbObjectId> ids) { moveInDrawOrder(ids, true); }

void ArxEntity::Arx_HightAllEnt(AcDbObjectId id) { redraw(AcArray<AcDbObjectId>{id}, kHighlight); }

void ArxEntity::Arx_UnHightAllEnt(AcDbObjectId id) { redraw(AcArray<AcDbObjectId>{id}, kUnhighlight); }

void ArxEntity::Arx_HightAllEnt(AcArray<AcDbObjectId> ids) { redraw(ids, kHighlight); }

void ArxEntity::Arx_UnHightAllEnt(AcArray<AcDbObjectId> ids) { redraw(ids, kUnhighlight); }

void ArxEntity::Arx_FlashHightEnt(AcDbObjectId id) { Arx_FlashHightEnt(AcArray<AcDbObjectId>{id}); }

void ArxEntity::Arx_FlashHightEnt(AcArray<AcDbObjectId> ids) {
  // Without this test an empty list would keep the caller waiting for the full second with nothing
  // to show.
  if (ids.isEmpty()) return;
  const DWORD start = GetTickCount();
  // A round takes two waits of 100 milliseconds plus drawing time, so at most about five rounds
  // fit in the 1000. Both the user's break and the elapsed time are tested only after the
  // unhighlight, which is why the entities are never left lit.
  while (!acedUsrBrk()) {
    redraw(ids, kHighlight);
    acedUpdateDisplay();
    waitMilliseconds(100);
    redraw(ids, kUnhighlight);
    acedUpdateDisplay();
    waitMilliseconds(100);
    if (GetTickCount() - start >= 1000) break;
  }
}

void ArxEntity::Arx_addIdArrToSS(AcArray<AcDbObjectId> ids, ads_name ss) {
  // Two null names ask acedSSAdd for a new, empty set. An empty array therefore still gives the
  // caller a set to free.
  ads_name none = {0, 0};
  acedSSAdd(none, none, ss);
  for (AcDbObjectId id : ids) {
    ads_name name;
    // The set is passed both as the one to add to and as the result, so it grows in place.
    if (acdbGetAdsName(name, id) == Acad::eOk) acedSSAdd(name, ss, ss);
  }
}
