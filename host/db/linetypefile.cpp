/*
 * Finds one linetype in a linetype file, builds a record from it and adds that to the drawing's
 * table. The file is searched before the table is opened for writing, so a bad name or file never
 * touches the drawing.
 */
#include "db/linetypefile.h"

#include <cmath>

#include "db/database.h"
#include "patterns/linetype_file.h"
#include "win/module.h"
#include "win/paths.h"

namespace {

AcDbLinetypeTableRecord* makeRecord(const gi::Linetype& type) {
  auto* record = new AcDbLinetypeTableRecord();
  record->setName(type.name.c_str());
  record->setComments(type.description.c_str());
  record->setNumDashes(static_cast<int>(type.elements.size()));
  double length = 0.0;
  for (size_t i = 0; i < type.elements.size(); ++i) {
    record->setDashLengthAt(static_cast<int>(i), type.elements[i].length);
    // Gaps are negative, so their size is summed: 0.5, -0.25, 0, -0.25 gives 1.0.
    length += std::fabs(type.elements[i].length);
  }
  record->setPatternLength(length);
  return record;
}

}  // namespace

Acad::ErrorStatus acdbLoadLineTypeFile(const ACHAR* name, const ACHAR* fileName, AcDbDatabase* db) {
  if (!db) return Acad::eNoDatabase;
  if (!name || !fileName) return Acad::eInvalidInput;
  const auto path = gi::findLinetypeFile(fileName, gi::linetypeSearchPath(korvelFilePath(korvelInstallFolder())));
  if (path.empty()) return Acad::eFileNotFound;
  std::vector<gi::Linetype> types;
  if (Acad::ErrorStatus es = gi::readLinetypeFile(path, types); es != Acad::eOk) return es;
  const gi::Linetype* type = gi::findLinetype(types, name);
  if (!type) return Acad::eKeyNotFound;
  AcDbObjectPointer<AcDbLinetypeTable> table(db->linetypeTableId(), AcDb::kForWrite);
  if (!table) return table.openStatus();
  // Asks by the file's spelling of the name, the one the new record would get.
  if (table->has(type->name.c_str())) return Acad::eOk;
  AcDbLinetypeTableRecord* record = makeRecord(*type);
  if (Acad::ErrorStatus es = table->add(record); es != Acad::eOk) {
    // A record the table refused still belongs to this function; an added one is only closed.
    delete record;
    return es;
  }
  record->close();
  return Acad::eOk;
}
