#pragma once
// The working drawing's text style table, opened for the functions that look styles up by name or add them.
#include "base/close_guard.h"
#include "db/database.h"
#include "db/objectid.h"
#include "db/textstyle.h"
#include "ui/cstring.h"

inline bool openTextStyles(CloseGuard<AcDbTextStyleTable>& table, AcDb::OpenMode mode) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  return db && db->getTextStyleTable(table.put(), mode) == Acad::eOk;
}

// The id of the named style; a missing one is added after `setUp` (returning its status) gave it its font
// and size. 1 when found or added; 0, with a null id, when the table cannot be opened, the lookup fails
// otherwise or the new style cannot be made.
template <typename SetUp>
int findOrAddTextStyle(const CString& name, AcDbObjectId& id, SetUp&& setUp) {
  id.setNull();
  CloseGuard<AcDbTextStyleTable> table;
  if (!openTextStyles(table, AcDb::kForWrite)) return 0;
  const Acad::ErrorStatus found = table->getAt(name, id);
  if (found == Acad::eOk) return 1;
  id.setNull();
  if (found != Acad::eKeyNotFound) return 0;
  auto* style = new AcDbTextStyleTableRecord;
  if (style->setName(name) != Acad::eOk || setUp(*style) != Acad::eOk || table->add(id, style) != Acad::eOk) {
    delete style;
    id.setNull();
    return 0;
  }
  style->close();
  return 1;
}
