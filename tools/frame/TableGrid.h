#pragma once
// The table maker's grid as a table: a fixed header row 0 and header column 0 that are never drawn, data
// cells (1, 1) to (R − 1, C − 1). Inserting and deleting rows and columns moves texts only; row heights and
// column widths stay with their positions.
#include "ui/array.h"
#include "ui/grid_ctrl.h"

// Empty: one data cell (1, 1), header row 10 pixels high and column 10 wide, row 1 20 high, column 1 60 wide.
void ResetTableGrid(CGridCtrl& grid);
// An empty column at k (1 ≤ k ≤ C), texts from k on moving one to the right; false when k is outside.
bool InsertTableColumn(CGridCtrl& grid, int k);
// An empty row at k (1 ≤ k ≤ R), texts from k on moving one down; false when k is outside.
bool InsertTableRow(CGridCtrl& grid, int k);
// Column k goes, the texts right of it moving left; false when k is not a column.
bool DeleteTableColumn(CGridCtrl& grid, int k);
// Row k goes, the texts below it moving up; false when k is not a row.
bool DeleteTableRow(CGridCtrl& grid, int k);
// The data cells' texts row by row, blanks trimmed, empty texts kept in their places.
void CollectTableCells(const CGridCtrl& grid, CStringArray& cells);
// R data rows 20 pixels high and C data columns 100 wide, filled row by row from the front of the list, which
// loses what it gives; cells beyond the list are emptied.
void FillTableFromList(CGridCtrl& grid, int rows, int columns, CStringArray& cells);
