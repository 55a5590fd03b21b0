#include "base/ArxUCS.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "base/close_guard.h"
#include "base/turns.h"
#include "db/database.h"
#include "db/open.h"
#include "db/ucs.h"

KORVEL_BASE_STATIC_CLASS_DEFINE(ArxUCS)

namespace {

constexpr double kDegree = ArxTurn::kHalf / 180.0;

bool openUcsTable(CloseGuard<AcDbUCSTable>& table) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  return db && db->getUCSTable(table.put(), AcDb::kForRead) == Acad::eOk;
}

void setAxes(AcDbUCSTableRecord& record, const AcGePoint3d& origin, double degrees) {
  const double a = degrees * kDegree;
  record.setOrigin(origin);
  record.setXAxis(AcGeVector3d(std::cos(a), std::sin(a), 0.0).normal());
  record.setYAxis(AcGeVector3d(-std::sin(a), std::cos(a), 0.0).normal());
}

void setOne(AcDbUCSTable* table, const CString& name, const AcGePoint3d& origin, double degrees) {
  CloseGuard<AcDbUCSTableRecord> record;
  if (table->getAt(name, record.put(), AcDb::kForWrite) == Acad::eOk) {
    setAxes(*record.get(), origin, degrees);
    return;
  }
  auto* fresh = new AcDbUCSTableRecord;
  setAxes(*fresh, origin, degrees);
  AcDbObjectId id;
  if (fresh->setName(name) != Acad::eOk || table->upgradeOpen() != Acad::eOk || table->add(id, fresh) != Acad::eOk) {
    table->downgradeOpen();
    delete fresh;
    return;
  }
  fresh->close();
  table->downgradeOpen();
}

// The record of the current UCS, or nothing when the current UCS has no name.
bool openCurrent(CloseGuard<AcDbUCSTableRecord>& record) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  return db && acdbOpenObject(record.put(), db->ucsname(), AcDb::kForRead) == Acad::eOk;
}

}  // namespace

int ArxUCS::Arx_getCoordinate(CString name, AcDbObjectId& id) {
  id = AcDbObjectId::kNull;
  CloseGuard<AcDbUCSTable> table;
  if (!openUcsTable(table)) return 0;
  if (table->getAt(name, id) != Acad::eOk) {
    id = AcDbObjectId::kNull;
    return 0;
  }
  return 1;
}

int ArxUCS::Arx_DelCoordinate(CStringArray& names) {
  CloseGuard<AcDbUCSTable> table;
  if (!openUcsTable(table)) return 0;
  int erased = 0;
  for (INT_PTR i = 0; i < names.GetSize(); ++i) {
    CloseGuard<AcDbUCSTableRecord> record;
    if (table->getAt(names[i], record.put(), AcDb::kForWrite) != Acad::eOk) continue;
    if (record->erase() == Acad::eOk) erased = 1;
  }
  return erased;
}

int ArxUCS::Arx_setAllCoordinate(CStringArray& names, AcArray<AcGePoint3d> origins, AcArray<double> angles) {
  CloseGuard<AcDbUCSTable> table;
  if (!openUcsTable(table)) return 0;
  // Names without an origin and an angle are skipped rather than read past the arrays.
  const int count = std::min({static_cast<int>(names.GetSize()), origins.length(), angles.length()});
  for (int i = 0; i < count; ++i) setOne(table.get(), names[i], origins[i], angles[i]);
  return 1;
}

int ArxUCS::Arx_setAllCoordinate(CStringArray& names, AcArray<AcGePoint2d> origins, AcArray<double> angles) {
  AcArray<AcGePoint3d> origins3;
  for (const AcGePoint2d& p : origins) origins3.append(AcGePoint3d(p.x, p.y, 0.0));
  return Arx_setAllCoordinate(names, origins3, angles);
}

int ArxUCS::Arx_getAllCoordinate(CStringArray& names, AcArray<AcGePoint3d>& origins, AcArray<double>& angles) {
  names.RemoveAll();
  origins.removeAll();
  angles.removeAll();
  CloseGuard<AcDbUCSTable> table;
  if (!openUcsTable(table)) return 0;
  AcDbUCSTableIterator* raw = nullptr;
  if (table->newIterator(raw) != Acad::eOk) return 0;
  std::unique_ptr<AcDbUCSTableIterator> it(raw);
  for (; !it->done(); it->step()) {
    CloseGuard<AcDbUCSTableRecord> record;
    if (it->getRecord(record.put()) != Acad::eOk) continue;
    const AcGeVector3d x = record->xAxis();
    names.Add(CString(record->name().c_str()));
    origins.append(record->origin());
    // atan2 keeps the quadrant, so an axis listed and set again stays where it was.
    angles.append(std::atan2(x.y, x.x) / kDegree);
  }
  return names.GetSize() > 0 ? 1 : 0;
}

int ArxUCS::Arx_getAllCoordinate(CStringArray& names, AcArray<AcGePoint2d>& origins, AcArray<double>& angles) {
  AcArray<AcGePoint3d> origins3;
  origins.removeAll();
  const int result = Arx_getAllCoordinate(names, origins3, angles);
  for (const AcGePoint3d& p : origins3) origins.append(AcGePoint2d(p.x, p.y));
  return result;
}

int ArxUCS::Arx_getcCoordinateXangle(double& angle) {
  angle = 0.0;
  CloseGuard<AcDbUCSTableRecord> record;
  if (!openCurrent(record)) return 0;
  const AcGeVector3d x = record->xAxis();
  const double a = std::atan2(x.y, x.x);
  angle = a < 0.0 ? a + 2.0 * std::numbers::pi : a;
  return 1;
}

int ArxUCS::Arx_getcCoordinateaxisVector(AcGeVector3d& xAxis, AcGeVector3d& yAxis) {
  CloseGuard<AcDbUCSTableRecord> record;
  if (!openCurrent(record)) return 0;
  xAxis = record->xAxis();
  yAxis = record->yAxis();
  return 1;
}
