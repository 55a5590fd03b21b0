#include "common/CDatabaseOper.h"

#include <cwchar>

#include "ui/message_box.h"

namespace {

bool isNull(const _variant_t& value) { return value.vt == VT_NULL; }

CString textOf(const _variant_t& value) { return CString(_bstr_t(value).str().c_str()); }

}  // namespace

CDatabaseOper::CDatabaseOper() = default;

CDatabaseOper::~CDatabaseOper() {
  CloseConnection();
  m_pRecordset.Release();
  m_pConnection.Release();
}

int CDatabaseOper::OpenMdb(CString path) {
  CString connect;
  connect.Format(L"Provider=Microsoft.ACE.OLEDB.12.0;Data Source=%s", path.GetString());
  return OpenConnection(connect);
}

int CDatabaseOper::OpenConnection(CString connectionString) {
  m_nConnected = 0;
  m_bUnreadable = false;
  m_strConnect = connectionString;
  try {
    CloseConnection();
    if (FAILED(m_pConnection.CreateInstance(L"ADODB.Connection"))) return 0;
    m_pConnection->PutMode(adModeReadWrite);
    m_pConnection->Open(_variant_t(connectionString.GetString()), _variant_t(L""), _variant_t(L""), adAsyncConnect);
  } catch (const _com_error& error) {
    m_pConnection.Release();
    ReportUnreadable(error, Access::Read);
    return 0;
  }
  if (FAILED(m_pRecordset.CreateInstance(L"ADODB.Recordset"))) return 0;
  m_nConnected = 1;
  return 1;
}

void CDatabaseOper::CloseConnection() {
  // The flag goes with the connection: an operation after closing must not run.
  m_nConnected = 0;
  if (!m_pConnection) return;
  if (m_pConnection->GetState() == adStateOpen) m_pConnection->Close();
  m_pConnection.Release();
}

int CDatabaseOper::RunOperation(const std::function<int()>& body, Access access, const wchar_t* text,
                                const wchar_t* caption) {
  try {
    return body();
  } catch (const _com_error& error) {
    if (!ReportUnreadable(error, access)) korvelMessageBox(nullptr, text, caption, MB_OK);
    // A fresh recordset drops whatever the failed one was still holding.
    m_pRecordset.CreateInstance(L"ADODB.Recordset");
    return 0;
  }
}

bool CDatabaseOper::ReportUnreadable(const _com_error& error, Access access) {
  const wchar_t* format = nullptr;
  const wchar_t* caption = L"数据库读取";
  switch (error.Error()) {
    case korvelErrCatalogueMissing: format = L"找不到数据库文件%s!"; break;
    case korvelErrCatalogueDamaged: format = L"数据库文件%s已损坏，无法读取!"; break;
    case korvelErrCatalogueBusy:
      if (access == Access::Write) {
        format = L"数据库文件%s正被其他程序使用，无法写入!";
        caption = L"数据库写入";
      } else {
        format = L"数据库文件%s正被其他程序使用，无法读取!";
      }
      break;
    case korvelErrCatalogueUnreadable: format = L"数据库文件%s无法打开，无法读取!"; break;
    default: return false;
  }
  m_bUnreadable = true;
  CString message;
  message.Format(format, korvelCatalogueFile(m_strConnect.str()).c_str());
  korvelMessageBox(nullptr, message, caption, MB_OK | MB_ICONWARNING);
  return true;
}

void CDatabaseOper::OpenRecordset(const AdoQuery& query) {
  m_pRecordset->Open(query, m_pConnection, adOpenDynamic, adLockOptimistic, adCmdText);
}

CString CDatabaseOper::FieldText(const wchar_t* column) const {
  const _variant_t value = m_pRecordset->GetCollect(_variant_t(column));
  return isNull(value) ? CString() : textOf(value);
}

int CDatabaseOper::GetIdsAndNames(CString table, AcArray<int>& ids, CStringArray& names) {
  ids.removeAll();
  names.RemoveAll();
  if (!m_nConnected || table.IsEmpty()) return 0;
  return RunRead([&] {
    OpenRecordset(AdoQuery(L"SELECT * FROM %t").table(table));
    for (m_pRecordset->MoveFirst(); !m_pRecordset->adoEOF; m_pRecordset->MoveNext()) {
      const _variant_t id = m_pRecordset->GetCollect(L"ID");
      if (isNull(id)) continue;
      ids.append(std::wcstol(textOf(id).GetString(), nullptr, 10));
      names.Add(FieldText(L"名称"));
    }
    m_pRecordset->Close();
    return 1;
  });
}

int CDatabaseOper::GetNamesByParentId(CString table, int parentId, CStringArray& names) {
  names.RemoveAll();
  if (!m_nConnected || table.IsEmpty()) return 0;
  return RunRead([&] {
    OpenRecordset(AdoQuery(kNamesByParentIdQuery).table(table).value(parentId));
    for (m_pRecordset->MoveFirst(); !m_pRecordset->adoEOF; m_pRecordset->MoveNext()) {
      if (!isNull(m_pRecordset->GetCollect(L"名称"))) names.Add(FieldText(L"名称"));
    }
    m_pRecordset->Close();
    return 1;
  });
}

