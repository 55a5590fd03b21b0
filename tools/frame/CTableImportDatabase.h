#pragma once
// CTableImportDatabase: the table maker's reading of a table of a catalogue the user chose. The table name is
// the user's: it is looked up in the catalogue's own table list, never pasted into a statement.
#include "common/CDatabaseOper.h"

class CTableImportDatabase : public CDatabaseOper {
 public:
  // The table's column names in order; 0 when not connected, no name, or the table cannot be read ("读取失败").
  int ReadFieldNames(CString table, CStringArray& names);
  // The values of the named columns row by row, NULL as ""; 0 as ReadFieldNames.
  int ReadAllRows(CString table, const CStringArray& names, CStringArray& values);
};
