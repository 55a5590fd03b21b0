#include "plots/hectares.h"

CString HectaresText(double area, int unitFlag) {
  CString text;
  text.Format(L"%0.4f", area / (unitFlag == 0 ? 10000.0 : 1e10));
  return text;
}
