/*
 * Reads and edits the land-use class tables of the catalogue through one ADO recordset. The
 * methods that touch a table first return 0 without a connection or a table name, then hand a
 * lambda to RunRead, or to RunOperation when they write. The lambda opens m_pRecordset, works
 * through the rows and closes it again, which matters because the methods share that recordset.
 * Results go out through reference parameters, with the return value as a success or found flag.
 */
#include "plots/CPlotClassDatabase.h"

#include <cwchar>

#include "ado/comerror.h"

namespace {

// The filtered queries spell the code and name columns out again, so a renamed column has to
// change there as well.
constexpr const wchar_t* kCode = L"地块代号";
constexpr const wchar_t* kName = L"地块名称";
constexpr const wchar_t* kColor = L"地块颜色";

CString Trimmed(CString text) {
  text.Trim();
  return text;
}

}  // namespace

int CPlotClassDatabase::ReadCodesAndNames(CString table, CStringArray& codes, CStringArray& names) {
  // Emptied before the guard, so a refused call hands back no rows of an earlier one.
  codes.RemoveAll();
  names.RemoveAll();
  if (!m_nConnected || table.IsEmpty()) return 0;
  return RunRead([&] {
    OpenRecordset(AdoQuery(L"SELECT * FROM %t ").table(table));
    for (m_pRecordset->MoveFirst(); !m_pRecordset->adoEOF; m_pRecordset->MoveNext()) {
      codes.Add(FieldText(kCode));
      names.Add(FieldText(kName));
    }
    m_pRecordset->Close();
    return 1;
  });
}

int CPlotClassDatabase::ReadSubCodes(CString table, CString parentCode, CStringArray& codes, CStringArray& names) {
  codes.RemoveAll();
  names.RemoveAll();
  if (!m_nConnected || table.IsEmpty()) return 0;
  return RunRead([&] {
    OpenRecordset(AdoQuery(L"SELECT * FROM %t ").table(table));
    for (m_pRecordset->MoveFirst(); !m_pRecordset->adoEOF; m_pRecordset->MoveNext()) {
      const CString code = Trimmed(FieldText(kCode));
      // Trimming comes first because length decides: below "R", "R1" is kept, while "R" and "R11"
      // are skipped.
      if (code.Find(parentCode) < 0 || code.GetLength() != parentCode.GetLength() + 1) continue;
      codes.Add(code);
      names.Add(FieldText(kName));
    }
    m_pRecordset->Close();
    return 1;
  });
}

int CPlotClassDatabase::GetClassColor(CString table, CString code, int& colorIndex) {
  // Callers can use the index without testing the result: it stays 1 when there is no connection,
  // table or matching row.
  colorIndex = 1;
  if (!m_nConnected || table.IsEmpty()) return 0;
  return RunRead([&] {
    OpenRecordset(AdoQuery(L"SELECT * FROM %t WHERE 地块代号=? ").table(table).value(code.GetString()));
    m_pRecordset->MoveFirst();
    int found = 0;
    if (!m_pRecordset->adoEOF) {
      // No test for NULL here: a NULL colour fails the read.
      const _variant_t color = m_pRecordset->GetCollect(_variant_t(kColor));
      // Text such as "61" becomes 61; text that does not start with a number becomes 0.
      colorIndex = static_cast<int>(std::wcstol(_bstr_t(color).str().c_str(), nullptr, 10));
      found = 1;
    }
    m_pRecordset->Close();
    return found;
  });
}

int CPlotClassDatabase::FindClassByName(CString table, const wchar_t* part, CString& code, CString& name) {
  if (!m_nConnected || table.IsEmpty()) return 0;
  return RunRead([&] {
    OpenRecordset(AdoQuery(L"SELECT * FROM %t ").table(table));
    for (m_pRecordset->MoveFirst(); !m_pRecordset->adoEOF; m_pRecordset->MoveNext()) {
      const CString rowName = Trimmed(FieldText(kName));
      // The first row whose name contains the part wins; without one, code and name keep what the
      // caller put in them.
      if (rowName.Find(part) < 0) continue;
      name = rowName;
      code = Trimmed(FieldText(kCode));
      break;
    }
    m_pRecordset->Close();
    return 1;
  });
}

int CPlotClassDatabase::GetWaterClass(CString table, CString& code, CString& name) {
  // These defaults stand unless FindClassByName meets a matching row, so the caller has a class
  // even with no connection.
  code = L"E";
  name = L"水域与其他";
  return FindClassByName(table, L"水域", code, name);
}

int CPlotClassDatabase::GetResidentialClass(CString table, CString& code, CString& name) {
  code = L"R";
  name = L"居住用地";
  return FindClassByName(table, L"居住", code, name);
}

