#pragma once
// Dimension styles, kept by name (the drawing's "Standard" style).
#include "db/symtable.h"

class AcDbDimStyleTableRecord : public AcDbSymbolTableRecord {
 public:
  ACRX_DECLARE_MEMBERS(AcDbDimStyleTableRecord);
  AcDbDimStyleTableRecord();
  ACDB_DXF_FIELDS(AcDbDimStyleTableRecord)
};

class AcDbDimStyleTable : public AcDbTypedSymbolTable<AcDbDimStyleTableRecord> {
 public:
  ACRX_DECLARE_MEMBERS(AcDbDimStyleTable);
  const ACHAR* tableName() const override { return L"DIMSTYLE"; }
};
using AcDbDimStyleTableIterator = AcDbDimStyleTable::Iterator;
