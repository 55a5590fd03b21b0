/*
 * Stores and reads the plot record as text values under fixed keys in an entity's xdata. Reads go
 * through ReadRecord into a temporary record object, and single-field queries share ReadKey;
 * writes open the entity, fill a record and attach it. The PlotField value is the index into both
 * the key table and PlotValues, so their orders must agree.
 */
#include "plots/PlotXdata.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

#include "db/database.h"
#include "db/open.h"
#include "pellmark/app_xdata.h"

namespace {

// Entries are looked up by PlotField, so a key may move only together with its enumerator. The
// texts are also what drawings store, and a changed key would no longer find existing values.
constexpr const wchar_t* kKeys[kPlotFieldCount] = {
    L"地块编号", L"地块类别", L"地块面积", L"地块平均标高", L"地块坡度", L"建筑密度",   L"建筑控制高度",
    L"容积率",   L"绿地率",   L"人口密度", L"道路开口方向", L"用地分类", L"用地性质",
};

AcDbDatabase* WorkingDatabase() { return acdbHostApplicationServices()->workingDatabase(); }

// Loads the entity's record; false when the entity cannot be opened (erased ones only when asked).
bool ReadRecord(AcDbObjectId id, ArxDbgAppXdataX& record, bool openErased) {
  AcDbObjectPointer<AcDbObject> object(id, AcDb::kForRead, openErased);
  if (!object) return false;
  record.getXdata(object.object());
  return true;
}

// Reads one key of the entity's record (erased entities too) into `value`, emptied first.
int ReadKey(AcDbObjectId id, PlotField field, CString& value) {
  value.Empty();
  ArxDbgAppXdataX record(PlotXdName::Plot, WorkingDatabase());
  // The key is looked up only when the entity could be opened; otherwise the value stays empty and
  // the result is 0.
  return ReadRecord(id, record, true) && record.getString(kKeys[field], value) ? 1 : 0;
}

int KeyContains(AcDbObjectId id, PlotField field, const wchar_t* part) {
  CString value;
  // A missing key gives 0, the same as a value without the part.
  return ReadKey(id, field, value) && value.Find(part) >= 0 ? 1 : 0;
}

}  // namespace

const wchar_t* PlotKey(PlotField field) { return kKeys[field]; }

int PlotNumberValue(const CString& text) {
  // Base 10 is fixed so that a leading zero is not taken as octal: "012" counts 12.
  return static_cast<int>(std::wcstol(text.GetString(), nullptr, 10));
}

int SetPlotXdata(AcDbObjectId id, const PlotValues& values) {
  AcDbObjectPointer<AcDbObject> object(id, AcDb::kForWrite);
  if (!object) return 0;
  ArxDbgAppXdataX record(PlotXdName::Plot, WorkingDatabase());
  // The old record is not loaded first, and empty values are written too, so every key is present
  // afterwards.
  for (int f = 0; f < kPlotFieldCount; ++f) record.setString(kKeys[f], values[f].GetString());
  return record.setXdata(object.object()) == Acad::eOk ? 1 : 0;
}

int GetPlotXdata(AcDbObjectId id, PlotValues& values) {
  // Emptied before anything can fail, so a caller never sees values from an earlier plot.
  for (CString& value : values) value.Empty();
  ArxDbgAppXdataX record(PlotXdName::Plot, WorkingDatabase());
  if (!ReadRecord(id, record, false)) return 0;
  for (int f = 0; f < kPlotFieldCount; ++f) record.getString(kKeys[f], values[f]);
  // Presence is asked of the record itself, because an empty text in values[kPlotNumber] could
  // also be a stored empty number.
  CString number;
  return record.getString(kKeys[kPlotNumber], number) ? 1 : 0;
}

int IsPlot(AcDbObjectId id) {
  CString number;
  return ReadKey(id, kPlotNumber, number);
}

int IsCityPlot(AcDbObjectId id) { return KeyContains(id, kPlotLandKind, L"城市"); }

int IsPlannedPlot(AcDbObjectId id) { return KeyContains(id, kPlotLandStatus, L"规划"); }

int GetPlotClass(AcDbObjectId id, CString& code) { return ReadKey(id, kPlotClass, code); }

int GetPlotNumber(AcDbObjectId id, CString& number) { return ReadKey(id, kPlotNumber, number); }

int SetPlotArea(AcDbObjectId id, CString area) {
  AcDbObjectPointer<AcDbObject> object(id, AcDb::kForWrite);
  if (!object) return 0;
  ArxDbgAppXdataX record(PlotXdName::Plot, WorkingDatabase());
  // The existing record must be loaded before the area is set, otherwise writing it back would
  // drop the other keys.
  record.getXdata(object.object());
  record.setString(kKeys[kPlotArea], area.GetString());
  return record.setXdata(object.object()) == Acad::eOk ? 1 : 0;
}

int GetPlotAreaAndPopulation(AcDbObjectId id, CString& area, CString& population) {
  area.Empty();
  population.Empty();
  ArxDbgAppXdataX record(PlotXdName::Plot, WorkingDatabase());
  // When the entity cannot be opened, both outputs stay empty; otherwise population always gets a
  // number.
  if (!ReadRecord(id, record, true)) return 0;
  record.getString(kKeys[kPlotArea], area);
  CString density;
  const bool hasDensity = record.getString(kKeys[kPlotPopDensity], density);
  // Area "1.2345" and density "100" give 123.45, stored as "123". A missing area or density reads
  // as an empty text and counts as 0.
  const double product = std::wcstod(area.GetString(), nullptr) * std::wcstod(density.GetString(), nullptr);
  // Cut toward zero to a 32-bit integer; a product beyond its range (or no number) stops at the range's ends.
  const double cut = std::isnan(product) ? 0.0 : std::clamp(std::trunc(product), -2147483648.0, 2147483647.0);
  population.Format(L"%d", static_cast<int>(cut));
  return hasDensity ? 1 : 0;
}
