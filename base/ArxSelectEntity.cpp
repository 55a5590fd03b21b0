#include "base/ArxSelectEntity.h"

#include <algorithm>

#include "base/ArxLayer.h"
#include "db/entname.h"
#include "ed/printf.h"
#include "ed/selset.h"
#include "ed/ssget.h"

KORVEL_BASE_STATIC_CLASS_DEFINE(ArxSelectEntity)

namespace {

// Filter values are limited to the 255 characters of a symbol name.
CString filterValue(const CString& text) { return text.Left(255); }

// A layer name meant exactly: the characters that selection filters read as wildcards are escaped with
// the back-quote, so that "道路.1" does not also match "道路-1".
CString exactName(const CString& name) {
  static const wchar_t kWildcards[] = L"#@.*?~[]-,`";
  CString escaped;
  const CString limited = filterValue(name);
  for (int i = 0; i < limited.GetLength(); ++i) {
    if (std::wcschr(kWildcards, limited[i])) escaped += L'`';
    escaped += limited[i];
  }
  return escaped;
}

resbuf* stringItem(int code, const CString& text) {
  resbuf* item = acutNewRb(code);
  acutSetRbString(item, text.GetString());
  return item;
}

// Fills the ids from a selection call's set, leaving erased entities out, and frees the set.
int collect(int status, ads_name ss, AcArray<AcDbObjectId>& ids) {
  if (status != RTNORM) return status;
  Adesk::Int32 length = 0;
  acedSSLength(ss, &length);
  for (Adesk::Int32 i = 0; i < length; ++i) {
    ads_name name;
    AcDbObjectId id;
    if (acedSSName(ss, i, name) == RTNORM && acdbGetObjectId(id, name) == Acad::eOk && !id.isErased())
      ids.append(id);
  }
  acedSSFree(ss);
  return status;
}

int select(const ACHAR* mode, const void* first, const void* second, const resbuf* filter,
           AcArray<AcDbObjectId>& ids) {
  ids.removeAll();
  ads_name ss = {0, 0};
  return collect(acedSSGet(mode, first, second, filter, ss), ss, ids);
}

// Prints the prompt ("\n选择实体:" when empty), then asks the user for a selection in the mode; 1 when something
// was selected.
int userSelection(const CString& prompt, const ACHAR* mode, AcArray<AcDbObjectId>& ids) {
  acutPrintf(L"%s", prompt.IsEmpty() ? L"\n选择实体:" : prompt.GetString());
  select(mode, nullptr, nullptr, nullptr, ids);
  return ids.isEmpty() ? 0 : 1;
}

void crossingWindow(AcGePoint3d a, AcGePoint3d b, const resbuf* filter, AcArray<AcDbObjectId>& ids) {
  ads_point low = {std::min(a.x, b.x), std::min(a.y, b.y), 0.0};
  ads_point high = {std::max(a.x, b.x), std::max(a.y, b.y), 0.0};
  select(L"C", low, high, filter, ids);
}

resbuf* pointChain(const AcArray<AcGePoint3d>& points) {
  resbuf* head = acutNewRb(RTPOINT);
  head->resval.rpoint[0] = points[0].x;
  head->resval.rpoint[1] = points[0].y;
  head->resval.rpoint[2] = points[0].z;
  resbuf* last = head;
  for (int i = 1; i < points.length(); ++i) {
    ArxSelectEntity::AddPointToResbuf(points[i], last);
    last = last->rbnext;
  }
  return head;
}

void polygon(const AcArray<AcGePoint3d>& points, const ACHAR* mode, AcArray<AcDbObjectId>& ids) {
  ids.removeAll();
  if (points.isEmpty()) return;
  ResbufChain chain(pointChain(points));
  select(mode, chain.get(), nullptr, nullptr, ids);
}

}  // namespace

