/*
 * Reads and extends a Jet catalogue through ADO. Open builds the connection string and sets the
 * open flag; the queries test that flag, then pass through Run, which turns a _com_error into a
 * message box and false, and OpenQuery, which hands ADO the string instead of the connection
 * object. That is why they still work after Close. An object has one recordset for its queries, so
 * they must run one after another.
 */
#include "install/libtool/CPinnowDatabase.h"

#include <cwchar>

#include "ui/message_box.h"

namespace {

bool isNull(const _variant_t& value) { return value.vt == VT_NULL; }
CString textOf(const _variant_t& value) { return CString(_bstr_t(value).str().c_str()); }

// The parent id as the number the catalogue's 关联号 holds; a text that is no
// number names no row and fails as the query would.
long parentNumber(const CString& text) {
  wchar_t* end = nullptr;
  const long value = std::wcstol(text.GetString(), &end, 10);
  // The empty text needs its own test, because wcstol gives 0 for it and leaves end on the
  // terminator, which would pass as id 0. "12" passes as 12; "12a" leaves end on the "a" and
  // throws. The call is made inside a Run body, so the error becomes a message box.
  if (text.IsEmpty() || (end && *end != L'\0')) throw _com_error(E_FAIL, L"The parent id is not a number.");
  return value;
}

}  // namespace

CPinnowDatabase::CPinnowDatabase(const CPinnowDatabase& other)
    : m_pConnection(other.m_pConnection), m_strConnect(other.m_strConnect), m_nOpen(other.m_nOpen) {
  m_pRecordset.CreateInstance(L"ADODB.Recordset");
}

CPinnowDatabase& CPinnowDatabase::operator=(const CPinnowDatabase& other) {
  if (this == &other) return *this;
  m_pConnection = other.m_pConnection;
  m_strConnect = other.m_strConnect;
  m_nOpen = other.m_nOpen;
  m_pRecordset.CreateInstance(L"ADODB.Recordset");
  return *this;
}

CPinnowDatabase::~CPinnowDatabase() { Close(); }

bool CPinnowDatabase::Open(const CString& path) {
  m_strConnect.Format(kConnectFormat, path.GetString());
  // Cleared before the first step that can fail, so an early return leaves the queries refused.
  m_nOpen = 0;
  try {
    Close();
    if (FAILED(m_pConnection.CreateInstance(L"ADODB.Connection"))) return false;
    m_pConnection->PutMode(adModeReadWrite);
    // With adAsyncConnect the call can return while the connection is still being made. The
    // queries need not wait for it.
    m_pConnection->Open(_variant_t(m_strConnect.GetString()), _variant_t(L""), _variant_t(L""), adAsyncConnect);
    if (FAILED(m_pRecordset.CreateInstance(L"ADODB.Recordset"))) return false;
  } catch (const _com_error&) {
    m_pConnection.Release();
    return false;
  }
  m_nOpen = 1;
  return true;
}

void CPinnowDatabase::Close() {
  if (!m_pConnection) return;
  try {
    // ADO raises an error when a connection that is not open is closed. Errors are dropped here
    // because the destructor also comes this way, and the object is released in either case.
    if (m_pConnection->GetState() == adStateOpen) m_pConnection->Close();
  } catch (const _com_error&) {
  }
  m_pConnection.Release();
}

// Catches _com_error alone; other exceptions pass through. A body that fails halfway leaves the
// rows it has read in the caller's list, so look at the result before using the list.
template <typename Body>
bool CPinnowDatabase::Run(Body body, const wchar_t* text, const wchar_t* caption) {
  try {
    body();
    return true;
  } catch (const _com_error&) {
    korvelMessageBox(nullptr, text, caption, MB_OK);
    return false;
  }
}

void CPinnowDatabase::OpenQuery(const AdoQuery& query) {
  // A body that threw skipped its own Close, and ADO refuses to open a recordset that is already
  // open.
  if (m_pRecordset->GetState() == adStateOpen) m_pRecordset->Close();
  m_pRecordset->Open(query, _variant_t(m_strConnect.GetString()), adOpenDynamic, adLockOptimistic, adCmdText);
}

bool CPinnowDatabase::ReadIdsAndNames(const CString& table, CStringArray& ids, CStringArray& names) {
  ids.RemoveAll();
  names.RemoveAll();
  if (!m_nOpen || table.IsEmpty()) return false;
  return Run(
      [&] {
        OpenQuery(AdoQuery(L"SELECT * FROM %t").table(table));
        for (m_pRecordset->MoveFirst(); !m_pRecordset->adoEOF; m_pRecordset->MoveNext()) {
          const _variant_t id = m_pRecordset->GetCollect(L"ID");
          if (!isNull(id)) ids.Add(textOf(id));
          const _variant_t name = m_pRecordset->GetCollect(L"名称");
          if (!isNull(name)) names.Add(textOf(name));
        }
        m_pRecordset->Close();
      },
      L"读取失败", L"数据库读取");
}

bool CPinnowDatabase::ReadNamesByParent(const CString& table, const CString& parentId, CStringArray& names) {
  names.RemoveAll();
  if (!m_nOpen || table.IsEmpty()) return false;
  return Run(
      [&] {
        OpenQuery(AdoQuery(L"SELECT * FROM %t WHERE 关联号=? ").table(table).value(parentNumber(parentId)));
        for (m_pRecordset->MoveFirst(); !m_pRecordset->adoEOF; m_pRecordset->MoveNext()) {
          const _variant_t name = m_pRecordset->GetCollect(L"名称");
          if (!isNull(name)) names.Add(textOf(name));
        }
        m_pRecordset->Close();
      },
      L"读取失败", L"数据库读取");
}

bool CPinnowDatabase::CountRows(const AdoQuery& query, int& count) {
  // RemoveCatalogued reads the count without looking at the result, so a query that fails before
  // its first row must leave 0.
  count = 0;
  if (!m_nOpen) return false;
  return Run(
      [&] {
        OpenQuery(query);
        // Counted by walking the rows, as RecordCount may be -1 for a dynamic cursor.
        for (m_pRecordset->MoveFirst(); !m_pRecordset->adoEOF; m_pRecordset->MoveNext()) ++count;
        m_pRecordset->Close();
      },
      L"读取失败", L"数据库读取");
}

bool CPinnowDatabase::InsertBlocks(const CString& table, const CStringArray& types, const CStringArray& names,
                                   const CStringArray& dwgFiles, const CStringArray& sldFiles) {
  if (!m_nOpen || table.IsEmpty()) return false;
  return Run(
      [&] {
        OpenQuery(AdoQuery(L"SELECT * FROM %t").table(table));
        // The other three lists must be at least as long as types; BuildCatalogueRows adds one
        // entry to each per slide.
        for (INT_PTR i = 0; i < types.GetSize(); ++i) {
          m_pRecordset->AddNew();
          m_pRecordset->PutCollect(L"类型", _variant_t(types[i].GetString()));
          m_pRecordset->PutCollect(L"名称", _variant_t(names[i].GetString()));
          m_pRecordset->PutCollect(L"Dwg文件", _variant_t(dwgFiles[i].GetString()));
          m_pRecordset->PutCollect(L"Sld文件", _variant_t(sldFiles[i].GetString()));
        }
        // AddNew saves the row begun before it, so this writes the last one: with three entries,
        // the second and third AddNew save rows one and two. There is no transaction, so rows
        // saved before an error stay.
        m_pRecordset->Update();
        m_pRecordset->Close();
      },
      L"插入失败", L"数据库插入");
}
