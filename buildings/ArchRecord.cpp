/*
 * Stores a building's data as text in its entity's xdata, reads it back and orders buildings by
 * number. A read loads the entity's xdata into a local record and then looks keys up there, so an
 * entity that won't open and a missing key both end in 0. The full and the single writer fill a
 * fresh record without loading the old one, while the area writer loads first and replaces two
 * keys. Sorting works on numbers and indexes read up front and puts the ids in place at the end.
 */
#include "buildings/ArchRecord.h"

#include <cwchar>

#include "db/database.h"
#include "db/entname.h"
#include "db/open.h"
#include "ed/select_by_application.h"
#include "pellmark/app_xdata.h"

namespace {

// Must stay in the order of ArchField, because a field's number indexes both this table and
// ArchValues: kArchHeight is 6 and has to find ArchHeight in the seventh place.
constexpr const wchar_t* kKeys[kArchFieldCount] = {
    TarvoArch::ArchName,  TarvoArch::ArchNo,          TarvoArch::ArchFloor,     TarvoArch::ArchSheathMax,
    TarvoArch::ArchSheath, TarvoArch::ArchSheathMin,  TarvoArch::ArchHeight,    TarvoArch::ArchSort,
    TarvoArch::ArchQuality, TarvoArch::ArchZDArea,    TarvoArch::ArchJZArea,    TarvoArch::Mark,
};

AcDbDatabase* workingDatabase() { return acdbHostApplicationServices()->workingDatabase(); }

// Loads the entity's record; false when the entity cannot be opened (erased ones only when asked).
bool ReadRecord(AcDbObjectId id, ArxDbgAppXdataX& record, bool openErased) {
  AcDbObjectPointer<AcDbObject> object(id, AcDb::kForRead, openErased);
  if (!object) return false;
  record.getXdata(object.object());
  return true;
}

int WriteRecord(AcDbObjectId id, ArxDbgAppXdataX& record) {
  AcDbObjectPointer<AcDbObject> object(id, AcDb::kForWrite);
  if (!object) return 0;
  return record.setXdata(object.object()) == Acad::eOk ? 1 : 0;
}

// The pairs point at the caller's strings, which must outlive the call. The record starts empty
// here, so the one that is written holds just the listed keys.
int WriteKeys(AcDbObjectId id, std::initializer_list<std::pair<const wchar_t*, const CString*>> keys) {
  ArxDbgAppXdataX record(TarvoArch_XdName::Arch, workingDatabase());
  for (const auto& [key, value] : keys) record.setString(key, value->GetString());
  return WriteRecord(id, record);
}

}  // namespace

const wchar_t* ArchKey(ArchField field) { return kKeys[field]; }

// Parsing stops at the first character that doesn't fit: "12-3" gives 12 and "A3" gives 0.
int LeadingInt(const CString& text) { return static_cast<int>(std::wcstol(text.GetString(), nullptr, 10)); }

int SetArchXdata(AcDbObjectId id, const ArchValues& values) {
  ArxDbgAppXdataX record(TarvoArch_XdName::Arch, workingDatabase());
  for (int f = 0; f < kArchFieldCount; ++f) record.setString(kKeys[f], values[f].GetString());
  return WriteRecord(id, record);
}

int GetArchXdata(AcDbObjectId id, ArchValues& values) {
  // Emptied before the open, so a failed read can't leave the caller with another building's
  // texts.
  for (CString& value : values) value.Empty();
  ArxDbgAppXdataX record(TarvoArch_XdName::Arch, workingDatabase());
  if (!ReadRecord(id, record, false)) return 0;
  for (int f = 0; f < kArchFieldCount; ++f) record.getString(kKeys[f], values[f]);
  CString number;
  // The result speaks for the number alone; other values may have been filled although 0 is
  // returned.
  return record.getString(TarvoArch::ArchNo, number) ? 1 : 0;
}

