#pragma once
// What the table dialogs do alike with their grid: its look, the row buttons, and the sizes of the table drawn
// from it (the grid's proportions, with the drawing's scale text height).
#include "rx/array.h"
#include "ui/grid_ctrl.h"

// Blue text on white cells over a teal background, every cell editable.
void StyleTableGrid(CGridCtrl& grid);
// 添加: an empty row directly below the focused row; nothing without a focused row.
void InsertRowBelowFocus(CGridCtrl& grid);
// 移去: the focused row removed when it is at or below `firstBodyRow`.
void DeleteFocusRow(CGridCtrl& grid, int firstBodyRow);

// The drawn table's text height from the stored scale text height: x 1000 in a millimetre drawing when below 100.
double ScaledTableTextHeight(int storedHeight, int unitFlag);
// The text height of the drawing's scale record (5 without one), scaled for its unit.
double TableTextHeight();
// The drawn width of each grid column: |pixel width x 1.8 h / divisor|.
AcArray<double> TableColumnWidths(const CGridCtrl& grid, double h, double divisor);
// Row heights top to bottom: `headRows` rows of `headFactor` x h, then `bodyRows` rows of 1.8 h.
AcArray<double> TableRowHeights(int headRows, double headFactor, int bodyRows, double h);
