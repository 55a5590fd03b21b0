#pragma once
// Registered applications: the names that xdata may be filed under.
#include "db/symtable.h"

class AcDbRegAppTableRecord : public AcDbSymbolTableRecord {
 public:
  ACRX_DECLARE_MEMBERS(AcDbRegAppTableRecord);
  AcDbRegAppTableRecord();
  ACDB_DXF_FIELDS(AcDbRegAppTableRecord)
};

class AcDbRegAppTable : public AcDbTypedSymbolTable<AcDbRegAppTableRecord> {
 public:
  ACRX_DECLARE_MEMBERS(AcDbRegAppTable);
  const ACHAR* tableName() const override { return L"APPID"; }
};
using AcDbRegAppTableIterator = AcDbRegAppTable::Iterator;

// Registers an application in the working database: RTNORM when it is (or
// already was) registered, RTERROR for an invalid name or no database.
int acdbRegApp(const ACHAR* appName);
