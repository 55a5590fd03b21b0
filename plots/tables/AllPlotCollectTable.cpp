/*
 * Builds the summary's text as one flat row-by-row array, three cells a row: the measured total,
 * two fixed zero rows, then one zero row for each subclass name.
 */
#include "plots/tables/AllPlotCollectTable.h"

#include "plots/tables/LandTableFigures.h"

void AllPlotCollectCells(double totalHectares, const CStringArray& subclassNames, CStringArray& cells, int& rows) {
  cells.RemoveAll();
  cells.Add(L"总体规划用地");
  cells.Add(FormatFigure(L"%0.4f", totalHectares));
  cells.Add(L"100.00");
  for (const wchar_t* name : {L"建设用地", L"水域与其他用地"}) {
    cells.Add(name);
    cells.Add(L"0.0000");
    cells.Add(L"0.00");
  }
  for (INT_PTR i = 0; i < subclassNames.GetSize(); ++i) {
    CString name;
    name.Format(L"           %s", subclassNames[i]);
    cells.Add(name);
    cells.Add(L"\t0.0000");
    cells.Add(L"\t\t0.00");
  }
  // Two subclass names, for instance, give 5 rows and 15 cells.
  rows = static_cast<int>(subclassNames.GetSize()) + 3;
}
