/*
 * Turns a drawing area into hectare text; 12345.6 with flag 0 gives 1.2346.
 */
#include "plots/hectares.h"

double DrawingAreaToHectares(double area, int unitFlag) { return area / (unitFlag == 0 ? 10000.0 : 1e10); }

CString HectaresText(double area, int unitFlag) {
  CString text;
  text.Format(L"%0.4f", DrawingAreaToHectares(area, unitFlag));
  return text;
}
