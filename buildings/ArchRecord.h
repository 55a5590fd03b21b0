#pragma once
// The building record: xdata of the application "建筑类" on a building's outline (a polyline or a block
// reference). Every value is text; the presence of "建筑编号" is what makes an entity a building. Other
// modules read the same record by the same application name and keys.
#include <array>

#include "db/objectid.h"
#include "rx/array.h"
#include "ui/cstring.h"

struct TarvoArch_XdName {
  static constexpr const wchar_t* Arch = L"建筑类";
  static constexpr const wchar_t* Fence = L"建筑围墙";
};

// The keys in the order a full record is written.
struct TarvoArch {
  static constexpr const wchar_t* ArchName = L"建筑名称";
  static constexpr const wchar_t* ArchNo = L"建筑编号";
  static constexpr const wchar_t* ArchFloor = L"建筑层数";
  static constexpr const wchar_t* ArchSheathMax = L"建筑套型数大";
  static constexpr const wchar_t* ArchSheath = L"建筑套型数中";
  static constexpr const wchar_t* ArchSheathMin = L"建筑套型数小";
  static constexpr const wchar_t* ArchHeight = L"建筑高度";
  static constexpr const wchar_t* ArchSort = L"建筑分类";
  static constexpr const wchar_t* ArchQuality = L"建筑性质";
  static constexpr const wchar_t* ArchZDArea = L"占地面积";
  static constexpr const wchar_t* ArchJZArea = L"建筑面积";
  static constexpr const wchar_t* Mark = L"备注";
};

// The twelve values of a full record, indexed by ArchField, in record order.
enum ArchField {
  kArchName,
  kArchNo,
  kArchFloor,
  kArchSheathMax,
  kArchSheath,
  kArchSheathMin,
  kArchHeight,
  kArchSort,
  kArchQuality,
  kArchZDArea,
  kArchJZArea,
  kArchMark,
  kArchFieldCount
};
using ArchValues = std::array<CString, kArchFieldCount>;

// The key of each field.
const wchar_t* ArchKey(ArchField field);

// Writes a new record with all twelve keys; 1 when written, 0 (nothing written) when the entity cannot be
// opened for write.
int SetArchXdata(AcDbObjectId id, const ArchValues& values);
// Empties the values, then reads every key present; 1 when "建筑编号" is present.
int GetArchXdata(AcDbObjectId id, ArchValues& values);
// 1 when the record holds "建筑编号"; erased entities are opened too.
int IsArch(AcDbObjectId id);
int GetArchNo(AcDbObjectId id, CString& number);
// The height read as a decimal number (0 for text that is none); 1 when the key is present.
int GetArchHeight(AcDbObjectId id, double& height);
// A new record of only the number, floors, height and both areas, in that order.
int SetSingleArchXdata(AcDbObjectId id, const CString& number, const CString& floors, const CString& height,
                       const CString& footprintArea, const CString& floorArea);
// Replaces the two areas of the entity's record, keeping its other keys.
int SetArchAreas(AcDbObjectId id, const CString& footprintArea, const CString& floorArea);

// Every entity of the drawing with xdata of "建筑类", in selection order.
void SelectAllArchs(AcArray<AcDbObjectId>& ids);
// Sorts by building number (leading integer), ascending when the flag is non-zero; ids without a number are
// passed over in every comparison and equal numbers are never exchanged.
void SortArchsByNo(AcArray<AcDbObjectId>& ids, int ascending);

// A building number as the sort compares it: its leading integer, when the record has a number.
struct ArchSortKey {
  bool has = false;
  int number = 0;
};
// The exchange sort of SortArchsByNo over numbers read once: permutes `keys`, and `order` with them.
void SortArchKeys(AcArray<ArchSortKey>& keys, AcArray<int>& order, int ascending);

// The leading integer of a text (an optional sign, then digits; 0 without digits).
int LeadingInt(const CString& text);
