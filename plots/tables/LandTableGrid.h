#pragma once
// What the land-table dialogs do alike with their grid: its look, filling it from a cell list, reading it back,
// the row buttons, the share and per-person columns, and the sizes of the table drawn from it.
#include <vector>

#include "rx/array.h"
#include "ui/array.h"
#include "ui/grid_ctrl.h"

// Blue text on white cells over a teal background, every cell editable.
void StyleLandTableGrid(CGridCtrl& grid);
// Fills the rows from `firstRow` on, a row at a time while the list has cells at the start of a row, taking the
// cells from the front of the list (empty once it runs out inside a row); cells past the last row are consumed.
void FillLandTableGrid(CGridCtrl& grid, int firstRow, CStringArray& cells);
// Every cell of the grid, row by row, with spaces and tabs cut from both ends, or from the end only.
void ReadLandTableCells(const CGridCtrl& grid, bool trimLeading, CStringArray& cells);

// 添加: an empty row directly below the focused row; nothing without a focused row.
void InsertRowBelowFocus(CGridCtrl& grid);
// 移去: the focused row removed when it is at or below `firstBodyRow`.
void DeleteFocusRow(CGridCtrl& grid, int firstBodyRow);

// The share column: the magnitudes of `valueColumn` over rows `first` to `last` (those of `counted`, when given,
// one flag per row of that range) make the total; when it is above 1e-9 each of the rows gets |value| x 100 /
// total in `shareColumn`, "%0.2f".
void FillShareColumn(CGridCtrl& grid, int first, int last, int valueColumn, int shareColumn,
                     const std::vector<bool>* counted = nullptr);
// The per-person column from an entered population p: value of `areaColumn` x 10000 / p, "%0.2f", or "0.00" when
// p < 1, for every row from `first` on except those whose column 1 contains `skipName` (when given).
void FillPerCapitaColumn(CGridCtrl& grid, int first, int areaColumn, int perCapitaColumn, double p,
                         const wchar_t* skipName = nullptr);

// The drawn table's text height from the stored scale text height: x 1000 in a millimetre drawing when below 100.
double ScaledTableTextHeight(int storedHeight, int unitFlag);
// The text height of the drawing's scale record (5 without one), scaled for its unit.
double LandTableTextHeight();
// The drawn width of each grid column: |pixel width x 1.8 h / divisor|.
AcArray<double> LandTableColumnWidths(const CGridCtrl& grid, double h, double divisor);
// Row heights top to bottom: `headRows` rows of `headFactor` x h, then `bodyRows` rows of 1.8 h.
AcArray<double> LandTableRowHeights(int headRows, double headFactor, int bodyRows, double h);
