#pragma once
// What the land-table dialogs do alike with their grid beyond what every table dialog does (common/table_grid.h):
// filling it from a cell list, reading it back, and the share and per-person columns.
#include <vector>

#include "common/table_grid.h"
#include "ui/array.h"
#include "ui/grid_ctrl.h"

// Fills the rows from `firstRow` on, a row at a time while the list has cells at the start of a row, taking the
// cells from the front of the list (empty once it runs out inside a row); cells past the last row are consumed.
void FillLandTableGrid(CGridCtrl& grid, int firstRow, CStringArray& cells);
// Every cell of the grid, row by row, with spaces and tabs cut from both ends, or from the end only.
void ReadLandTableCells(const CGridCtrl& grid, bool trimLeading, CStringArray& cells);

// The share column: the magnitudes of `valueColumn` over rows `first` to `last` (those of `counted`, when given,
// one flag per row of that range) make the total; when it is above 1e-9 each of the rows gets |value| x 100 /
// total in `shareColumn`, "%0.2f".
void FillShareColumn(CGridCtrl& grid, int first, int last, int valueColumn, int shareColumn,
                     const std::vector<bool>* counted = nullptr);
// The per-person column from an entered population p: value of `areaColumn` x 10000 / p, "%0.2f", or "0.00" when
// p < 1, for every row from `first` on except those whose column 1 contains `skipName` (when given).
void FillPerCapitaColumn(CGridCtrl& grid, int first, int areaColumn, int perCapitaColumn, double p,
                         const wchar_t* skipName = nullptr);
