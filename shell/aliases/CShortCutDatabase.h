#pragma once
// CShortCutDatabase: the command-alias catalogue "Database\命令行.mdb" of the install folder, beside the generic
// routines of CDatabaseOper. Its table 命令行 holds a row per command of the system: ID (the row's key),
// 命令名称 (the name the user sees), ShortCutID (the alias; one blank " " for none), 功能模块 (the functional
// module the command belongs to) and 命令ID (the command the alias runs). Every value is read and written as text.
//
// The routines give 0 without a message when the catalogue is not connected, and 0 after the message box
// ("读取失败" / "数据库读取" for the readers, "赋值失败" / "数据库写入" for the writer) when a statement fails. The
// module name of a query is bound as a value.
#include <initializer_list>
#include <utility>

#include "common/CDatabaseOper.h"

inline constexpr const wchar_t* kShortCutTable = L"命令行";
inline constexpr const wchar_t* kShortCutCatalogue = L"Database\\命令行.mdb";

class CShortCutDatabase : public CDatabaseOper {
 public:
  // Every row of the query: column1 to values1 and column2 to values2, "" for NULL, the arrays emptied first.
  int ReadTwoColumns(const AdoQuery& query, CString column1, CStringArray& values1, CString column2,
                     CStringArray& values2);
  int ReadFourColumns(const AdoQuery& query, CString column1, CStringArray& values1, CString column2,
                      CStringArray& values2, CString column3, CStringArray& values3, CString column4,
                      CStringArray& values4);
  // For every row of the query whose ID (as text) is among `ids`, without regard to case, at index k: its column
  // set to values[k], or to one blank when that is empty. Other rows and rows whose value stays the same are not
  // written.
  int SetColumnByIds(const AdoQuery& query, CString column, const CStringArray& ids, const CStringArray& values);

  // The whole table, and the rows of one functional module.
  static AdoQuery AllRows();
  static AdoQuery ModuleRows(const CString& module);

 private:
  // Each named column of every row into its array.
  int ReadColumns(const AdoQuery& query, std::initializer_list<std::pair<const CString*, CStringArray*>> columns);
};
