#pragma once
// CDatabaseOper: reads and writes of a catalogue by table name and by column
// name; every value crosses as text. Every value is bound as a parameter and
// every table name is checked against the catalogue's own tables, so a
// statement selects exactly the rows whose columns equal the given values.
//
// A module that needs catalogue routines of its own derives from this class
// and runs them through RunRead/RunWrite, which give the same frame (not
// connected: 0 without a message; a failure: the message box, then 0).
//
// A catalogue file that cannot be read is said here, for every caller, in one
// message box naming the file, whether the open or a later operation finds
// it: a file that is not there (or a folder in its place), one that is there
// but damaged (empty, no catalogue at all, cut short, a page that does not
// read), and one that another program holds locked longer than the host
// waits (a few seconds, see ado/connection.h, or until the user breaks the
// wait with Esc or Ctrl-C).
#include <functional>

#include "ado/ado.h"
#include "rx/array.h"
#include "ui/array.h"
#include "ui/cstring.h"

class CDatabaseOper {
 public:
  CDatabaseOper();
  virtual ~CDatabaseOper();
  CDatabaseOper(const CDatabaseOper&) = delete;
  CDatabaseOper& operator=(const CDatabaseOper&) = delete;

  int OpenMdb(CString path);
  int OpenConnection(CString connectionString);
  // Closes the connection; later operations return 0 until the next open.
  void CloseConnection();
  bool IsConnected() const { return m_nConnected != 0; }
  // Whether the last open, or an operation since, found the catalogue file
  // missing, damaged or locked (and said so).
  bool IsUnreadable() const { return m_bUnreadable; }

  // Rows whose ID is NULL are skipped; a NULL name is read as "" so that
  // ids and names stay in step.
  int GetIdsAndNames(CString table, AcArray<int>& ids, CStringArray& names);
  int GetNamesByParentId(CString table, int parentId, CStringArray& names);
  // The queries behind the two lookups the browser makes on every choice, with
  // the table as %t and the parent id or category bound.
  static constexpr const wchar_t* kNamesByParentIdQuery = L"SELECT * FROM %t WHERE 关联号=? ";
  static constexpr const wchar_t* kBlocksByTypeQuery = L"SELECT * FROM %t Where 类型=?";
  // One entry in each array per row (a NULL field reads as ""), so the
  // three arrays stay in step.
  int GetBlocksByType(CString table, CString type, CStringArray& names, CStringArray& dwgFiles,
                      CStringArray& sldFiles);
  // Row-major values of the named columns; an empty column name gives "".
  // A NULL field fails the query.
  int QueryColumns(const AdoQuery& query, const CStringArray& columns, CStringArray& values);
  int ReadColumn(const AdoQuery& query, CString column, CStringArray& values);
  int SetFieldValue(const AdoQuery& query, CString column, CString value);
  int AppendRecords(CString table, const CStringArray& columns, const CStringArray& values);
  // Deletes the rows the query yields and adds the new ones in one
  // transaction: when adding fails, the old rows stay.
  int ReplaceRecords(CString table, const AdoQuery& query, const CStringArray& columns, const CStringArray& values);

 protected:
  // Whether an operation only reads the catalogue or changes it: a lock met
  // while changing it is said as a change that could not be written.
  enum class Access { Read, Write };
  // The frame of every operation: `body` runs with the shared recordset and
  // returns the result; a _com_error shows `text`/`caption` and gives 0.
  int RunOperation(const std::function<int()>& body, Access access, const wchar_t* text, const wchar_t* caption);
  int RunRead(const std::function<int()>& body) { return RunOperation(body, Access::Read, L"读取失败", L"数据库读取"); }
  int RunWrite(const std::function<int()>& body) {
    return RunOperation(body, Access::Write, L"写入失败", L"数据库写入");
  }
  // Opens the shared recordset on the query over this object's connection.
  void OpenRecordset(const AdoQuery& query);
  // The field's text; "" for NULL.
  CString FieldText(const wchar_t* column) const;
  // The text stored for a value: an empty value is stored as " ".
  static CString StoredText(const CString& value) { return value.IsEmpty() ? CString(L" ") : value; }
  void AddRows(const CStringArray& columns, const CStringArray& values);
  // Says that the catalogue file is missing, damaged or locked, when the
  // error says so; true then. A lock met by a change says the change could
  // not be written.
  bool ReportUnreadable(const _com_error& error, Access access);

  _ConnectionPtr m_pConnection;
  _RecordsetPtr m_pRecordset;
  CString m_strConnect;
  int m_nConnected = 0;
  bool m_bUnreadable = false;
};
