#include "base/ArxLayer.h"

#include <functional>

#include "base/close_guard.h"
#include "db/database.h"
#include "db/layer.h"
#include "db/open.h"

KORVEL_BASE_STATIC_CLASS_DEFINE(ArxLayer)

namespace {

AcDbDatabase* working() { return acdbHostApplicationServices()->workingDatabase(); }

bool openLayers(CloseGuard<AcDbLayerTable>& table, AcDb::OpenMode mode) {
  AcDbDatabase* db = working();
  return db && db->getLayerTable(table.put(), mode) == Acad::eOk;
}

// Adds a layer with the given name (and colour); the null id when the host refuses it.
AcDbObjectId addLayer(AcDbLayerTable* table, const CString& name, const AcCmColor* color) {
  auto* record = new AcDbLayerTableRecord;
  AcDbObjectId id;
  if (record->setName(name) != Acad::eOk || (color && record->setColor(*color) != Acad::eOk) ||
      table->add(id, record) != Acad::eOk) {
    delete record;
    return AcDbObjectId::kNull;
  }
  record->close();
  return id;
}

int createLayer(const CString& name, const AcCmColor* color, AcDbObjectId& id) {
  if (ArxLayer::Arx_FindLayerFromName(name, id)) return 1;
  CloseGuard<AcDbLayerTable> table;
  if (!openLayers(table, AcDb::kForWrite)) return 0;
  id = addLayer(table.get(), name, color);
  return id.isNull() ? 0 : 1;
}

// Runs `use` on the named record, opened for write as the state operations do.
int withRecord(const CString& name, const std::function<void(AcDbLayerTableRecord&)>& use) {
  CloseGuard<AcDbLayerTableRecord> record;
  {
    CloseGuard<AcDbLayerTable> table;
    if (!openLayers(table, AcDb::kForWrite)) return 0;
    if (table->getAt(name, record.put(), AcDb::kForWrite) != Acad::eOk) return 0;
  }
  use(*record.get());
  return 1;
}

}  // namespace

AcDbObjectId ArxLayer::Arx_setLayer(CString name) {
  AcDbObjectId layer;
  {
    CloseGuard<AcDbLayerTable> table;
    if (!openLayers(table, AcDb::kForWrite)) return AcDbObjectId::kNull;
    if (table->getAt(name, layer) != Acad::eOk) layer = addLayer(table.get(), name, nullptr);
  }
  const AcDbObjectId previous = working()->clayer();
  working()->setClayer(layer);
  return previous;
}

int ArxLayer::Arx_CreateLayer(CString name, AcDbObjectId& id) { return createLayer(name, nullptr, id); }

int ArxLayer::Arx_CreateLayer(CString name, int colorIndex, AcDbObjectId& id) {
  const AcCmColor color = AcCmColor::fromIndex(static_cast<Adesk::UInt16>(colorIndex));
  return createLayer(name, &color, id);
}

int ArxLayer::Arx_JudgeExistLayer(CString name) {
  AcDbObjectId id;
  return Arx_FindLayerFromName(name, id);
}

int ArxLayer::Arx_FindLayerFromName(CString name, AcDbObjectId& id) {
  id.setNull();
  CloseGuard<AcDbLayerTable> table;
  if (!openLayers(table, AcDb::kForRead)) return 0;
  return table->getAt(name, id) == Acad::eOk && !id.isNull() ? 1 : 0;
}

int ArxLayer::Arx_TranLayerIdToName(AcDbObjectId layer, CString& name) {
  name = L"0";
  AcDbObjectPointer<AcDbLayerTableRecord> record(layer, AcDb::kForRead);
  if (!record) return 0;
  const ACHAR* recordName = nullptr;
  if (record->getName(recordName) != Acad::eOk) return 0;
  name = recordName;
  return 1;
}

void ArxLayer::Arx_GetCLayerNameArr(CStringArray& names) {
  names.RemoveAll();
  CloseGuard<AcDbLayerTable> table;
  if (!openLayers(table, AcDb::kForRead)) return;
  for (AcDbObjectId id : table->recordIds()) {
    CString name;
    if (!id.isErased() && Arx_TranLayerIdToName(id, name)) names.Add(name);
  }
}

void ArxLayer::Arx_GetCLayerIsOn(AcArray<AcDbObjectId>& ids) {
  ids.removeAll();
  CloseGuard<AcDbLayerTable> table;
  if (!openLayers(table, AcDb::kForRead)) return;
  for (AcDbObjectId id : table->recordIds()) {
    AcDbObjectPointer<AcDbLayerTableRecord> record(id, AcDb::kForRead);
    if (record && !record->isOff()) ids.append(id);
  }
}

int ArxLayer::Arx_SetLayerState(CString name, bool off, bool frozen, bool locked) {
  return withRecord(name, [&](AcDbLayerTableRecord& layer) {
    layer.setIsOff(off);
    layer.setIsFrozen(frozen);
    layer.setIsLocked(locked);
  });
}

int ArxLayer::Arx_SetLayerOffState(CString name, bool off) {
  return withRecord(name, [&](AcDbLayerTableRecord& layer) { layer.setIsOff(off); });
}

int ArxLayer::Arx_GetLayerState(CString name, bool& off, bool& frozen, bool& locked) {
  return withRecord(name, [&](AcDbLayerTableRecord& layer) {
    off = layer.isOff();
    frozen = layer.isFrozen();
    locked = layer.isLocked();
  });
}

int ArxLayer::Arx_GetLayerOffState(CString name, bool& off) {
  return withRecord(name, [&](AcDbLayerTableRecord& layer) { off = layer.isOff(); });
}

void ArxLayer::Arx_GetLayerOffState(CStringArray& names, AcArray<int>& flags) {
  flags.removeAll();
  for (INT_PTR i = 0; i < names.GetSize(); ++i) {
    bool off = false;
    flags.append(Arx_GetLayerOffState(names[i], off) && off ? 1 : 0);
  }
}

int ArxLayer::Arx_DelLayerRedcord(CString name) {
  CloseGuard<AcDbLayerTableRecord> record;
  {
    CloseGuard<AcDbLayerTable> table;
    if (!openLayers(table, AcDb::kForWrite)) return 0;
    if (table->getAt(name, record.put(), AcDb::kForWrite) != Acad::eOk) return 0;
  }
  return record->erase() == Acad::eOk ? 1 : 0;
}
