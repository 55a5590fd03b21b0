#pragma once
// CPlotClassDatabase: the routines of the land-use class catalogue "Database\地块类别.mdb" beside the generic
// reads of CDatabaseOper. Its tables: "地块主表" (the main classes, one character each), "城市地块数据表" and
// "村镇地块数据表" (every deeper level of the city and of the village classification), all three with 地块代号,
// 地块名称 and 地块颜色 (a colour index in decimal digits), and "城市建设用地平衡表" (地块代号, 地块名称: the rows
// of the city construction-land balance table as last saved). Rows come in the table's own order.
//
// Every routine initialises its outputs first, gives 0 without a message when the catalogue is not connected or
// the table name is empty, and 0 after its message box when the catalogue refuses. Codes and names are bound as
// values, so a routine touches exactly the rows whose columns equal them, whatever characters they hold.
#include "common/CDatabaseOper.h"

inline constexpr const wchar_t* kPlotMainTable = L"地块主表";
inline constexpr const wchar_t* kPlotCityTable = L"城市地块数据表";
inline constexpr const wchar_t* kPlotVillageTable = L"村镇地块数据表";
inline constexpr const wchar_t* kCityBuildBalanceTable = L"城市建设用地平衡表";

// The catalogue file under the install folder.
inline constexpr const wchar_t* kPlotClassCatalogue = L"Database\\地块类别.mdb";

class CPlotClassDatabase : public CDatabaseOper {
 public:
  // Every row: 地块代号 to codes, 地块名称 to names, untrimmed, "" for NULL (the arrays stay parallel).
  int ReadCodesAndNames(CString table, CStringArray& codes, CStringArray& names);
  // The direct children of the parent code: each row's code, trimmed, that contains the parent code and is one
  // character longer, with its name (untrimmed).
  int ReadSubCodes(CString table, CString parentCode, CStringArray& codes, CStringArray& names);
  // The integer value of 地块颜色 of the first row of the code (1 until then); 0 when the code has no row. A NULL
  // colour is a read failure.
  int GetClassColor(CString table, CString code, int& colorIndex);
  // The first row whose trimmed name contains "水域" ("E", "水域与其他" until then), trimmed; 1 also when none.
  int GetWaterClass(CString table, CString& code, CString& name);
  // The first row whose trimmed name contains "居住" ("R", "居住用地" until then), trimmed; 1 also when none.
  int GetResidentialClass(CString table, CString& code, CString& name);
  // The codes, trimmed, of the rows named exactly `name`.
  int ReadCodesByName(CString table, CString name, CStringArray& codes);
  // Adds one row of the three values as given; it does not look for the code first (ClassCodeExists does).
  int InsertClassRow(CString table, CString code, CString name, CString color);
  // 1 when a row has the code. A failed read also answers 1, after its message, so that a caller never adds a
  // code it could not check.
  int ClassCodeExists(CString table, CString code);
  // Deletes the first row of the code only; 0 when there is none.
  int DeleteClassRow(CString table, CString code);
  // Replaces every row of the table with the pairs codes[i], names[i], in order; 1 when a row was added, 0 for no
  // codes (the table is then empty). When a pair cannot be added (a missing name, a refusal) the table keeps
  // its old rows.
  int RewriteCodeNameRows(CString table, const CStringArray& codes, const CStringArray& names);

 private:
  // The first row whose trimmed name contains `part` replaces the defaults.
  int FindClassByName(CString table, const wchar_t* part, CString& code, CString& name);
};
