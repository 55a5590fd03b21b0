/*
 * Looks up and edits rows of a library catalogue through ADO recordsets. The public routines
 * mostly just build a query, or matching arrays of column names and values, and hand them to a
 * shared helper that inserts, deletes or changes rows. The helpers and the ID lookup wrap their
 * work in a lambda for Run, which checks the connection and table before passing it to the
 * inherited RunOperation. The lambdas share m_pRecordset: each opens it first and closes it last.
 * The transaction routines bypass Run and work on m_pConnection directly.
 */
#include "blocklib/CBlockLibraryDatabase.h"

#include <cwchar>

#include "ui/message_box.h"

namespace {

// Message and caption go in pairs to Run; the change pair also serves a failed commit.
constexpr const wchar_t* kInsertFailed = L"插入失败";
constexpr const wchar_t* kInsertCaption = L"数据库插入";
constexpr const wchar_t* kDeleteFailed = L"删除失败";
constexpr const wchar_t* kDeleteCaption = L"数据库删除";
constexpr const wchar_t* kChangeFailed = L"修改失败";
constexpr const wchar_t* kChangeCaption = L"数据库修改";

// Wraps a string as a text variant, for both query parameters and column values. Integer keys skip
// this and are bound as numbers.
_variant_t text(const CString& value) { return _variant_t(value.GetString()); }

}  // namespace

// With no connection or an empty table name the body never runs and the answer is 0. The bodies
// capture their caller's locals by reference, so they must finish before this returns and must not
// be kept for later.
int CBlockLibraryDatabase::Run(CString table, const std::function<int()>& body, Access access, const wchar_t* message,
                               const wchar_t* caption) {
  if (!m_nConnected || table.IsEmpty()) return 0;
  return RunOperation(body, access, message, caption);
}

int CBlockLibraryDatabase::GetIdByName(CString table, CString name, int& id) {
  // Set before Run makes its checks, so the caller reads 1 even when the lookup is refused or
  // finds nothing.
  id = 1;
  return Run(
      table,
      [&] {
        OpenRecordset(AdoQuery(L"SELECT * FROM %t WHERE 名称=?").table(table).value(text(name)));
        int found = 0;
        m_pRecordset->MoveFirst();
        if (!m_pRecordset->adoEOF) {
          const _variant_t value = m_pRecordset->GetCollect(L"ID");
          // A row whose ID is null counts as not found: id stays 1 and the result is 0.
          if (value.vt != VT_NULL) {
            // The ID goes through text, so the column's own numeric type doesn't matter: "42"
            // gives 42.
            id = static_cast<int>(std::wcstol(_bstr_t(value).str().c_str(), nullptr, 10));
            found = 1;
          }
        }
        m_pRecordset->Close();
        return found;
      },
      Access::Read, L"读取失败", L"数据库失败");
}

// columns[i] names the column that receives values[i], so both arrays need at least count entries
// in the same order.
int CBlockLibraryDatabase::Append(CString table, const wchar_t* const* columns, const CString* values, int count) {
  return Run(
      table,
      [&] {
        // No WHERE clause is needed: the recordset serves only as the place to add a row.
        OpenRecordset(AdoQuery(L"SELECT * FROM %t").table(table));
        m_pRecordset->AddNew();
        for (int i = 0; i < count; ++i) m_pRecordset->PutCollect(_variant_t(columns[i]), text(values[i]));
        // AddNew only starts the row; Update stores it, so it has to come after the last column is
        // filled and before Close.
        m_pRecordset->Update();
        m_pRecordset->Close();
        return 1;
      },
      Access::Write, kInsertFailed, kInsertCaption);
}

int CBlockLibraryDatabase::AddLevel1Category(CString table, CString name) {
  const wchar_t* const columns[] = {L"名称"};
  const CString values[] = {name};
  return Append(table, columns, values, 1);
}

int CBlockLibraryDatabase::AddLevel2Category(CString table, int parentId, CString name) {
  CString parent;
  // Append takes strings only, so a parent ID of 12 is handed over as "12".
  parent.Format(L"%d", parentId);
  const wchar_t* const columns[] = {L"关联号", L"名称"};
  const CString values[] = {parent, name};
  return Append(table, columns, values, 2);
}

int CBlockLibraryDatabase::AddBlockRecord(CString table, CString type, CString name, CString dwgFile,
                                          CString sldFile) {
  const wchar_t* const columns[] = {L"类型", L"名称", L"Dwg文件", L"Sld文件"};
  const CString values[] = {type, name, dwgFile, sldFile};
  return Append(table, columns, values, 4);
}

// The query already contains the table name, but Run needs it separately for its empty check.
int CBlockLibraryDatabase::DeleteFirst(const AdoQuery& query, CString table) {
  return Run(
      table,
      [&] {
        OpenRecordset(query);
        int deleted = 0;
        m_pRecordset->MoveFirst();
        if (!m_pRecordset->adoEOF) {
          // adAffectCurrent limits the deletion to the row the cursor is on, so further matches
          // stay. With no row, deleted remains 0.
          m_pRecordset->Delete(adAffectCurrent);
          deleted = 1;
          m_pRecordset->Update();
        }
        m_pRecordset->Close();
        return deleted;
      },
      Access::Write, kDeleteFailed, kDeleteCaption);
}

