/*
 * Stores and reads the links, widths, grades and marks of roads as keyed texts in extended data on
 * the entities. Writers go through WriteRecord, which opens the entity, optionally loads the
 * existing keys, lets a callback set some and writes the whole record back. Readers go through
 * LoadRecord, most of them by way of ReadKey, and then turn the text into a number, a mark or an
 * object id. Handle texts link centre lines to their edges and neighbours, and ResolveRoadHandle
 * decides whether such a link still counts. The Open argument settles for each accessor whether an
 * erased entity may still be used.
 */
#include "roads/model/RoadRecords.h"

#include <cwchar>
#include <cstdlib>
#include <functional>

#include "db/database.h"
#include "db/entity.h"
#include "db/entname.h"
#include "db/handle.h"
#include "db/open.h"
#include "ed/select_by_application.h"
#include "pellmark/app_xdata.h"
#include "rx/resbuf.h"

namespace {

using Centre = TarvoRoad_Center;
using Edge = TarvoRoad_NotCenter;

AcDbDatabase* working() { return acdbHostApplicationServices()->workingDatabase(); }

// Live makes the open fail on an erased entity; ErasedToo lets its record still be reached.
enum class Open { Live, ErasedToo };

// Loads the object's record of the application; false when the object cannot be opened.
bool LoadRecord(AcDbObjectId id, Open open, ArxDbgAppXdataX& record) {
  AcDbEntity* entity = nullptr;
  if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead, open == Open::ErasedToo) != Acad::eOk) return false;
  record.getXdata(entity);
  // Closed before the keys are looked up, so callers can go on to open other objects, or this one,
  // without a conflict.
  entity->close();
  return true;
}

// Opens the object for write, loads its record unless it is written anew, lets `edit` set keys and writes the
// record back. 1 when the record was written.
int WriteRecord(AcDbObjectId id, const ACHAR* application, Open open, bool fresh,
                const std::function<void(ArxDbgAppXdataX&)>& edit) {
  AcDbEntity* entity = nullptr;
  if (acdbOpenAcDbEntity(entity, id, AcDb::kForWrite, open == Open::ErasedToo) != Acad::eOk) return 0;
  ArxDbgAppXdataX record(application, working());
  // Loading first is what preserves keys that the callback does not touch; a fresh record starts
  // without them.
  if (!fresh) record.getXdata(entity);
  // The entity is open for write while the callback runs, so the callback must not open the same
  // entity itself.
  edit(record);
  const bool written = record.setXdata(entity) == Acad::eOk;
  entity->close();
  return written ? 1 : 0;
}

// Passes an empty value on as it is, unlike SetLeftRight. That lets a null neighbour overwrite an
// old link with an empty handle text.
int SetCentreKey(AcDbObjectId centre, const ACHAR* key, const CString& value) {
  return WriteRecord(centre, TarvoRoad_XdName::CenterX, Open::Live, false,
                     [&](ArxDbgAppXdataX& record) { record.setString(key, value.GetString()); });
}

// Sets the left key from element 0 and the right key from element 1 of a list, each when present.
template <typename T, typename Text>
int SetLeftRight(AcDbObjectId centre, const AcArray<T>& values, const ACHAR* leftKey, const ACHAR* rightKey,
                 Text text) {
  return WriteRecord(centre, TarvoRoad_XdName::CenterX, Open::Live, false, [&](ArxDbgAppXdataX& record) {
    const ACHAR* keys[] = {leftKey, rightKey};
    for (int i = 0; i < 2 && i < values.length(); ++i) {
      const CString value = text(values[i]);
      // A null id gives an empty handle text and is skipped: the list {null, E} leaves the left
      // key alone and sets the right one to E's handle. Elements after the second are ignored.
      if (!value.IsEmpty()) record.setString(keys[i], value.GetString());
    }
  });
}

// The text of one key of an object's record; false when the object cannot be opened or lacks the key.
bool ReadKey(AcDbObjectId id, const ACHAR* application, const ACHAR* key, Open open, CString& value) {
  ArxDbgAppXdataX record(application, working());
  return LoadRecord(id, open, record) && record.getString(key, value);
}

int ReadCentreText(AcDbObjectId centre, const ACHAR* key, CString& value) {
  value.Empty();
  return ReadKey(centre, TarvoRoad_XdName::CenterX, key, Open::ErasedToo, value) ? 1 : 0;
}