int CDatabaseOper::GetBlocksByType(CString table, CString type, CStringArray& names, CStringArray& dwgFiles,
                                   CStringArray& sldFiles) {
  names.RemoveAll();
  dwgFiles.RemoveAll();
  sldFiles.RemoveAll();
  if (!m_nConnected || table.IsEmpty()) return 0;
  return RunRead([&] {
    OpenRecordset(AdoQuery(kBlocksByTypeQuery).table(table).value(type));
    for (m_pRecordset->MoveFirst(); !m_pRecordset->adoEOF; m_pRecordset->MoveNext()) {
      names.Add(FieldText(L"名称"));
      dwgFiles.Add(FieldText(L"Dwg文件"));
      sldFiles.Add(FieldText(L"Sld文件"));
    }
    m_pRecordset->Close();
    return 1;
  });
}

int CDatabaseOper::QueryColumns(const AdoQuery& query, const CStringArray& columns, CStringArray& values) {
  values.RemoveAll();
  if (!m_nConnected) return 0;
  return RunRead([&] {
    OpenRecordset(query);
    for (m_pRecordset->MoveFirst(); !m_pRecordset->adoEOF; m_pRecordset->MoveNext()) {
      for (INT_PTR j = 0; j < columns.GetSize(); ++j) {
        if (columns[j].IsEmpty()) {
          values.Add(CString());
          continue;
        }
        // A NULL converts to no text and fails the query, as it always has.
        values.Add(textOf(m_pRecordset->GetCollect(_variant_t(columns[j].GetString()))));
      }
    }
    m_pRecordset->Close();
    return 1;
  });
}

int CDatabaseOper::ReadColumn(const AdoQuery& query, CString column, CStringArray& values) {
  values.RemoveAll();
  if (!m_nConnected) return 0;
  return RunRead([&] {
    OpenRecordset(query);
    for (m_pRecordset->MoveFirst(); !m_pRecordset->adoEOF; m_pRecordset->MoveNext()) values.Add(FieldText(column));
    m_pRecordset->Close();
    return 1;
  });
}

int CDatabaseOper::SetFieldValue(const AdoQuery& query, CString column, CString value) {
  if (!m_nConnected) return 0;
  return RunWrite([&] {
    OpenRecordset(query);
    m_pRecordset->MoveFirst();
    int updated = 0;
    if (!m_pRecordset->adoEOF) {
      m_pRecordset->PutCollect(_variant_t(column.GetString()), _variant_t(StoredText(value).GetString()));
      m_pRecordset->Update();
      updated = 1;
    }
    m_pRecordset->Close();
    return updated;
  });
}

void CDatabaseOper::AddRows(const CStringArray& columns, const CStringArray& values) {
  const INT_PTR c = columns.GetSize();
  const INT_PTR n = values.GetSize() / c;
  for (INT_PTR i = 0; i < n; ++i) {
    m_pRecordset->AddNew();
    for (INT_PTR j = 0; j < c; ++j) {
      if (columns[j].IsEmpty()) continue;
      m_pRecordset->PutCollect(_variant_t(columns[j].GetString()), _variant_t(StoredText(values[i * c + j]).GetString()));
    }
  }
  if (n > 0) m_pRecordset->Update();
}

int CDatabaseOper::AppendRecords(CString table, const CStringArray& columns, const CStringArray& values) {
  if (!m_nConnected || table.IsEmpty() || columns.GetSize() == 0) return 0;
  return RunOperation(
      [&] {
        OpenRecordset(AdoQuery(L"SELECT * FROM %t ").table(table));
        AddRows(columns, values);
        m_pRecordset->Close();
        return 1;
      },
      Access::Write, L"共享失败", L"数据库刷新");
}

int CDatabaseOper::ReplaceRecords(CString table, const AdoQuery& query, const CStringArray& columns,
                                  const CStringArray& values) {
  if (!m_nConnected || table.IsEmpty() || columns.GetSize() == 0) return 0;
  return RunOperation(
      [&] {
        m_pConnection->BeginTrans();
        try {
          OpenRecordset(query);
          for (m_pRecordset->MoveFirst(); !m_pRecordset->adoEOF; m_pRecordset->MoveFirst())
            m_pRecordset->Delete(adAffectCurrent);
          AddRows(columns, values);
          m_pRecordset->Close();
        } catch (const _com_error&) {
          m_pRecordset.CreateInstance(L"ADODB.Recordset");
          m_pConnection->RollbackTrans();
          throw;
        }
        m_pConnection->CommitTrans();
        return 1;
      },
      Access::Write, L"共享失败", L"数据库刷新");
}