int CPlotClassDatabase::ReadCodesByName(CString table, CString name, CStringArray& codes) {
  codes.RemoveAll();
  if (!m_nConnected || table.IsEmpty()) return 0;
  return RunRead([&] {
    // Matches the whole name, unlike FindClassByName, and may yield several codes.
    OpenRecordset(AdoQuery(L"SELECT * FROM %t WHERE 地块名称=?").table(table).value(name.GetString()));
    for (m_pRecordset->MoveFirst(); !m_pRecordset->adoEOF; m_pRecordset->MoveNext())
      codes.Add(Trimmed(FieldText(kCode)));
    m_pRecordset->Close();
    return 1;
  });
}

int CPlotClassDatabase::InsertClassRow(CString table, CString code, CString name, CString color) {
  if (!m_nConnected || table.IsEmpty()) return 0;
  return RunOperation(
      [&] {
        OpenRecordset(AdoQuery(L"SELECT * FROM %t").table(table));
        m_pRecordset->AddNew();
        m_pRecordset->PutCollect(_variant_t(kCode), _variant_t(code.GetString()));
        m_pRecordset->PutCollect(_variant_t(kName), _variant_t(name.GetString()));
        m_pRecordset->PutCollect(_variant_t(kColor), _variant_t(color.GetString()));
        m_pRecordset->Update();
        m_pRecordset->Close();
        return 1;
      },
      Access::Write, L"插入失败", L"数据库插入");
}

int CPlotClassDatabase::ClassCodeExists(CString table, CString code) {
  if (!m_nConnected || table.IsEmpty()) return 0;
  // Starts at 1 so that a failed read reports the code as present, which keeps AddClass from
  // inserting a possible duplicate.
  int exists = 1;
  RunRead([&] {
    OpenRecordset(AdoQuery(L"SELECT * FROM %t WHERE 地块代号=? ").table(table).value(code.GetString()));
    m_pRecordset->MoveFirst();
    exists = m_pRecordset->adoEOF ? 0 : 1;
    m_pRecordset->Close();
    return 1;
  });
  return exists;
}

int CPlotClassDatabase::DeleteClassRow(CString table, CString code) {
  if (!m_nConnected || table.IsEmpty()) return 0;
  return RunOperation(
      [&] {
        OpenRecordset(AdoQuery(L" SELECT * FROM %t WHERE 地块代号=? ").table(table).value(code.GetString()));
        m_pRecordset->MoveFirst();
        // At most one row goes, the first match; this stays 0 when there is none.
        int deleted = 0;
        if (!m_pRecordset->adoEOF) {
          m_pRecordset->Delete(adAffectCurrent);
          m_pRecordset->Update();
          deleted = 1;
        }
        m_pRecordset->Close();
        return deleted;
      },
      Access::Write, L"删除失败", L"数据库删除");
}

int CPlotClassDatabase::RewriteCodeNameRows(CString table, const CStringArray& codes, const CStringArray& names) {
  if (!m_nConnected || table.IsEmpty()) return 0;
  return RunOperation(
      [&] {
        // One transaction: a pair that cannot be added takes the deletions back with it.
        m_pConnection->BeginTrans();
        int added = 0;
        try {
          OpenRecordset(AdoQuery(L" SELECT * FROM %t ").table(table));
          // Going back to the first row after each deletion ends the loop once no row is left.
          for (m_pRecordset->MoveFirst(); !m_pRecordset->adoEOF; m_pRecordset->MoveFirst())
            m_pRecordset->Delete(adAffectCurrent);
          for (INT_PTR i = 0; i < codes.GetSize(); ++i) {
            // With three codes and two names the third pass throws, and the handler undoes the
            // deletions and both added rows; surplus names are ignored.
            if (i >= names.GetSize()) throw _com_error(adErrInvalidArgument, L"a code without a name");
            m_pRecordset->AddNew();
            m_pRecordset->PutCollect(_variant_t(kCode), _variant_t(codes[i].GetString()));
            m_pRecordset->PutCollect(_variant_t(kName), _variant_t(names[i].GetString()));
            added = 1;
          }
          // AddNew saves the row before it, so one Update for the last row is enough. With no
          // codes at all the table is just emptied and the result is 0.
          if (added) m_pRecordset->Update();
          m_pRecordset->Close();
        } catch (const _com_error&) {
          // Replaces the recordset, which may still be open on a half-written row, before the
          // rollback.
          m_pRecordset.CreateInstance(L"ADODB.Recordset");
          m_pConnection->RollbackTrans();
          throw;
        }
        m_pConnection->CommitTrans();
        return added;
      },
      Access::Write, L"刷新失败", L"数据库刷新");
}