int ReadMark(AcDbObjectId id, const ACHAR* application, const ACHAR* key, Open open) {
  CString mark;
  // Only the exact text "是" counts; a missing key, any other text and an entity that cannot be
  // opened all answer 0.
  return ReadKey(id, application, key, open, mark) && mark == L"是" ? 1 : 0;
}

int ReadWidths(AcDbObjectId centre, const ACHAR* leftKey, const ACHAR* rightKey, AcArray<double>& widths) {
  widths.removeAll();
  ArxDbgAppXdataX record(TarvoRoad_XdName::CenterX, working());
  if (!LoadRecord(centre, Open::Live, record)) return 0;
  for (const ACHAR* key : {leftKey, rightKey}) {
    CString text;
    // A missing key adds no placeholder, so with only the right width stored the list has one
    // element, and that is the right width. The text "7.500" gives 7.5, and text that does not
    // start with a number gives 0.
    if (record.getString(key, text)) widths.append(std::wcstod(text.GetString(), nullptr));
  }
  return 1;
}

// Answers 0 alike for a centre line that cannot be opened, a missing key and a link whose target
// is gone; road is null in each of these cases.
int ReadLinkedRoad(AcDbObjectId centre, const ACHAR* key, AcDbObjectId& road) {
  road = AcDbObjectId::kNull;
  CString text;
  if (!ReadKey(centre, TarvoRoad_XdName::CenterX, key, Open::Live, text)) return 0;
  road = ResolveRoadHandle(text);
  return road.isNull() ? 0 : 1;
}

// The edges named by the keys, in the keys' order, those that resolve.
int ReadEdges(AcDbObjectId centre, std::initializer_list<const ACHAR*> keys, AcDbObjectIdArray& edges) {
  edges.removeAll();
  ArxDbgAppXdataX record(TarvoRoad_XdName::CenterX, working());
  // The centre line may be erased, but its edges may not: ResolveRoadHandle drops erased ones. The
  // edges of a deleted road can therefore still be found while they exist.
  if (!LoadRecord(centre, Open::ErasedToo, record)) return 0;
  for (const ACHAR* key : keys) {
    CString text;
    if (!record.getString(key, text)) continue;
    const AcDbObjectId edge = ResolveRoadHandle(text);
    if (!edge.isNull()) edges.append(edge);
  }
  return 1;
}

}  // namespace

CString RoadWidthText(double width) {
  CString text;
  // Rounds to three decimals: 3.75 becomes "3.750" and 3.14159 becomes "3.142".
  text.Format(L"%0.3f", width);
  return text;
}

CString RoadHandleText(AcDbObjectId id) {
  if (id.isNull()) return CString();
  ACHAR buffer[1024] = {};
  id.handle().getIntoAsciiBuffer(buffer, 1024);
  return CString(buffer);
}

// Goes from handle text to entity name to object id. The erased test is needed because acdbHandEnt
// can also succeed for an entity deleted during the session.
AcDbObjectId ResolveRoadHandle(const CString& text) {
  ads_name name = {0, 0};
  if (text.IsEmpty() || acdbHandEnt(text.GetString(), name) != RTNORM) return AcDbObjectId::kNull;
  AcDbObjectId id;
  if (acdbGetObjectId(id, name) != Acad::eOk || id.isNull() || id.isErased()) return AcDbObjectId::kNull;
  return id;
}

int WriteNewRoadCenterXdata(AcDbObjectId centre, const std::vector<RoadKeyValue>& keys) {
  // Since nothing is loaded first, this must come before the setters for links, edges and widths,
  // which add their keys to the record it leaves.
  return WriteRecord(centre, TarvoRoad_XdName::CenterX, Open::Live, true, [&](ArxDbgAppXdataX& record) {
    for (const RoadKeyValue& item : keys) record.setString(item.key, item.value.GetString());
  });
}

// The new record has no flare mark, so IsRoadBugleEdge answers 0 until SetRoadBugleMark is called.
int InitRoadEdgeXdata(AcDbObjectId edge, AcDbObjectId centre) {
  return WriteRecord(edge, TarvoRoad_XdName::NotCenterX, Open::Live, true, [&](ArxDbgAppXdataX& record) {
    record.setString(Edge::RoadCenter, RoadHandleText(centre).GetString());
  });
}