int CBlockLibraryDatabase::DeleteLevel1Category(CString table, int id, CString name) {
  // Both ID and name must match, so a name that is out of date deletes nothing even when the ID is
  // right.
  return DeleteFirst(
      AdoQuery(L" SELECT * FROM %t WHERE ID =? and 名称=? ").table(table).value(id).value(text(name)), table);
}

int CBlockLibraryDatabase::DeleteLevel2Category(CString table, int parentId, CString name) {
  return DeleteFirst(
      AdoQuery(L" SELECT * FROM %t WHERE 关联号=? and 名称=? ").table(table).value(parentId).value(text(name)), table);
}

int CBlockLibraryDatabase::DeleteBlockRecord(CString table, CString type, CString name, CString dwgFile,
                                             CString sldFile) {
  // The values fill the question marks from left to right, so the order of these calls must follow
  // the WHERE clause.
  return DeleteFirst(AdoQuery(L" SELECT * FROM %t WHERE 类型=? and 名称=? and Dwg文件=? and Sld文件=? ")
                         .table(table)
                         .value(text(type))
                         .value(text(name))
                         .value(text(dwgFile))
                         .value(text(sldFile)),
                     table);
}

// Writes count columns of the first matching row, pairing columns[i] with values[i] as Append
// does. A result of 0 can therefore mean that no row matched.
int CBlockLibraryDatabase::ChangeFirst(const AdoQuery& query, CString table, const wchar_t* const* columns,
                                       const CString* values, int count) {
  return Run(
      table,
      [&] {
        OpenRecordset(query);
        int changed = 0;
        m_pRecordset->MoveFirst();
        if (!m_pRecordset->adoEOF) {
          for (int i = 0; i < count; ++i) m_pRecordset->PutCollect(_variant_t(columns[i]), text(values[i]));
          changed = 1;
        }
        m_pRecordset->UpdateBatch(adAffectAll);
        m_pRecordset->Close();
        return changed;
      },
      Access::Write, kChangeFailed, kChangeCaption);
}

// Walks the whole recordset and puts the same value into one column of each row.
int CBlockLibraryDatabase::ChangeEvery(const AdoQuery& query, CString table, const wchar_t* column, CString value) {
  return Run(
      table,
      [&] {
        OpenRecordset(query);
        for (m_pRecordset->MoveFirst(); !m_pRecordset->adoEOF; m_pRecordset->MoveNext())
          m_pRecordset->PutCollect(_variant_t(column), text(value));
        m_pRecordset->UpdateBatch(adAffectAll);
        m_pRecordset->Close();
        // The result says that the pass completed, not how many rows it changed.
        return 1;
      },
      Access::Write, kChangeFailed, kChangeCaption);
}

int CBlockLibraryDatabase::RenameLevel1Category(CString table, CString oldName, CString newName) {
  const wchar_t* const columns[] = {L"名称"};
  const CString values[] = {newName};
  return ChangeFirst(AdoQuery(L"SELECT * FROM %t where 名称=?").table(table).value(text(oldName)), table, columns,
                     values, 1);
}

int CBlockLibraryDatabase::RenameLevel2Category(CString table, int parentId, CString oldName, CString newName) {
  // Unlike the level 1 rename this changes duplicates too: two rows with the old name under parent
  // 3 both get the new one.
  return ChangeEvery(
      AdoQuery(L" SELECT * FROM %t WHERE 关联号=? and 名称=? ").table(table).value(parentId).value(text(oldName)),
      table, L"名称", newName);
}

int CBlockLibraryDatabase::UpdateBlockRecord(CString table, CString oldType, CString newType, CString oldName,
                                             CString newName, CString oldDwgFile, CString newDwgFile,
                                             CString oldSldFile, CString newSldFile) {
  const wchar_t* const columns[] = {L"类型", L"名称", L"Dwg文件", L"Sld文件"};
  const CString values[] = {newType, newName, newDwgFile, newSldFile};
  // The old values select the row and the new ones replace them, so a caller must pass all four
  // pairs, repeating the old value where a field stays the same.
  return ChangeFirst(AdoQuery(L"SELECT * FROM %t where 类型=? and 名称=? and Dwg文件=? and Sld文件=?")
                         .table(table)
                         .value(text(oldType))
                         .value(text(oldName))
                         .value(text(oldDwgFile))
                         .value(text(oldSldFile)),
                     table, columns, values, 4);
}

int CBlockLibraryDatabase::RenameBlockCategory(CString table, CString oldType, CString newType) {
  // Block rows hold their category as text in 类型, which the two category renames don't touch; they
  // write only 名称.
  return ChangeEvery(AdoQuery(L"SELECT * FROM %t where 类型=?").table(table).value(text(oldType)), table, L"类型",
                     newType);
}

int CBlockLibraryDatabase::BeginChanges() {
  if (!m_nConnected) return 0;
  try {
    m_pConnection->BeginTrans();
    return 1;
  } catch (const _com_error&) {
    return 0;
  }
}

int CBlockLibraryDatabase::CommitChanges() {
  try {
    m_pConnection->CommitTrans();
    return 1;
  } catch (const _com_error&) {
    // Rolls back before showing the message, so the transaction doesn't stay open while the box
    // waits for the user.
    RollbackChanges();
    korvelMessageBox(nullptr, kChangeFailed, kChangeCaption, MB_OK);
    return 0;
  }
}

// Errors are swallowed because this also runs inside CommitChanges' handler, where a second
// exception would escape to the caller.
void CBlockLibraryDatabase::RollbackChanges() {
  try {
    m_pConnection->RollbackTrans();
  } catch (const _com_error&) {
  }
}
