/*
 * Maps the planting catalogue's tables to string lists and back, on top of the general queries of
 * CDatabaseOper. Open must succeed before the other calls. Records of two columns travel as one
 * flat list of alternating values.
 */
#include "schedules/CGreeningCatalogue.h"

namespace {

constexpr const wchar_t* kColumnName = L"项目名称";

CStringArray Columns(std::initializer_list<const wchar_t*> names) {
  CStringArray columns;
  for (const wchar_t* name : names) columns.Add(name);
  return columns;
}

}  // namespace

int CGreeningCatalogue::Open(const CString& installFolder) { return OpenMdb(installFolder + L"Database\\绿化.mdb"); }

// Both lists are emptied first, so after a failure they hold nothing old.
int CGreeningCatalogue::ReadScheme(CStringArray& blockNames, CStringArray& treeNames) {
  blockNames.RemoveAll();
  treeNames.RemoveAll();
  CStringArray values;
  if (!QueryColumns(AdoQuery(L"SELECT * FROM %t ").table(kTreeNameTable), Columns({L"块名", L"树名"}), values)) return 0;
  // The values come record by record: A, Oak, B, Elm gives blocks A, B and trees Oak, Elm. Testing
  // k + 1 keeps a lone last value from being read as a pair.
  for (INT_PTR k = 0; k + 1 < values.GetSize(); k += 2) {
    blockNames.Add(values[k]);
    treeNames.Add(values[k + 1]);
  }
  return 1;
}

int CGreeningCatalogue::ReadColumnNames(const wchar_t* table, CStringArray& names) {
  return ReadColumn(AdoQuery(L"SELECT * FROM %t ").table(table), kColumnName, names);
}

int CGreeningCatalogue::ReplaceColumnNames(const wchar_t* table, const CStringArray& names) {
  return ReplaceRecords(table, AdoQuery(L"SELECT * FROM %t ").table(table), Columns({kColumnName}), names);
}

// NOCASE lets "t01" find the record "T01". OnSaveScheme relies on the 0 for an unknown block to
// decide what to append.
int CGreeningCatalogue::SetTreeName(const CString& blockName, const CString& treeName) {
  return SetFieldValue(AdoQuery(L"SELECT * FROM %t WHERE 块名=? COLLATE NOCASE ").table(kTreeNameTable).value(blockName.GetString()),
                       L"树名", treeName);
}

int CGreeningCatalogue::AppendScheme(const CStringArray& pairs) {
  return AppendRecords(kTreeNameTable, Columns({L"块名", L"树名"}), pairs);
}