int SetRoadEdgeCenter(AcDbObjectId edge, AcDbObjectId centre) {
  return WriteRecord(edge, TarvoRoad_XdName::NotCenterX, Open::ErasedToo, false, [&](ArxDbgAppXdataX& record) {
    record.setString(Edge::RoadCenter, RoadHandleText(centre).GetString());
  });
}

int SetRoadBugleMark(AcDbObjectId edge, CString mark) {
  return WriteRecord(edge, TarvoRoad_XdName::NotCenterX, Open::Live, false,
                     [&](ArxDbgAppXdataX& record) { record.setString(Edge::RoadBugleMark, mark.GetString()); });
}

// A null previous stores an empty text, which GetPreRoad later reads as no neighbour; this is how
// a link is cleared.
int SetPreRoadHandle(AcDbObjectId centre, AcDbObjectId previous) {
  return SetCentreKey(centre, Centre::preRoadHandle, RoadHandleText(previous));
}

int SetNextRoadHandle(AcDbObjectId centre, AcDbObjectId next) {
  return SetCentreKey(centre, Centre::nextRoadHandle, RoadHandleText(next));
}

int SetRoadCarriagewayHandles(AcDbObjectId centre, const AcDbObjectIdArray& edges) {
  return SetLeftRight(centre, edges, Centre::RoadLeftCHandle, Centre::RoadRightCHandle, RoadHandleText);
}

int SetRoadSidewalkHandles(AcDbObjectId centre, const AcDbObjectIdArray& edges) {
  return SetLeftRight(centre, edges, Centre::RoadLeftRHandle, Centre::RoadRightRHandle, RoadHandleText);
}

// RoadWidthText gives text even for zero, so a width of 0.0 is stored as "0.000", whereas a null
// handle would be skipped.
int SetRoadCarriagewayWidths(AcDbObjectId centre, const AcArray<double>& widths) {
  return SetLeftRight(centre, widths, Centre::RoadLeftCWidth, Centre::RoadRightCWidth, RoadWidthText);
}

int SetRoadSidewalkWidths(AcDbObjectId centre, const AcArray<double>& widths) {
  return SetLeftRight(centre, widths, Centre::RoadLeftRWidth, Centre::RoadRightRWidth, RoadWidthText);
}

int SetRoadGrade(AcDbObjectId centre, CString grade) { return SetCentreKey(centre, Centre::RoadGrade, grade); }

int SetRoadWidth(AcDbObjectId centre, CString width) { return SetCentreKey(centre, Centre::RoadWidth, width); }

// Tests only that the grade key is there, not what it says, so a record written without a grade is
// not taken for a road.
int IsRoadCenterLine(AcDbObjectId id) {
  CString grade;
  return ReadKey(id, TarvoRoad_XdName::CenterX, Centre::RoadGrade, Open::ErasedToo, grade) ? 1 : 0;
}

// Looks at the key only. An edge whose centre line was deleted still answers 1 here, while
// GetRoadCenterOfEdge answers 0 for it.
int IsRoadEdgeLine(AcDbObjectId id) {
  CString centre;
  return ReadKey(id, TarvoRoad_XdName::NotCenterX, Edge::RoadCenter, Open::ErasedToo, centre) ? 1 : 0;
}

int IsRoadBugleEdge(AcDbObjectId edge) {
  return ReadMark(edge, TarvoRoad_XdName::NotCenterX, Edge::RoadBugleMark, Open::Live);
}

int IsRoadMidChipped(AcDbObjectId centre) {
  return ReadMark(centre, TarvoRoad_XdName::CenterX, Centre::roadMidChipMark, Open::ErasedToo);
}

int GetRoadGrade(AcDbObjectId centre, CString& grade) { return ReadCentreText(centre, Centre::RoadGrade, grade); }

int GetRoadWidth(AcDbObjectId centre, CString& width) { return ReadCentreText(centre, Centre::RoadWidth, width); }

int GetRoadCarriagewayWidthTexts(AcDbObjectId centre, CString& left, CString& right) {
  left.Empty();
  right.Empty();
  ArxDbgAppXdataX record(TarvoRoad_XdName::CenterX, working());
  if (!LoadRecord(centre, Open::ErasedToo, record)) return 0;
  // The two keys are read in turn, so left may hold a text although the answer is 0 because the
  // right key is missing.
  if (!record.getString(Centre::RoadLeftCWidth, left)) return 0;
  return record.getString(Centre::RoadRightCWidth, right) ? 1 : 0;
}