int IsArch(AcDbObjectId id) {
  ArxDbgAppXdataX record(TarvoArch_XdName::Arch, workingDatabase());
  CString number;
  return ReadRecord(id, record, true) && record.getString(TarvoArch::ArchNo, number) ? 1 : 0;
}

int GetArchNo(AcDbObjectId id, CString& number) {
  number.Empty();
  ArxDbgAppXdataX record(TarvoArch_XdName::Arch, workingDatabase());
  return ReadRecord(id, record, false) && record.getString(TarvoArch::ArchNo, number) ? 1 : 0;
}

int GetArchHeight(AcDbObjectId id, double& height) {
  height = 0.0;
  ArxDbgAppXdataX record(TarvoArch_XdName::Arch, workingDatabase());
  CString text;
  if (!ReadRecord(id, record, false) || !record.getString(TarvoArch::ArchHeight, text)) return 0;
  // A height text such as "12.5m" gives 12.5, and "abc" gives 0.0 but still returns 1, because the
  // key is there.
  height = std::wcstod(text.GetString(), nullptr);
  return 1;
}

int SetSingleArchXdata(AcDbObjectId id, const CString& number, const CString& floors, const CString& height,
                       const CString& footprintArea, const CString& floorArea) {
  return WriteKeys(id, {{TarvoArch::ArchNo, &number},
                        {TarvoArch::ArchFloor, &floors},
                        {TarvoArch::ArchHeight, &height},
                        {TarvoArch::ArchZDArea, &footprintArea},
                        {TarvoArch::ArchJZArea, &floorArea}});
}

int SetArchAreas(AcDbObjectId id, const CString& footprintArea, const CString& floorArea) {
  AcDbObjectPointer<AcDbObject> object(id, AcDb::kForWrite);
  if (!object) return 0;
  ArxDbgAppXdataX record(TarvoArch_XdName::Arch, workingDatabase());
  record.getXdata(object.object());
  record.setString(TarvoArch::ArchZDArea, footprintArea.GetString());
  record.setString(TarvoArch::ArchJZArea, floorArea.GetString());
  return record.setXdata(object.object()) == Acad::eOk ? 1 : 0;
}

void SelectAllArchs(AcArray<AcDbObjectId>& ids) { ids = korvelSelectByApplication(TarvoArch_XdName::Arch); }

void SortArchKeys(AcArray<ArchSortKey>& keys, AcArray<int>& order, int ascending) {
  const int n = keys.length();
  for (int i = 0; i + 1 < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      // An entry without a number keeps its slot while the others sort around it: 3, none, 1
      // ascending becomes 1, none, 3. The sort is not stable: 2a, 2b, 1 becomes 1, 2b, 2a.
      if (!keys[i].has || !keys[j].has) continue;
      const bool exchange = ascending ? keys[j].number < keys[i].number : keys[j].number > keys[i].number;
      if (!exchange) continue;
      std::swap(keys[i], keys[j]);
      std::swap(order[i], order[j]);
    }
  }
}

void SortArchsByNo(AcArray<AcDbObjectId>& ids, int ascending) {
  if (ids.isEmpty()) return;
  // Each number is read once; the exchanges then move the numbers with their ids.
  AcArray<ArchSortKey> keys;
  AcArray<int> order;
  for (int i = 0; i < ids.length(); ++i) {
    CString number;
    ArchSortKey key;
    key.has = GetArchNo(ids[i], number) == 1;
    if (key.has) key.number = LeadingInt(number);
    keys.append(key);
    order.append(i);
  }
  SortArchKeys(keys, order, ascending);
  AcArray<AcDbObjectId> sorted;
  // order[i] is the old index of the id that belongs at i. For the numbers 3, none, 1 it ends as
  // 2, 1, 0. The result goes to a second array because ids is still being read.
  for (int i = 0; i < order.length(); ++i) sorted.append(ids[order[i]]);
  ids = sorted;
}