int ArxSelectEntity::Arx_SelectEntity(AcArray<AcDbObjectId>& ids) { return Arx_SelectEntity(CString(), ids); }

int ArxSelectEntity::Arx_SelectEntity(CString prompt, AcArray<AcDbObjectId>& ids) {
  return userSelection(prompt, nullptr, ids);
}

int ArxSelectEntity::Arx_SelectEntityUnlocked(CString prompt, AcArray<AcDbObjectId>& ids) {
  return userSelection(prompt, L":L", ids);
}

int ArxSelectEntity::Arx_SelectEntOfPassPoint(AcGePoint3d point, AcArray<AcDbObjectId>& ids) {
  crossingWindow(AcGePoint3d(point.x - 0.5, point.y - 0.5, 0), AcGePoint3d(point.x + 0.5, point.y + 0.5, 0),
                 nullptr, ids);
  return ids.isEmpty() ? 0 : 1;
}

void ArxSelectEntity::Arx_SelectEntOfTwoPoint(AcGePoint3d first, AcGePoint3d second, AcArray<AcDbObjectId>& ids) {
  crossingWindow(first, second, nullptr, ids);
}

void ArxSelectEntity::Arx_SelectEntOfTPtLayer(AcGePoint3d first, AcGePoint3d second, CString layer,
                                              AcArray<AcDbObjectId>& ids) {
  ResbufChain filter(stringItem(8, exactName(layer)));
  crossingWindow(first, second, filter.get(), ids);
}

void ArxSelectEntity::Arx_SelectEntOfPtXName(AcGePoint3d first, AcGePoint3d second, CString appName,
                                             AcArray<AcDbObjectId>& ids) {
  ResbufChain filter(acutNewRb(-3));
  filter.get()->rbnext = stringItem(1001, filterValue(appName));
  crossingWindow(first, second, filter.get(), ids);
}

void ArxSelectEntity::Arx_SelectEntOfPointArr(AcArray<AcGePoint3d> points, AcArray<AcDbObjectId>& ids) {
  polygon(points, L"CP", ids);
  if (ids.isEmpty()) polygon(points, L"F", ids);
}

void ArxSelectEntity::Arx_SelectEntOfPointWP(AcArray<AcGePoint3d> points, AcArray<AcDbObjectId>& ids) {
  polygon(points, L"WP", ids);
}

void ArxSelectEntity::Arx_SelectEntOfPointArr(AcArray<AcGePoint3d> points, CString mode,
                                              AcArray<AcDbObjectId>& ids) {
  polygon(points, mode.GetString(), ids);
}

int ArxSelectEntity::Arx_GetEntFromLayer(CString layer, AcArray<AcDbObjectId>& ids) {
  ResbufChain filter(stringItem(8, exactName(layer)));
  return select(L"X", nullptr, nullptr, filter.get(), ids) == RTNORM ? 1 : 0;
}

int ArxSelectEntity::Arx_GetEntFromLayer(AcDbObjectId layer, AcArray<AcDbObjectId>& ids) {
  ids.removeAll();
  CString name;
  if (!ArxLayer::Arx_TranLayerIdToName(layer, name)) return 0;
  return Arx_GetEntFromLayer(name, ids);
}

int ArxSelectEntity::Arx_GetEntityFromLayer(CString type, CString layer, AcArray<AcDbObjectId>& ids) {
  ResbufChain filter(stringItem(0, filterValue(type)));
  filter.get()->rbnext = stringItem(8, exactName(layer));
  return select(L"X", nullptr, nullptr, filter.get(), ids) == RTNORM ? 1 : 0;
}

void ArxSelectEntity::AddPointToResbuf(AcGePoint3d point, resbuf* item) {
  if (!item) return;
  resbuf* added = acutNewRb(RTPOINT);
  added->resval.rpoint[0] = point.x;
  added->resval.rpoint[1] = point.y;
  added->resval.rpoint[2] = point.z;
  item->rbnext = added;
}
