/*
 * Reads a table's column names and then its rows into flat string lists, each inside RunRead, with
 * the output list cleared before any check so that a refused call leaves it empty.
 */
#include "tools/frame/CTableImportDatabase.h"

int CTableImportDatabase::ReadFieldNames(CString table, CStringArray& names) {
  names.RemoveAll();
  if (!IsConnected() || table.IsEmpty()) return 0;
  return RunRead([&] {
    OpenRecordset(AdoQuery(L"SELECT * FROM %t").table(table.GetString()));
    const FieldsPtr fields = m_pRecordset->GetFields();
    for (long i = 0; i < fields->GetCount(); ++i)
      names.Add(CString(fields->GetItem(_variant_t(i))->GetName().str().c_str()));
    m_pRecordset->Close();
    return 1;
  });
}

int CTableImportDatabase::ReadAllRows(CString table, const CStringArray& names, CStringArray& values) {
  values.RemoveAll();
  if (!IsConnected() || table.IsEmpty()) return 0;
  return RunRead([&] {
    OpenRecordset(AdoQuery(L"SELECT * FROM %t ").table(table.GetString()));
    // Values lie end to end: with 3 names, row 2, column 1, both counted from 0, is at 2 * 3 + 1 =
    // 7.
    for (m_pRecordset->MoveFirst(); !m_pRecordset->adoEOF; m_pRecordset->MoveNext())
      for (INT_PTR j = 0; j < names.GetSize(); ++j) values.Add(FieldText(names[j].GetString()));
    m_pRecordset->Close();
    return 1;
  });
}
