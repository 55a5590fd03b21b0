#pragma once
// The planting catalogue 绿化 (install folder, Database): the tree names shown for block names (树木统计: 块名,
// 树名) and the extra columns of the two schedules (树木一览表 and 苗木一览表: 项目名称, in record order). Table
// names are the catalogue's own; every name from the drawing or the user is a bound value.
#include "common/CDatabaseOper.h"

inline constexpr const wchar_t* kTreeNameTable = L"树木统计";
inline constexpr const wchar_t* kTreeColumnsTable = L"树木一览表";
inline constexpr const wchar_t* kNurseryColumnsTable = L"苗木一览表";

class CGreeningCatalogue : public CDatabaseOper {
 public:
  // Opens installFolder + "Database\绿化.mdb"; 0 when it cannot be opened.
  int Open(const CString& installFolder);
  // The pairs of 树木统计 in record order; 0 when they cannot be read.
  int ReadScheme(CStringArray& blockNames, CStringArray& treeNames);
  // The column names (项目名称) of one of the two column tables, in record order.
  int ReadColumnNames(const wchar_t* table, CStringArray& names);
  // Replaces the records of the column table by one per name, all or nothing.
  int ReplaceColumnNames(const wchar_t* table, const CStringArray& names);
  // Sets the tree name of the first record of the block name; 0 when there is none.
  int SetTreeName(const CString& blockName, const CString& treeName);
  // Appends (block name, tree name) pairs, given flat.
  int AppendScheme(const CStringArray& pairs);
};
