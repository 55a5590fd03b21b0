/*
 * Reads and writes single text columns of the alias table. AllRows and ModuleRows build the
 * queries; the two read methods pass their columns to ReadColumns, which fills one array per
 * column in row order, so equal indexes belong to one record. SetColumnByIds goes the other way
 * and finds each record's new value by its id. The methods share one recordset, opened and closed
 * within each call.
 */
#include "shell/aliases/CShortCutDatabase.h"

#include <initializer_list>
#include <utility>

#include "base/ArkFind.h"

AdoQuery CShortCutDatabase::AllRows() { return AdoQuery(L" SELECT * FROM %t  ").table(kShortCutTable); }

AdoQuery CShortCutDatabase::ModuleRows(const CString& module) {
  return AdoQuery(L" SELECT * FROM %t WHERE 功能模块=? ").table(kShortCutTable).value(module.GetString());
}

int CShortCutDatabase::ReadColumns(const AdoQuery& query,
                                   std::initializer_list<std::pair<const CString*, CStringArray*>> columns) {
  // Done before the connection test, so a return of 0 also leaves the arrays empty and a caller
  // cannot go on with old rows.
  for (const auto& [name, values] : columns) values->RemoveAll();
  if (!m_nConnected) return 0;
  const int read = RunRead([&] {
    OpenRecordset(query);
    for (m_pRecordset->MoveFirst(); !m_pRecordset->adoEOF; m_pRecordset->MoveNext())
      for (const auto& [name, values] : columns) values->Add(FieldText(name->GetString()));
    m_pRecordset->Close();
    return 1;
  });
  // A failed read leaves no half-read rows behind.
  if (!read)
    for (const auto& [name, values] : columns) values->RemoveAll();
  return read;
}

int CShortCutDatabase::ReadTwoColumns(const AdoQuery& query, CString column1, CStringArray& values1,
                                      CString column2, CStringArray& values2) {
  // The pairs point at this call's own parameters, which live until ReadColumns has returned.
  return ReadColumns(query, {{&column1, &values1}, {&column2, &values2}});
}

int CShortCutDatabase::ReadFourColumns(const AdoQuery& query, CString column1, CStringArray& values1,
                                       CString column2, CStringArray& values2, CString column3,
                                       CStringArray& values3, CString column4, CStringArray& values4) {
  return ReadColumns(query, {{&column1, &values1}, {&column2, &values2}, {&column3, &values3}, {&column4, &values4}});
}

int CShortCutDatabase::SetColumnByIds(const AdoQuery& query, CString column, const CStringArray& ids,
                                      const CStringArray& values) {
  if (!m_nConnected) return 0;
  CStringArray keys;
  keys.Copy(ids);
  return RunOperation(
      [&] {
        OpenRecordset(query);
        for (m_pRecordset->MoveFirst(); !m_pRecordset->adoEOF; m_pRecordset->MoveNext()) {
          // Matching by id makes the order of the records irrelevant. A record whose id is not in
          // the list, or that has no value at its index, keeps what it holds.
          const long k = ArkFind::Arx_FindstrInstrArr(FieldText(L"ID"), keys);
          if (k < 0 || k >= values.GetSize()) continue;
          const CString stored = StoredText(values[k]);
          // Compared in the form StoredText gives, the one that would be written, so only fields
          // that really change are put.
          if (FieldText(column.GetString()) != stored)
            m_pRecordset->PutCollect(_variant_t(column.GetString()), _variant_t(stored.GetString()));
        }
        m_pRecordset->Close();
        return 1;
      },
      Access::Write, L"赋值失败", L"数据库写入");
}
