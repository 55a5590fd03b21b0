#pragma once
// CPinnowDatabase: the add-to-library tool's access to one block-library
// catalogue (平面, 立面 or 三维 in the install folder's "Database\"). It reads
// the category names for the dialog, counts rows for the copy's duplicate
// test and enters the new DwgSld rows. Every failure gives false; a failed
// query also shows its message box, a failed open shows nothing.
//
// Every query runs on a connection of its own made from the connection
// string, so a copy handed to the copy worker shares the connection object
// (for the open state) but has a recordset of its own: the two threads never
// share a cursor.
#include "ado/ado.h"
#include "ui/array.h"
#include "ui/cstring.h"

class CPinnowDatabase {
 public:
  CPinnowDatabase() = default;
  CPinnowDatabase(const CPinnowDatabase& other);
  CPinnowDatabase& operator=(const CPinnowDatabase& other);
  ~CPinnowDatabase();

  bool Open(const CString& path);
  // Closes the connection; the open flag stays, as queries make connections of their own.
  void Close();
  bool IsOpen() const { return m_nOpen != 0; }

  // The ID values as decimal texts and the 名称 values, each list skipping its own NULLs.
  bool ReadIdsAndNames(const CString& table, CStringArray& ids, CStringArray& names);
  // The 名称 values of the rows whose 关联号 is the parent id (bound as a number).
  bool ReadNamesByParent(const CString& table, const CString& parentId, CStringArray& names);
  // The number of rows the query yields.
  bool CountRows(const AdoQuery& query, int& count);
  // One row per entry of `types`, with the entries of the four lists at the same index.
  bool InsertBlocks(const CString& table, const CStringArray& types, const CStringArray& names,
                    const CStringArray& dwgFiles, const CStringArray& sldFiles);

  static constexpr const wchar_t* kConnectFormat = L"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=%s";

 private:
  template <typename Body>
  bool Run(Body body, const wchar_t* text, const wchar_t* caption);
  void OpenQuery(const AdoQuery& query);

  _ConnectionPtr m_pConnection;
  _RecordsetPtr m_pRecordset;
  CString m_strConnect;
  int m_nOpen = 0;
};
