/*
 * Moves land class rows between the catalogue database under the install folder and code-and-name
 * lists in memory. Each call opens the catalogue anew and reports failure as false.
 */
#include "plots/tables/LandTableCatalogue.h"

#include "common/install_path.h"

bool OpenLandClassCatalogue(CPlotClassDatabase& catalogue) {
  CString install;
  GetInstallPath(install);
  return catalogue.OpenMdb(install + kPlotClassCatalogue) != 0;
}

bool ReadLandClassRows(const CString& table, LandClassRows& rows) {
  // Cleared first, so a failed read leaves the list empty and not with old rows.
  rows.clear();
  CPlotClassDatabase catalogue;
  CStringArray codes, names;
  if (!OpenLandClassCatalogue(catalogue) || !catalogue.ReadCodesAndNames(table, codes, names)) return false;
  // The codes decide the number of rows; a code without a matching name gets an empty one.
  for (INT_PTR i = 0; i < codes.GetSize(); ++i) rows.push_back({codes[i], i < names.GetSize() ? names[i] : CString()});
  return true;
}

bool SaveCityBuildLandRows(const LandClassRows& rows) {
  CPlotClassDatabase catalogue;
  if (!OpenLandClassCatalogue(catalogue)) return false;
  CStringArray codes, names;
  for (const LandClassRow& row : rows) {
    // Both lists grow together, so a code and its name share an index.
    codes.Add(row.code);
    names.Add(row.name);
  }
  return catalogue.RewriteCodeNameRows(kCityBuildBalanceTable, codes, names) != 0;
}