int GetRoadCarriagewayWidths(AcDbObjectId centre, AcArray<double>& widths) {
  return ReadWidths(centre, Centre::RoadLeftCWidth, Centre::RoadRightCWidth, widths);
}

int GetRoadSidewalkWidths(AcDbObjectId centre, AcArray<double>& widths) {
  return ReadWidths(centre, Centre::RoadLeftRWidth, Centre::RoadRightRWidth, widths);
}

int GetPreRoad(AcDbObjectId centre, AcDbObjectId& previous) {
  return ReadLinkedRoad(centre, Centre::preRoadHandle, previous);
}

int GetNextRoad(AcDbObjectId centre, AcDbObjectId& next) {
  return ReadLinkedRoad(centre, Centre::nextRoadHandle, next);
}

int GetRoadCenterOfEdge(AcDbObjectId edge, AcDbObjectId& centre) {
  centre = AcDbObjectId::kNull;
  CString text;
  if (!ReadKey(edge, TarvoRoad_XdName::NotCenterX, Edge::RoadCenter, Open::ErasedToo, text)) return 0;
  centre = ResolveRoadHandle(text);
  return centre.isNull() ? 0 : 1;
}

int GetRoadEdgeLines(AcDbObjectId centre, AcDbObjectIdArray& edges) {
  return ReadEdges(
      centre, {Centre::RoadLeftRHandle, Centre::RoadLeftCHandle, Centre::RoadRightCHandle, Centre::RoadRightRHandle},
      edges);
}

int GetRoadLeftLines(AcDbObjectId centre, AcDbObjectIdArray& edges) {
  return ReadEdges(centre, {Centre::RoadLeftRHandle, Centre::RoadLeftCHandle}, edges);
}

int GetRoadRightLines(AcDbObjectId centre, AcDbObjectIdArray& edges) {
  return ReadEdges(centre, {Centre::RoadRightCHandle, Centre::RoadRightRHandle}, edges);
}

int GetRoadCarriagewayLines(AcDbObjectId centre, AcDbObjectIdArray& edges) {
  return ReadEdges(centre, {Centre::RoadLeftCHandle, Centre::RoadRightCHandle}, edges);
}

int GetRoadSidewalkLines(AcDbObjectId centre, AcDbObjectIdArray& edges) {
  return ReadEdges(centre, {Centre::RoadLeftRHandle, Centre::RoadRightRHandle}, edges);
}

void SelectAllRoadCenterLines(AcDbObjectIdArray& ids) {
  ids = korvelSelectByApplication(TarvoRoad_XdName::CenterX, TarvoRoad_XdName::CenterX);
}

void SelectAllRoadEdgeLines(AcDbObjectIdArray& ids) {
  ids = korvelSelectByApplication(TarvoRoad_XdName::NotCenterX);
}

void SelectRoadEdgeLinesMeetingBox(const AcGePoint3d& corner1, const AcGePoint3d& corner2, AcDbObjectIdArray& ids) {
  ids.removeAll();
  AcDbDatabase* db = working();
  if (!db) return;
  for (const AcDbIndexedEntity& hit : db->entitiesMeetingBox(db->modelSpaceId(), corner1, corner2)) {
    AcDbObjectPointer<AcDbEntity> entity(hit.id, AcDb::kForRead);
    if (entity.openStatus() != Acad::eOk) continue;
    // xData returns a newly allocated list that the caller owns, so it is released as soon as its
    // presence is known.
    resbuf* record = entity->xData(TarvoRoad_XdName::NotCenterX);
    if (!record) continue;
    acutRelRb(record);
    ids.append(hit.id);
  }
}

void SelectRoadsOfGrade(CString grade, AcDbObjectIdArray& ids) {
  AcDbObjectIdArray all;
  SelectAllRoadCenterLines(all);
  FilterRoadsByGrade(all, grade, ids);
}

void FilterRoadsByGrade(const AcDbObjectIdArray& ids, CString grade, AcDbObjectIdArray& out) {
  // The output is emptied before the input is read, so ids and out must be different arrays.
  out.removeAll();
  for (int i = 0; i < ids.length(); ++i) {
    CString text;
    if (GetRoadGrade(ids[i], text) && text == grade) out.append(ids[i]);
  }
}
