#pragma once
// From the table maker's grid to drawing units: the cell unit u is twice the text height; a row of p pixels
// is u × p / 18 high and a column of p pixels |p × u / 15| wide.
#include <vector>

#include "rx/array.h"

// In a drawing in millimetres (unit flag not 0) a text height below 100 is taken a thousand times.
double TableTextHeight(double height, int unitFlag);
AcArray<double> TableRowHeights(const std::vector<int>& pixels, double textHeight);
AcArray<double> TableColumnWidths(const std::vector<int>& pixels, double textHeight);
