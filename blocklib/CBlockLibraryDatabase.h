#pragma once
// CBlockLibraryDatabase: the block library's own routines on a library
// catalogue (tables 一级关联, 二级关联 and DwgSld), beside the generic reads of
// CDatabaseOper. Every routine takes the table first and gives 1 or 0: 0
// without a message when the catalogue is not connected or the table is
// empty, 0 after the routine's message box when the catalogue refuses.
// Names and file names are bound as values, so a routine touches exactly the
// rows whose columns equal them, whatever characters they hold.
#include "common/CDatabaseOper.h"

class CBlockLibraryDatabase : public CDatabaseOper {
 public:
  // The first row named `name`: its ID into `id` (which is 1 until then).
  int GetIdByName(CString table, CString name, int& id);
  int AddLevel1Category(CString table, CString name);
  int AddLevel2Category(CString table, int parentId, CString name);
  int AddBlockRecord(CString table, CString type, CString name, CString dwgFile, CString sldFile);
  // The delete routines delete the first row that matches, not the others.
  int DeleteLevel1Category(CString table, int id, CString name);
  int DeleteLevel2Category(CString table, int parentId, CString name);
  int DeleteBlockRecord(CString table, CString type, CString name, CString dwgFile, CString sldFile);
  // The first row named `oldName` gets `newName`.
  int RenameLevel1Category(CString table, CString oldName, CString newName);
  // Every row under `parentId` named `oldName`; 1 also when none was.
  int RenameLevel2Category(CString table, int parentId, CString oldName, CString newName);
  // The first row holding the four old values gets the four new ones.
  int UpdateBlockRecord(CString table, CString oldType, CString newType, CString oldName, CString newName,
                        CString oldDwgFile, CString newDwgFile, CString oldSldFile, CString newSldFile);
  // Every block of category `oldType` moves to `newType`; 1 also when there was none.
  int RenameBlockCategory(CString table, CString oldType, CString newType);

  // Changes made between BeginChanges and CommitChanges reach the catalogue
  // together; after RollbackChanges none of them does. 0 when not connected;
  // a commit that fails takes every change back and answers 0.
  int BeginChanges();
  int CommitChanges();
  void RollbackChanges();

  // The catalogue file this object has open ("" when none).
  CString ConnectionString() const { return m_strConnect; }

 private:
  int Run(CString table, const std::function<int()>& body, Access access, const wchar_t* text, const wchar_t* caption);
  int Append(CString table, const wchar_t* const* columns, const CString* values, int count);
  int DeleteFirst(const AdoQuery& query, CString table);
  int ChangeFirst(const AdoQuery& query, CString table, const wchar_t* const* columns, const CString* values,
                  int count);
  int ChangeEvery(const AdoQuery& query, CString table, const wchar_t* column, CString value);
};
