/*
 * Turns the grid's pixel sizes into drawing units in proportion to the text height.
 */
#include "tools/frame/TableLayout.h"

#include <cmath>

double TableTextHeight(double height, int unitFlag) {
  return unitFlag != 0 && height < 100 ? height * 1000 : height;
}

// Text height 4.5 gives a unit of 9, so 20 pixels become 9 × 20 / 18 = 10.
AcArray<double> TableRowHeights(const std::vector<int>& pixels, double textHeight) {
  const double unit = 2 * textHeight;
  AcArray<double> heights;
  for (int p : pixels) heights.append(unit * p / 18);
  return heights;
}

AcArray<double> TableColumnWidths(const std::vector<int>& pixels, double textHeight) {
  const double unit = 2 * textHeight;
  AcArray<double> widths;
  for (int p : pixels) widths.append(std::fabs(p * unit / 15));
  return widths;
}
